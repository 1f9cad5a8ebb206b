/*
 * Describes a chest item with a look of its own, so construct fills image, slot and sprite info
 * next to name, cost and unlock rule, and create follows it directly with the engine parts.
 */
#include "scripts/equipment/accessories/player01/leather_jacket.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void LeatherJacket::construct(engine::EquipmentFields& record) {
    // The layout numbers are the same as those of plain_shirt, the other chest look, so a change
    // to one pair of offsets would set the two apart.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "leather_jacket", .walks = false, .frameHeight = 96, .offsetY = 16, .previewWidth = 224, .previewHeight = 160, .previewOffsetX = 16, .previewOffsetY = 48});
    engine::fillMissing(record.name, std::string("leather_jacket"));
    engine::fillMissing(record.imageName, std::string("leather_jacket"));
    engine::fillMissing(record.slotName, std::string("chest"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // No colour is filled in this part, unlike in the variants of a base style, which share one
    // image and need a colour to differ.
    engine::fillMissing(record.cost, 5000);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 3, .levelIndex = 6, .toast = true});
}

std::shared_ptr<engine::Accessory> LeatherJacket::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
