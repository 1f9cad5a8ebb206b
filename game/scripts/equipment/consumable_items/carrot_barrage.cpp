/*
 * Composes the carrot barrage, which differs from the other barrages in its name, shot and unlock
 * condition.
 */
#include "scripts/equipment/consumable_items/carrot_barrage.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/consumable_items/barrage_item.h"

namespace equipment::consumable_items {

void CarrotBarrage::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("carrot_barrage"));
    engine::fillMissing(record.imageName, std::string("carrot_barrage"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.entityName, std::string("pewpew-02"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 14, .initialQty = 2, .toast = false});
}

// The own part must come before BarrageItem::construct: that one goes on to Equipment::construct,
// and by then the name has to be set, since a barrage base without a name fails.
std::shared_ptr<engine::ConsumableItem> CarrotBarrage::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, BarrageItem::construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
