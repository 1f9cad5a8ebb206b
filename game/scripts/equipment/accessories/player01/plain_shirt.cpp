/*
 * Supplies the look shared by plain shirt variants, that is image, chest slot and sprite info, and
 * expects the variant's own part to have filled name, colour, cost and unlock rule first.
 */
#include "scripts/equipment/accessories/player01/plain_shirt.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void PlainShirt::construct(engine::EquipmentFields& record) {
    // The static is initialised on the first call, whichever variant makes it, and later calls
    // reuse it.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "plain_shirt", .walks = false, .frameHeight = 96, .offsetY = 16, .previewWidth = 224, .previewHeight = 160, .previewOffsetX = 16, .previewOffsetY = 48});
    engine::fillMissing(record.imageName, std::string("plain_shirt"));
    engine::fillMissing(record.slotName, std::string("chest"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // With both engine parts called here, create needs no further entries in its list; they follow
    // the fills above so that they see the look.
    engine::Accessory::construct(record);
    engine::Equipment::construct(record);
}

// Never built alone: without a name it fails, as a base style only ever serves its variants.
std::shared_ptr<engine::Accessory> PlainShirt::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct});
}

}  // namespace equipment::accessories::player01
