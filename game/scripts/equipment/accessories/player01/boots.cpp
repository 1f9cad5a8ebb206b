/*
 * Fills in the look shared by the boot variants, namely image, slot and sprite info, and leaves
 * name, colour, cost and unlock rule to the variant that lists Boots::construct after its own
 * part.
 */
#include "scripts/equipment/accessories/player01/boots.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void Boots::construct(engine::EquipmentFields& record) {
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "boots", .walks = true, .frameHeight = 32, .offsetY = 48, .previewWidth = 182, .previewHeight = 64, .previewOffsetX = 0, .previewOffsetY = 160});
    engine::fillMissing(record.imageName, std::string("boots"));
    engine::fillMissing(record.slotName, std::string("feet"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // Both engine parts are called from here, which is why create can list construct alone; a
    // variant that lists them as well reaches them twice.
    engine::Accessory::construct(record);
    engine::Equipment::construct(record);
}

// Never built alone: without a name it fails, as a base style only ever serves its variants.
std::shared_ptr<engine::Accessory> Boots::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct});
}

}  // namespace equipment::accessories::player01
