/*
 * Describes a head item that brings its own look, so construct fills the whole set of fields from
 * name to unlock rule and create adds the engine parts with no base style between.
 */
#include "scripts/equipment/accessories/player01/sombrero.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void Sombrero::construct(engine::EquipmentFields& record) {
    // The preview is 256 wide, against 192 for the two hair styles, while frameHeight 96 and
    // offsetY -48 are the same as theirs.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "sombrero", .walks = false, .frameHeight = 96, .offsetY = -48, .previewWidth = 256, .previewHeight = 160, .previewOffsetX = 0, .previewOffsetY = -128});
    engine::fillMissing(record.name, std::string("sombrero"));
    engine::fillMissing(record.imageName, std::string("sombrero"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 5000);
    // toast is set here as in the other items earned by play; the starting items leave it at its
    // default.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 3, .levelIndex = 14, .toast = true});
}

std::shared_ptr<engine::Accessory> Sombrero::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
