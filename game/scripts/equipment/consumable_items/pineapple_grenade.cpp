/*
 * Composes the pineapple grenade, which shares the base for thrown items with the ham grenade.
 */
#include "scripts/equipment/consumable_items/pineapple_grenade.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/consumable_items/launchable_item.h"

namespace equipment::consumable_items {

// What sets it apart from the ham grenade here is its name, image, shot entity and unlock level.
void PineappleGrenade::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("pineapple_grenade"));
    engine::fillMissing(record.imageName, std::string("pineapple_grenade"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.entityName, std::string("launchable-02"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 3, .levelIndex = 1, .initialQty = 2, .toast = true});
}

// LaunchableItem::construct has to follow construct, because whichever part fills a field first
// decides its value.
std::shared_ptr<engine::ConsumableItem> PineappleGrenade::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, LaunchableItem::construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
