/*
 * Makes the gray pants from the look shared with the blue and black pairs, adding its own name,
 * colour, cost and a world level as the unlock rule.
 */
#include "scripts/equipment/accessories/player01/plain_pants_gray.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/plain_pants.h"

namespace equipment::accessories::player01 {

void PlainPantsGray::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("plain_pants_gray"));
    // Equal channels give a neutral gray, at 155 of 255.
    engine::fillMissing(record.color, engine::Rgb{155, 155, 155});
    engine::fillMissing(record.cost, 1500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 15, .toast = true});
}

std::shared_ptr<engine::Accessory> PlainPantsGray::create(engine::EquipmentFields params) {
    // The variant's part comes before PlainPants::construct, so the name is already filled when
    // the base style calls the engine parts.
    return engine::compose<engine::Accessory>(std::move(params), {construct, PlainPants::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
