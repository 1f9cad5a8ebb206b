/*
 * Describes a face item that stands by itself, with look, price and unlock rule filled by one
 * construct, which create puts ahead of the engine parts so that they find these values in place.
 */
#include "scripts/equipment/accessories/player01/eyepatch.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void Eyepatch::construct(engine::EquipmentFields& record) {
    // Upward offsets are negative: face looks such as this one sit at -16, while the chest looks
    // use 16 and the boots 48.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "eyepatch", .walks = false, .frameHeight = 96, .offsetY = -16, .previewWidth = 128, .previewHeight = 160, .previewOffsetX = 0, .previewOffsetY = -48});
    engine::fillMissing(record.name, std::string("eyepatch"));
    engine::fillMissing(record.imageName, std::string("eyepatch"));
    engine::fillMissing(record.slotName, std::string("face"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 500);
    // Fields not named here, such as autoEquipSlot and initiallyUnlocked, stay at the defaults of
    // UnlockInfo.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 8, .toast = true});
}

std::shared_ptr<engine::Accessory> Eyepatch::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
