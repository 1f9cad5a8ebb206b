/*
 * Composes the ice ammunition, which brings its own cooldowns and a price on top of the usual
 * name, image and shot.
 */
#include "scripts/equipment/ammo/ice.h"

#include "scripts/engine/composition.h"

namespace equipment::ammo {

void Ice::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("ice"));
    engine::fillMissing(record.imageName, std::string("ice"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.entityName, std::string("pewpew-05"));
    // Both cooldowns are in milliseconds and have to be set before Ammo::construct runs, or its
    // defaults would take their place.
    engine::fillMissing(record.fireCooldown, 200.0);
    engine::fillMissing(record.autoFireCooldown, 250.0);
    engine::fillMissing(record.cost, 2500);
    // Without purchasedOnUnlock, unlike bacon and carrot, so the cost of 2500 still counts.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 1, .toast = true});
}

std::shared_ptr<engine::Ammo> Ice::create(engine::EquipmentFields params) {
    return engine::compose<engine::Ammo>(std::move(params), {construct, engine::Unlockable::construct, engine::Ammo::construct,
                                                              engine::Equipment::construct});
}

}  // namespace equipment::ammo
