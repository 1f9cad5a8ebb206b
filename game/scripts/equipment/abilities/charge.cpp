/*
 * Defines the charge ability as defaults for an equipment record, composed with the engine's
 * unlockable, ammo and equipment parts into an Ammo object.
 */
#include "scripts/equipment/abilities/charge.h"

#include "scripts/engine/composition.h"

namespace equipment::abilities {

// Fills gaps only, so values the caller passes to `create` take precedence over these, the unlock
// level included.
void Charge::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("charge"));
    engine::fillMissing(record.imageName, std::string("charge"));
    engine::fillMissing(record.slotType, std::string("ability"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 11, .purchasedOnUnlock = true, .toast = true});
}

std::shared_ptr<engine::Ammo> Charge::create(engine::EquipmentFields params) {
    return engine::compose<engine::Ammo>(std::move(params), {construct, engine::Unlockable::construct, engine::Ammo::construct,
                                                              engine::Equipment::construct});
}

}  // namespace equipment::abilities
