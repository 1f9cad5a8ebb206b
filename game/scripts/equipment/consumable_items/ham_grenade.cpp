/*
 * Composes the ham grenade from its own defaults and the base for thrown items.
 */
#include "scripts/equipment/consumable_items/ham_grenade.h"

#include "scripts/engine/composition.h"
#include "scripts/equipment/consumable_items/launchable_item.h"

namespace equipment::consumable_items {

// Sets neither costs nor any throwing values; those are left to the parts that follow.
void HamGrenade::construct(engine::EquipmentFields& record) {
    engine::fillMissing(record.name, std::string("ham_grenade"));
    engine::fillMissing(record.imageName, std::string("ham_grenade"));
    engine::fillMissing(record.slotType, std::string("item"));
    engine::fillMissing(record.entityName, std::string("launchable-01"));
    engine::fillMissing(record.unlockInfo, engine::UnlockInfo{.worldIndex = 1, .levelIndex = 10, .initialQty = 2, .toast = true});
}

// The order runs from the particular to the general, so a value given by the caller or by
// construct is kept when LaunchableItem::construct and the engine's parts fill the rest.
std::shared_ptr<engine::ConsumableItem> HamGrenade::create(engine::EquipmentFields params) {
    return engine::compose<engine::ConsumableItem>(std::move(params), {construct, LaunchableItem::construct, engine::Unlockable::construct, engine::ConsumableItem::construct, engine::Equipment::construct});
}

}  // namespace equipment::consumable_items
