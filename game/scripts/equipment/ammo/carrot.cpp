/*
 * Composes the carrot ammunition from the caller's fields, its own defaults and the engine's ammo
 * parts, the earlier ones winning.
 */
#include "scripts/equipment/ammo/carrot.h"

#include "scripts/engine/composition.h"

namespace equipment::ammo {

void Carrot::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("carrot"));
    engine::fillMissing(record.imageName, std::string("carrot"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.entityName, std::string("pewpew-02"));
    // Comes without a purchase at level 11 of world 1, the level that also opens ammo3 in the slot
    // table; the two need to stay in step.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 11, .purchasedOnUnlock = true, .autoEquipSlot = "ammo3", .toast = true});
}

std::shared_ptr<engine::Ammo> Carrot::create(engine::EquipmentFields params) {
    return engine::compose<engine::Ammo>(std::move(params), {construct, engine::Unlockable::construct, engine::Ammo::construct,
                                                              engine::Equipment::construct});
}

}  // namespace equipment::ammo
