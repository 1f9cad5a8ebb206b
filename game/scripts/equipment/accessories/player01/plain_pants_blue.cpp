/*
 * Makes the blue pants a starting item: they cost nothing, are unlocked from the beginning and
 * name a slot to be equipped in, while their look comes from PlainPants::construct.
 */
#include "scripts/equipment/accessories/player01/plain_pants_blue.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/plain_pants.h"

namespace equipment::accessories::player01 {

void PlainPantsBlue::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("plain_pants_blue"));
    engine::fillMissing(record.color, engine::Rgb{34, 62, 115});
    engine::fillMissing(record.cost, 0);
    // autoEquipSlot holds the same "legs" that PlainPants::construct writes to slotName, so a
    // renamed slot has to be changed in both. No world or level is named.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true, .autoEquipSlot = "legs"});
}

std::shared_ptr<engine::Accessory> PlainPantsBlue::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, PlainPants::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
