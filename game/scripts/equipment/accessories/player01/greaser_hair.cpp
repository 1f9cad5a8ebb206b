/*
 * Describes a hair style for the head slot, with its own look, cost and unlock rule in one
 * construct, so create needs no base style between that part and the engine parts.
 */
#include "scripts/equipment/accessories/player01/greaser_hair.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void GreaserHair::construct(engine::EquipmentFields& record) {
    // frameHeight and offsetY equal those of gold_hair, but the preview is shorter, 128 against
    // 224, and so has its own offset of -96 instead of -144.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "greaser_hair", .walks = false, .frameHeight = 96, .offsetY = -48, .previewWidth = 192, .previewHeight = 128, .previewOffsetX = 0, .previewOffsetY = -96});
    engine::fillMissing(record.name, std::string("greaser_hair"));
    engine::fillMissing(record.imageName, std::string("greaser_hair"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 5000);
    // The designated names must keep the order in which UnlockInfo declares its fields, or the
    // initializer does not compile.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 3, .levelIndex = 9, .toast = true});
}

std::shared_ptr<engine::Accessory> GreaserHair::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
