#pragma once
// A modal list of the gem packs of one consumable item ("10 x Healing Apples" for so many gems),
// each bought through a purchase confirmation. It holds a focus ring of its own and, while it is
// the live step of the flow, the flow's one back handler (back cancels the list). While one of
// its confirmations is open the list is hidden, holds no back handler and its ring is suspended;
// the confirmation's cancel brings it back as it was, its purchase ends the list.
#include <functional>
#include <memory>

#include "scripts/components/absolute_layout.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scroll_layout.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/controls/purchase_button.h"
#include "scripts/scenes/common.h"
#include "scripts/services/equipment.h"

namespace controls {

namespace PurchaseItemsConstants {
inline constexpr double MARGIN = 5;
inline constexpr double ICON_SIZE = 47;
}  // namespace PurchaseItemsConstants

struct PurchaseItemsParams {
    // A consumable item with its `costs` packs.
    engine::EquipmentPtr equipment;
    GemCounterPtr gemCounter;
    services::EquipmentService* service = nullptr;
    // Required: called once a pack is bought.
    std::function<void()> onPurchase;
    std::function<void()> onCancel;
    components::ComponentPtr parent;
};

struct PurchaseItemsDisplay {
    std::shared_ptr<components::AbsoluteLayout> layer;
    std::shared_ptr<components::Rectangle> touchBlocker, panel;
    ButtonPtr cancelButton;
    std::shared_ptr<components::ScrollLayout> scroll;
    std::shared_ptr<components::LinearLayout> list;
    // One per pack, in list order.
    std::vector<PurchaseButtonPtr> packButtons;
};

class PurchaseItems : public std::enable_shared_from_this<PurchaseItems> {
public:
    // AssertionError "There were no params passed to PurchaseItems:new().", "There was no
    // equipment passed to PurchaseItems:new()." or "There was no costs table on the equipment
    // passed to PurchaseItems:new().".
    static std::shared_ptr<PurchaseItems> create(const PurchaseItemsParams* params);
    static std::shared_ptr<PurchaseItems> create(const PurchaseItemsParams& params) { return create(&params); }
    PurchaseItems(const PurchaseItems&) = delete;
    PurchaseItems& operator=(const PurchaseItems&) = delete;

    PurchaseItemsDisplay display;
    FocusManagerPtr focusManager;
    // The back handler the list holds now, if any.
    SceneCommon::BackHandlePtr backHandle;

    // Takes the list off the screen.
    void remove();
    // What the cancel button and the back key do.
    void cancel();

private:
    explicit PurchaseItems(PurchaseItemsParams params) : params_(std::move(params)) {}
    void build();
    void addRow(const engine::QuantityPack& pack, bool first);
    void buy(const engine::QuantityPack& pack);
    void holdBackHandler();

    PurchaseItemsParams params_;
    // The list keeps itself alive from creation until it ends.
    std::shared_ptr<PurchaseItems> self_;
};

using PurchaseItemsPtr = std::shared_ptr<PurchaseItems>;

}  // namespace controls
