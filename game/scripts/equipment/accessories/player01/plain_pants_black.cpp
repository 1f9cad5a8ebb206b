/*
 * Makes the black pants out of the shared pants look by filling name, colour, cost and unlock
 * rule, the four things in which the pants variants differ.
 */
#include "scripts/equipment/accessories/player01/plain_pants_black.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/plain_pants.h"

namespace equipment::accessories::player01 {

void PlainPantsBlack::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("plain_pants_black"));
    // Each channel is 25, not 0 as in the black shoes, so this is a very dark gray.
    engine::fillMissing(record.color, engine::Rgb{25, 25, 25});
    engine::fillMissing(record.cost, 2500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 8, .toast = true});
}

std::shared_ptr<engine::Accessory> PlainPantsBlack::create(engine::EquipmentFields params) {
    // PlainPants::construct must stay in the list, since nothing in this part sets the image, slot
    // or sprite info.
    return engine::compose<engine::Accessory>(std::move(params), {construct, PlainPants::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
