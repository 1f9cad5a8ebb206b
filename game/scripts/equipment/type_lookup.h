#pragma once
// The catalogue: every accessory, ammunition, consumable item, ability and slot is one row of data
// in type_lookup.cpp, keyed by its name. A record is built from its row, its base style or item
// base, and its kind; the first to give a field wins, so a field handed in beats the row's value,
// which beats the base's, which beats the kind's default.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "scripts/engine/equipment.h"
#include "scripts/engine/equipment_slot.h"

namespace equipment {

// A new record for the entry or slot of that name; std::out_of_range for a name the catalogue
// does not have (a base style or item base is no entry: it is never built alone).
engine::EquipmentPtr createEntry(std::string_view name, engine::EquipmentFields fields = {});
engine::SlotPtr createSlot(std::string_view name, engine::SlotFields fields = {});

using EquipmentFactory = std::function<engine::EquipmentPtr()>;
using SlotFactory = std::function<engine::SlotPtr()>;

// Every accessory, ammunition, item and ability name, each building its record with no fields
// of the caller's.
const std::map<std::string, EquipmentFactory, std::less<>>& equipmentTypeLookup();
// Every slot name.
const std::map<std::string, SlotFactory, std::less<>>& slotTypeLookup();

}  // namespace equipment
