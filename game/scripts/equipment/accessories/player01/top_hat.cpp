/*
 * Composes the top hat, a head accessory, from the caller's fields, then its own defaults, then
 * those of the engine's parts.
 */
#include "scripts/equipment/accessories/player01/top_hat.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void TopHat::construct(engine::EquipmentFields& record) {
    // Built once, on the first call. With walks false, idle and moving share one sheet.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "top_hat", .walks = false, .frameHeight = 96, .offsetY = -48, .previewWidth = 192, .previewHeight = 128, .previewOffsetX = 0, .previewOffsetY = -128});
    engine::fillMissing(record.name, std::string("top_hat"));
    engine::fillMissing(record.imageName, std::string("top_hat"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 1500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 11, .toast = true});
}

// A field set in params wins over the default: passed in with a cost of 100, the hat keeps 100 and
// the 1500 is not applied.
std::shared_ptr<engine::Accessory> TopHat::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
