/*
 * Describes a face item that the player has from the start, with its own look in the same
 * construct as its zero cost and its unlock rule, so create lists no base style.
 */
#include "scripts/equipment/accessories/player01/sunglasses.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void Sunglasses::construct(engine::EquipmentFields& record) {
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "sunglasses", .walks = false, .frameHeight = 96, .offsetY = -16, .previewWidth = 128, .previewHeight = 160, .previewOffsetX = 0, .previewOffsetY = -48});
    engine::fillMissing(record.name, std::string("sunglasses"));
    engine::fillMissing(record.imageName, std::string("sunglasses"));
    // The same "face" appears again as autoEquipSlot below, and the two have to change together.
    engine::fillMissing(record.slotName, std::string("face"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // The 0 is a default like any other price: a caller who passes a cost of 300 in params keeps
    // 300.
    engine::fillMissing(record.cost, 0);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true, .autoEquipSlot = "face"});
}

std::shared_ptr<engine::Accessory> Sunglasses::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
