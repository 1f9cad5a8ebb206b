/*
 * Supplies the look shared by the blue, gray and black pants and leaves out name, colour, cost and
 * unlock rule, which each variant fills in its own part before this one.
 */
#include "scripts/equipment/accessories/player01/plain_pants.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void PlainPants::construct(engine::EquipmentFields& record) {
    // walks is true here and for the boots, and false for the looks worn higher on the body.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "plain_pants", .walks = true, .frameHeight = 64, .offsetY = 32, .previewWidth = 192, .previewHeight = 64, .previewOffsetX = 0, .previewOffsetY = 128});
    engine::fillMissing(record.imageName, std::string("plain_pants"));
    engine::fillMissing(record.slotName, std::string("legs"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // These calls let create pass construct as its sole part; for a variant they run within the
    // base style, ahead of Unlockable in its list.
    engine::Accessory::construct(record);
    engine::Equipment::construct(record);
}

// Never built alone: without a name it fails, as a base style only ever serves its variants.
std::shared_ptr<engine::Accessory> PlainPants::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct});
}

}  // namespace equipment::accessories::player01
