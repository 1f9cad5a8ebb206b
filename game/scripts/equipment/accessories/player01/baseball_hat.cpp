/*
 * Gives the shared look of baseball caps: image, head slot and sprite layout. Colour variants add
 * this `construct` to their own composition and bring the name themselves.
 */
#include "scripts/equipment/accessories/player01/baseball_hat.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void BaseballHat::construct(engine::EquipmentFields& record) {
    // Static, so the sprite info is made on the first call and reused by every later one.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "baseball_hat", .walks = false, .frameHeight = 96, .offsetY = -48, .previewWidth = 160, .previewHeight = 128, .previewOffsetX = 16, .previewOffsetY = -96});
    engine::fillMissing(record.imageName, std::string("baseball_hat"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // Called here because `create` below lists no part but this one.
    engine::Accessory::construct(record);
    engine::Equipment::construct(record);
}

// Never built alone: without a name it fails, as a base style only ever serves its variants.
std::shared_ptr<engine::Accessory> BaseballHat::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct});
}

}  // namespace equipment::accessories::player01
