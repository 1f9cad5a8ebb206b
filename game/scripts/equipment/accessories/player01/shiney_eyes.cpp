/*
 * Describes a face item with its own look, cost and unlock rule in one construct, which create
 * lists before the engine parts so that the specific values are the first to reach the record.
 */
#include "scripts/equipment/accessories/player01/shiney_eyes.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/look.h"

namespace equipment::accessories::player01 {

void ShineyEyes::construct(engine::EquipmentFields& record) {
    // All layout numbers equal those of the eyepatch and the sunglasses; just the look key
    // differs.
    static const auto SPRITE_INFO = makeLookSpriteInfo({.look = "shiney_eyes", .walks = false, .frameHeight = 96, .offsetY = -16, .previewWidth = 128, .previewHeight = 160, .previewOffsetX = 0, .previewOffsetY = -48});
    // The spelling "shiney_eyes" serves as name, image name and look key, so correcting it in one
    // place would leave the others behind.
    engine::fillMissing(record.name, std::string("shiney_eyes"));
    engine::fillMissing(record.imageName, std::string("shiney_eyes"));
    engine::fillMissing(record.slotName, std::string("face"));
    engine::fillMissing(record.slotType, std::string("accessory"));
    engine::fillMissing(record.spriteInfo, SPRITE_INFO);
    engine::fillMissing(record.cost, 2500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 13, .toast = true});
}

std::shared_ptr<engine::Accessory> ShineyEyes::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
