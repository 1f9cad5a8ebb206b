/*
 * Fills in the defaults of the super shirt, a chest accessory, and composes it into an
 * engine::Accessory on top of whatever fields the caller passes.
 */
#include "scripts/equipment/accessories/player01/super_shirt.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void SuperShirt::construct(engine::EquipmentFields& record) {
    // Static, so the layers are built on the first call only and later calls reuse them.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "super_shirt", .walks = false, .frameHeight = 96, .offsetY = 16, .previewWidth = 256, .previewHeight = 192, .previewOffsetX = 32, .previewOffsetY = 64});
    engine::fillMissing(record.name, std::string("super_shirt"));
    engine::fillMissing(record.imageName, std::string("super_shirt"));
    engine::fillMissing(record.slotName, std::string("chest"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 2500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.survivalLevelIndex = 1, .survivalHighestWave = 10, .toast = true});
}

// The shirt's own construct stands first because fillMissing leaves a field that already has a
// value alone; placed behind the engine's parts, it could no longer replace their defaults.
std::shared_ptr<engine::Accessory> SuperShirt::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
