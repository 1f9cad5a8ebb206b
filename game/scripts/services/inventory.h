#pragma once
// The player's countable goods in "inventory.json": the gem balance and the quantity of each
// consumable item ("equipment." + item name). Nothing is kept in memory: every call reads the
// document and every save writes it whole. An absent key counts as 0; no bounds are applied.
#include <string_view>

namespace services::InventoryService {

inline constexpr std::string_view DOCUMENT = "inventory.json";
inline constexpr std::string_view EQUIPMENT_PREFIX = "equipment.";

namespace Item {
inline constexpr std::string_view GEM = "gem";
}

double get(std::string_view key);
// Logs "inventory.changed[<key>]" with the value when the stored value is absent or different.
void save(std::string_view key, double value);

}  // namespace services::InventoryService
