#pragma once
// Which definition builds the record of each catalogue name and of each slot name. A record is
// made by creating its definition with no fields of the caller's.
#include <functional>
#include <map>
#include <string>

#include "scripts/engine/equipment.h"
#include "scripts/engine/equipment_slot.h"

namespace equipment {

using EquipmentFactory = std::function<engine::EquipmentPtr()>;
using SlotFactory = std::function<engine::SlotPtr()>;

// Every accessory, ammunition, item and ability name.
const std::map<std::string, EquipmentFactory, std::less<>>& equipmentTypeLookup();
// Every slot name.
const std::map<std::string, SlotFactory, std::less<>>& slotTypeLookup();

}  // namespace equipment
