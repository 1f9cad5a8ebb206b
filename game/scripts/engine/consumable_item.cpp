/*
 * Gives a record a cooldown and quantity only where earlier layers left them missing.
 */
#include "scripts/engine/consumable_item.h"

#include "scripts/engine/composition.h"

namespace engine {

void ConsumableItem::construct(EquipmentFields& record) {
    fillMissing(record.cooldown, DEFAULT_ITEM_COOLDOWN);
    fillMissing(record.qty, 0);
}

}  // namespace engine
