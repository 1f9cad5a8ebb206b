/*
 * Describes a complete head item in one part: with no base style behind it, construct has to
 * supply the look as well as the name, cost and unlock rule before the engine parts take over.
 */
#include "scripts/equipment/accessories/player01/cowboy_hat.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void CowboyHat::construct(engine::EquipmentFields& record) {
    // Built on the first call and kept for later ones, so the layout must not depend on the record
    // passed in.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "cowboy_hat", .walks = false, .frameHeight = 64, .offsetY = -64, .previewWidth = 160, .previewHeight = 96, .previewOffsetX = 0, .previewOffsetY = -112});
    engine::fillMissing(record.name, std::string("cowboy_hat"));
    engine::fillMissing(record.imageName, std::string("cowboy_hat"));
    engine::fillMissing(record.slotName, std::string("head"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    // A cost given by the caller stays: create with a cost of 100 keeps 100, and 5000 goes in when
    // none was set.
    engine::fillMissing(record.cost, 5000);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 3, .levelIndex = 4, .toast = true});
}

std::shared_ptr<engine::Accessory> CowboyHat::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
