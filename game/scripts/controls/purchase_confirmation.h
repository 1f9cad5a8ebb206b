#pragma once
// Asks the player to confirm buying one entry, a quantity of an item or a slot, and on okay buys
// it through the equipment service, which charges the gem counter.
//
// The flow holds one back handler of its own from start to end; the caller suspends its own
// input before and takes it back from onPurchase or onCancel, exactly one of which ends every
// confirmation. With too few gems nothing can be bought: the player is told how many are
// missing, and the notice ends through onCancel, so the caller gets its input back all the same.
#include <functional>
#include <optional>

#include "scripts/controls/dialog.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/engine/equipment.h"
#include "scripts/engine/equipment_slot.h"
#include "scripts/services/equipment.h"

namespace controls {

struct PurchaseConfirmationParams {
    // One of the two; the equipment wins.
    engine::EquipmentPtr equipment;
    engine::SlotPtr slot;
    // Required.
    GemCounterPtr gemCounter;
    services::EquipmentService* service = nullptr;
    // Unset: the record's own cost (the service then charges the catalogue cost).
    std::optional<double> cost;
    // Items bought at once.
    std::optional<int> qty;
    std::function<void()> onPurchase, onCancel;
    // For the dialog and its overlay; unset: the top of the display.
    components::ComponentPtr parent;
};

namespace PurchaseConfirmation {

inline constexpr double WIDTH_SHARE = 0.6;  // of the screen's width
inline constexpr double HEIGHT = 100;
inline constexpr double MESSAGE_MARGIN = 10;

// Shows the confirmation (or, with too few gems, the notice) and gives it back. AssertionError
// "There were no params passed to PurchaseConfirmation:new().", "There was no gemCounter passed
// to PurchaseConfirmation:new().", "There was no equipment or slot passed to
// PurchaseConfirmation:new()." or "There was no equipment service passed to
// PurchaseConfirmation:new().", in that order.
DialogPtr create(const PurchaseConfirmationParams* params);
inline DialogPtr create(const PurchaseConfirmationParams& params) { return create(&params); }

// The question the dialog asks.
std::string message(const PurchaseConfirmationParams& params, double cost);

}  // namespace PurchaseConfirmation

}  // namespace controls
