/*
 * Describes a head item that is earned in survival play instead of at a world level, and fills its
 * whole record in one construct because no base style supplies the look.
 */
#include "scripts/equipment/accessories/player01/gold_hair.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void GoldHair::construct(engine::EquipmentFields& record) {
    // The static is set up once, on the first call, and each later record is filled from that same
    // value.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "gold_hair", .walks = false, .frameHeight = 96, .offsetY = -48, .previewWidth = 192, .previewHeight = 224, .previewOffsetX = 0, .previewOffsetY = -144});
    engine::fillMissing(record.name, std::string("gold_hair"));
    engine::fillMissing(record.imageName, std::string("gold_hair"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 5000);
    // The rule pairs survival level 1 with wave 20, five waves beyond the red boots on the same
    // level; the world and level fields keep their defaults.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.survivalLevelIndex = 1, .survivalHighestWave = 20, .toast = true});
}

std::shared_ptr<engine::Accessory> GoldHair::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
