/*
 * Rejects a record without a name or slotType before filling in `nullable`, so a refused record is
 * left as it came.
 */
#include "scripts/engine/equipment_slot.h"

#include <stdexcept>

#include "scripts/engine/composition.h"

namespace engine {

void EquipmentSlot::construct(SlotFields& record) {
    if (!record.name) throw std::logic_error("Equipment slot must have a unique name.");
    if (!record.slotType) throw std::logic_error("Equipment slot must have a slotType.");
    fillMissing(record.nullable, false);
}

}  // namespace engine
