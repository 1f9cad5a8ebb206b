/*
 * Composes the sausage link ammunition, which is bought and opens through survival play.
 */
#include "scripts/equipment/ammo/sausage_link.h"

#include "scripts/engine/composition.h"

namespace equipment::ammo {

void SausageLink::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("sausage_link"));
    engine::fillMissing(record.imageName, std::string("sausage_link"));
    engine::fillMissing(record.slotType, std::string("ammo"));
    engine::fillMissing(record.entityName, std::string("pewpew-06"));
    // In milliseconds, and a quarter of ice's 200; the automatic 100 compares with ice's 250.
    engine::fillMissing(record.fireCooldown, 50.0);
    engine::fillMissing(record.autoFireCooldown, 100.0);
    engine::fillMissing(record.cost, 2500);
    // Only the survival pair is given, so no world or level takes part in the condition set here.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.survivalLevelIndex = 1, .survivalHighestWave = 5, .toast = true});
}

// construct runs ahead of the engine's parts so that these cooldowns and the cost are in place
// before any default is filled in.
std::shared_ptr<engine::Ammo> SausageLink::create(engine::EquipmentFields params) {
    return engine::compose<engine::Ammo>(std::move(params), {construct, engine::Unlockable::construct, engine::Ammo::construct,
                                                              engine::Equipment::construct});
}

}  // namespace equipment::ammo
