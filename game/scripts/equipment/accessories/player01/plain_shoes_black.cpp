/*
 * Makes the black shoes a free starting item for the feet, filling name, colour, cost and unlock
 * rule and leaving the look to PlainShoes::construct, which follows in the list.
 */
#include "scripts/equipment/accessories/player01/plain_shoes_black.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/plain_shoes.h"

namespace equipment::accessories::player01 {

void PlainShoesBlack::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("plain_shoes_black"));
    // Black is written out as a colour of its own, so 0, 0, 0 here is a chosen value and does not
    // stand for a colour left open.
    engine::fillMissing(record.color, engine::Rgb{0, 0, 0});
    engine::fillMissing(record.cost, 0);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.initiallyUnlocked = true, .autoEquipSlot = "feet"});
}

std::shared_ptr<engine::Accessory> PlainShoesBlack::create(engine::EquipmentFields params) {
    return engine::compose<engine::Accessory>(std::move(params), {construct, PlainShoes::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
