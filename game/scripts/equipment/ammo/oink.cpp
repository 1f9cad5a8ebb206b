/*
 * Composes the oink, ammunition that is there from the start of the game.
 */
#include "scripts/equipment/ammo/oink.h"

#include "scripts/engine/composition.h"

namespace equipment::ammo {

// Sets no shot entity, cooldown or cost, which leaves those fields to the caller or to the
// engine's parts that follow in create.
void Oink::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("oink"));
    engine::fillMissing(record.imageName, std::string("oink"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true, .toast = false});
}

std::shared_ptr<engine::Ammo> Oink::create(engine::EquipmentFields params) {
    return engine::compose<engine::Ammo>(std::move(params), {construct, engine::Unlockable::construct, engine::Ammo::construct,
                                                              engine::Equipment::construct});
}

}  // namespace equipment::ammo
