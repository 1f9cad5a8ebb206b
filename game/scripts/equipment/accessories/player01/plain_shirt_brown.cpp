/*
 * Makes the brown shirt a starting item by giving it no price, an unlocked state from the
 * beginning and a slot to be equipped in, on top of the look from PlainShirt::construct.
 */
#include "scripts/equipment/accessories/player01/plain_shirt_brown.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/plain_shirt.h"

namespace equipment::accessories::player01 {

void PlainShirtBrown::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("plain_shirt_brown"));
    engine::fillMissing(record.color, engine::Rgb{76, 49, 44});
    engine::fillMissing(record.cost, 0);
    // The slot named here is the "chest" that PlainShirt::construct writes to slotName; the two
    // strings are separate, so they have to be kept equal by hand.
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true, .autoEquipSlot = "chest"});
}

std::shared_ptr<engine::Accessory> PlainShirtBrown::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, PlainShirt::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
