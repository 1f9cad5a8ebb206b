/*
 * Describes a head item without a base style, so a single construct gives the record its look,
 * cost and unlock rule, and the engine parts come after it in the list.
 */
#include "scripts/equipment/accessories/player01/ninja_hat.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void NinjaHat::construct(engine::EquipmentFields& record) {
    // offsetY is -16, the value of the face looks, although the slot is the head; the other head
    // looks sit higher, at -48 or -64.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "ninja_hat", .walks = false, .frameHeight = 96, .offsetY = -16, .previewWidth = 192, .previewHeight = 192, .previewOffsetX = 0, .previewOffsetY = -64});
    engine::fillMissing(record.name, std::string("ninja_hat"));
    // The image name repeats the look key given to makeLookSpriteInfo above, so a renamed look has
    // to be changed in both places.
    engine::fillMissing(record.imageName, std::string("ninja_hat"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 2500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 6, .toast = true});
}

std::shared_ptr<engine::Accessory> NinjaHat::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
