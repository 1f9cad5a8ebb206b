/*
 * Supplies the tuxedo shirt's defaults for the chest slot and composes them with the caller's
 * fields into an engine::Accessory.
 */
#include "scripts/equipment/accessories/player01/tuxedo_shirt.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void TuxedoShirt::construct(engine::EquipmentFields& record) {
    // Kept for the whole run, so a second shirt reuses these layers instead of building them
    // again.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "tuxedo_shirt", .walks = false, .frameHeight = 96, .offsetY = 16, .previewWidth = 224, .previewHeight = 160, .previewOffsetX = 16, .previewOffsetY = 48});
    engine::fillMissing(record.name, std::string("tuxedo_shirt"));
    engine::fillMissing(record.imageName, std::string("tuxedo_shirt"));
    engine::fillMissing(record.slotName, std::string("chest"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 1500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 12, .toast = true});
}

// Taking params by value lets them be moved into compose; a caller who passes a named record keeps
// that record unchanged. Left out, params starts empty and the defaults in construct apply.
std::shared_ptr<engine::Accessory> TuxedoShirt::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
