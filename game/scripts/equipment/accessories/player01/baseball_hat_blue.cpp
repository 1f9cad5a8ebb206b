/*
 * Makes the blue cap by laying its own name, colour, cost and unlock condition over the base
 * style's look.
 */
#include "scripts/equipment/accessories/player01/baseball_hat_blue.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/baseball_hat.h"

namespace equipment::accessories::player01 {

void BaseballHatBlue::construct(engine::EquipmentFields& record) {
    // The name has to come from here, since the base style sets none.
    engine::fillMissing(record.name, std::string("baseball_hat_blue"));
    engine::fillMissing(record.color, engine::Rgb{0, 28, 250});
    engine::fillMissing(record.cost, 500);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.survivalLevelIndex = 1, .survivalHighestWave = 1, .toast = true});
}

std::shared_ptr<engine::Accessory> BaseballHatBlue::create(engine::EquipmentFields params) {
    // BaseballHat::construct already calls the Accessory and Equipment parts, which are listed
    // again here, so both must cope with a record whose fields are filled.
    return engine::compose<engine::Accessory>(std::move(params), {construct, BaseballHat::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
