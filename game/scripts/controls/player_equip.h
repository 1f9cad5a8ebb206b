#pragma once
// The content of the equip screen before each level, and, read-only, of the pause screen: a
// preview of the hero as he is dressed now between twelve slot buttons (four ammunition, five
// accessory, three item). Pressing a bought accessory slot slides in a panel with its list;
// a bought ammunition or item slot opens a bubble with its kind's list; a slot for sale asks to
// buy it. Every choice is stored at once by the equipment service.
//
// Input: eight focus rings ("default" for the slot buttons, one per accessory slot, "ammo" and
// "item") of which at most one listens at a time, and at most one back handler. Around every
// purchase the control hands both over and takes them back from the purchase's callbacks.
//
//   state            ring        back action
//   slots            "default"   defaultBackHandle (none when disabled)
//   accessory panel  the slot's  close the panel
//   bubble           the kind's  close the bubble
//   purchase open    none        the purchase's own
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/composite.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scroll_layout.h"
#include "scripts/components/triangle.h"
#include "scripts/controls/equipment_button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/controls/purchase_button.h"
#include "scripts/scenes/common.h"
#include "scripts/services/equipment.h"

namespace controls {

namespace PlayerEquipConstants {
inline constexpr double BUTTON_SIZE = 47;
inline constexpr double PANEL_MARGIN = 16;
inline constexpr double ROW_MARGIN = 5;
inline constexpr double PREVIEW_SCALE = 0.6;
inline constexpr double POINTER_SIZE = 15;
inline constexpr std::array<const char*, 4> AMMO_SLOTS{"ammo1", "ammo2", "ammo3", "ammo4"};
inline constexpr std::array<const char*, 5> ACCESSORY_SLOTS{"head", "face", "chest", "legs", "feet"};
inline constexpr std::array<const char*, 3> ITEM_SLOTS{"item1", "item2", "item3"};
inline constexpr const char* DEFAULT_RING = "default";
inline constexpr const char* AMMO_KIND = "ammo";
inline constexpr const char* ACCESSORY_KIND = "accessory";
inline constexpr const char* ITEM_KIND = "item";
}  // namespace PlayerEquipConstants

struct PlayerEquipParams {
    components::ComponentPtr parent;
    // Both required.
    GemCounterPtr gemCounter;
    services::EquipmentService* service = nullptr;
    // The read-only form: nothing opens, nothing is for sale, no ring listens.
    bool disabled = false;
    // The back action while no list is open.
    std::function<void()> defaultBackHandle;
    // Put first in the default ring (the overlay's play button).
    std::vector<FocusablePtr> focusableObjects;
    // The layer's place in its parent; the first given of each wins (left, right, x; top, y).
    std::optional<double> left, right, x, top, y;
};

// One row of a selection list.
struct EquipRow {
    engine::EquipmentPtr record;
    std::shared_ptr<components::AbsoluteLayout> layout;
    EquipmentButtonPtr button;
    PurchaseButtonPtr purchaseButton;  // while the record can be bought here
};

struct EquipList {
    std::shared_ptr<components::LinearLayout> layout;
    std::vector<EquipRow> rows;
};

struct PlayerEquipDisplay {
    std::shared_ptr<components::AbsoluteLayout> layer;
    std::shared_ptr<components::Composite> preview;
    std::vector<std::shared_ptr<components::Image>> playerComponents;
    std::shared_ptr<components::AbsoluteLayout> slotLayer;
    // By kind: "ammo", "accessory", "item".
    std::map<std::string, std::shared_ptr<components::LinearLayout>, std::less<>> slotColumns;
    // The accessory panel.
    std::shared_ptr<components::AbsoluteLayout> panel;
    ButtonPtr panelOkay;
    std::shared_ptr<components::ScrollLayout> panelScroll;
    // The ammunition bubble (ammunition and items alike).
    std::shared_ptr<components::AbsoluteLayout> bubbleLayer, bubble;
    std::shared_ptr<components::Rectangle> dimmer, bubbleBackground;
    std::shared_ptr<components::ScrollLayout> bubbleScroll;
    std::shared_ptr<components::Triangle> pointer;
    // By accessory slot name, "ammo" and "item".
    std::map<std::string, EquipList, std::less<>> lists;
};

class PlayerEquipControl : public std::enable_shared_from_this<PlayerEquipControl> {
public:
    // AssertionError "There was no gemCounter passed to PlayerEquipControl:new()." or "There was
    // no equipment service passed to PlayerEquipControl:new().".
    static std::shared_ptr<PlayerEquipControl> create(PlayerEquipParams params);
    PlayerEquipControl(const PlayerEquipControl&) = delete;
    PlayerEquipControl& operator=(const PlayerEquipControl&) = delete;

