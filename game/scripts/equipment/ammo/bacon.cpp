/*
 * Composes the bacon ammunition, letting the caller's fields go before its own defaults and those
 * before the defaults of the engine's parts.
 */
#include "scripts/equipment/ammo/bacon.h"

#include "scripts/engine/composition.h"

namespace equipment::ammo {

void Bacon::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("bacon"));
    engine::fillMissing(record.imageName, std::string("bacon"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.entityName, std::string("pewpew-01"));
    // purchasedOnUnlock goes with having no cost here: reaching the level is enough. The slot
    // ammo2 opens at the same level in the slot table.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 4, .purchasedOnUnlock = true, .autoEquipSlot = "ammo2", .toast = true});
}

std::shared_ptr<engine::Ammo> Bacon::create(engine::EquipmentFields params) {
    return engine::compose<engine::Ammo>(std::move(params), {construct, engine::Unlockable::construct, engine::Ammo::construct,
                                                              engine::Equipment::construct});
}

}  // namespace equipment::ammo
