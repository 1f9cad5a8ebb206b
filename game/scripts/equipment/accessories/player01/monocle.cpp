/*
 * Describes a face item that is complete in itself: construct fills look, cost and unlock rule
 * where the caller left them open, and create then passes the record on through the engine parts.
 */
#include "scripts/equipment/accessories/player01/monocle.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void Monocle::construct(engine::EquipmentFields& record) {
    // offsetY is -16 as for the other face looks, but the preview is 96 high with an offset of
    // -16, where the eyepatch has 160 and -48.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "monocle", .walks = false, .frameHeight = 96, .offsetY = -16, .previewWidth = 128, .previewHeight = 96, .previewOffsetX = 0, .previewOffsetY = -16});
    engine::fillMissing(record.name, std::string("monocle"));
    engine::fillMissing(record.imageName, std::string("monocle"));
    engine::fillMissing(record.slotName, std::string("face"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 1500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 13, .toast = true});
}

std::shared_ptr<engine::Accessory> Monocle::create(engine::EquipmentFields params) {
    // params is this function's own copy, so moving it into compose leaves the caller's fields as
    // they were.
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
