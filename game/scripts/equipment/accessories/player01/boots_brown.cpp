/*
 * Turns the shared boots into the brown item by filling name, colour, cost and unlock rule, while
 * image, slot and sprite info come from Boots::construct.
 */
#include "scripts/equipment/accessories/player01/boots_brown.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/boots.h"

namespace equipment::accessories::player01 {

void BootsBrown::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("boots_brown"));
    engine::fillMissing(record.color, engine::Rgb{100, 72, 53});
    engine::fillMissing(record.cost, 5000);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 3, .levelIndex = 12, .toast = true});
}

std::shared_ptr<engine::Accessory> BootsBrown::create(engine::EquipmentFields params) {
    // construct stands ahead of Boots::construct so that the name is in the record before that
    // part goes on to call the engine parts.
    return engine::compose<engine::Accessory>(std::move(params), {construct, Boots::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
