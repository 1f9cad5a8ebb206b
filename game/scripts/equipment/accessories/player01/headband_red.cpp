/*
 * Colours the shared headband red and gives it a name, cost and unlock rule; no image or slot is
 * set here, as the look is left to Headband::construct.
 */
#include "scripts/equipment/accessories/player01/headband_red.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/accessories/player01/headband.h"

namespace equipment::accessories::player01 {

void HeadbandRed::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("headband_red"));
    engine::fillMissing(record.color, engine::Rgb{250, 0, 0});
    engine::fillMissing(record.cost, 5000);
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 4, .toast = true});
}

std::shared_ptr<engine::Accessory> HeadbandRed::create(engine::EquipmentFields params) {
    // A variant lists its own part first, then the base style, then the engine parts, so the more
    // specific value is in place before a general one could fill the field.
    return engine::compose<engine::Accessory>(std::move(params), {construct, Headband::construct, engine::Unlockable::construct,
                                                                  engine::Accessory::construct, engine::Equipment::construct});
}

}  // namespace equipment::accessories::player01