    PlayerEquipDisplay display;
    std::map<std::string, FocusManagerPtr, std::less<>> focusManagers;
    std::map<std::string, EquipmentButtonPtr, std::less<>> equipmentButtonsBySlot;

    // The ring that listens now (or listened before a purchase suspended it).
    const std::string& currentFocusManager() const { return currentRing_; }
    const SceneCommon::BackHandlePtr& backHandle() const { return backHandle_; }
    // The slot whose ammunition or item list is open.
    const std::optional<std::string>& currentSlotName() const { return currentSlotName_; }
    bool isDisabled() const { return params_.disabled; }

    // Move the layer's centre and remember that place instead of the earlier one.
    void setX(double x);
    void setY(double y);
    void setParent(const components::ComponentPtr& parent);
    void setVisible(bool visible);
    double getWidth() const { return display.layer->getWidth(); }
    double getHeight() const { return display.layer->getHeight(); }
    double getBottom() const { return display.layer->getBottom(); }

    // Removes the back handler and destroys every ring; the display stays with its parent.
    void destroy();

private:
    explicit PlayerEquipControl(PlayerEquipParams params) : params_(std::move(params)) {}
    void build();
    void drawPreview();
    void buildSlotButtons();
    void buildPanel();
    void buildBubble();
    void layout();
    void place();

    void pressSlot(const std::string& slotName);
    void openPanel(const std::string& slotName);
    void closePanel();
    void openBubble(const std::string& slotName);
    void closeBubble();
    void switchTo(std::function<void()> onBack = {}, const std::string& ring = PlayerEquipConstants::DEFAULT_RING);
    void registerBackHandler();
    void purchase(engine::EquipmentPtr equipment, engine::SlotPtr slot, std::function<void()> onSuccess);

    // A list of rows for that ring inside `parent`.
    void buildList(const std::string& key, const std::vector<engine::EquipmentPtr>& records,
                   const components::ComponentPtr& parent, double width, const char* firstSlotOfKind,
                   const std::function<void(EquipRow&)>& addBehaviour);
    void addAccessoryBehaviour(const std::string& slotName, EquipRow& row);
    void addAmmoOrItemBehaviour(EquipRow& row);
    void showOnSlot(const std::string& slotName, const engine::EquipmentPtr& record);
    void addPurchaseButton(const std::string& listKey, EquipRow& row, std::optional<double> cost,
                           std::function<void()> onPress);
    void dropPurchaseButton(const std::string& listKey, EquipRow& row);
    EquipRow* findRow(const std::string& listKey, const engine::Equipment* record);

    PlayerEquipParams params_;
    std::string currentRing_ = PlayerEquipConstants::DEFAULT_RING;
    std::function<void()> currentOnBack_;
    SceneCommon::BackHandlePtr backHandle_;
    std::optional<std::string> currentSlotName_;
    std::optional<std::string> openPanelSlot_;
    bool destroyed_ = false;
};

using PlayerEquipControlPtr = std::shared_ptr<PlayerEquipControl>;

}  // namespace controls
