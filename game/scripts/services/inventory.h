#pragma once
// The player's countable goods in "inventory.json": the gem balance and the quantity of each
// consumable item ("equipment." + item name). Every call reads the document (from memory while
// the file is unchanged) and every save writes it whole. An absent key counts as 0; a value that
// is not a number of at most 2^53 either way (null included) is damage and counts as 0 too.
#include <string>
#include <string_view>

#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"

namespace services::InventoryService {

inline constexpr std::string_view DOCUMENT = "inventory.json";
inline constexpr std::string_view EQUIPMENT_PREFIX = "equipment.";
// The most of one item the player can hold: sums of quantities never leave the int range.
inline constexpr int MAX_QUANTITY = 1'000'000'000;

namespace Item {
inline constexpr std::string_view GEM = "gem";
}

double get(std::string_view key);
// An item's quantity: a whole number from 0 to MAX_QUANTITY, else 0 (reported as damage).
int quantity(std::string_view key);
// Logs "inventory.changed[<key>]" with the value when the stored value is absent or different.
void save(std::string_view key, double value);

// The same save as one change of a change that spans documents, and its event, which the caller
// logs when it makes the change.
utils::Documents::Change change(std::string_view key, double value);
void logIfChanged(std::string_view key, double value);

}  // namespace services::InventoryService
