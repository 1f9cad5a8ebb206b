/*
 * Composes the ice barrage, using the same shot entity as the ice ammunition.
 */
#include "scripts/equipment/consumable_items/ice_barrage.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/consumable_items/barrage_item.h"

namespace equipment::consumable_items {

void IceBarrage::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("ice_barrage"));
    engine::fillMissing(record.imageName, std::string("ice_barrage"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.entityName, std::string("pewpew-05"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 2, .levelIndex = 10, .initialQty = 2, .toast = true});
}

// Cooldown, packs and projectile values come from BarrageItem::construct. To give this barrage a
// price of its own, set costs in construct above, which runs first; the base then leaves it alone.
std::shared_ptr<engine::ConsumableItem> IceBarrage::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, BarrageItem::construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
