/*
 * Makes the red boots from the same "boots" image as the brown pair, so the two differ in name,
 * colour and unlock rule but not in slot, sprite info or cost.
 */
#include "scripts/equipment/accessories/player01/boots_red.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/boots.h"

namespace equipment::accessories::player01 {

void BootsRed::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("boots_red"));
    engine::fillMissing(record.color, engine::Rgb{255, 4, 2});
    engine::fillMissing(record.cost, 5000);
    // worldIndex and levelIndex are not named, so they keep the defaults of UnlockInfo; the rule
    // rests on survival level 1 and wave 15.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.survivalLevelIndex = 1, .survivalHighestWave = 15, .toast = true});
}

std::shared_ptr<engine::Accessory> BootsRed::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, Boots::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
