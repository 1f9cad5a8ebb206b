#pragma once
// The square button of one piece of equipment or one equipment slot: the equipment's icon and
// quantity, a lock over a slot that is locked or not yet bought, the gem mark and price of a slot
// for sale, an animated highlight while the equipment is new, and the picture of the controller
// button that presses it. It follows the service's "equipmentUpdated" and "slotUpdated" events
// for its own records, which it holds by reference (the service's live records).
//
//   state             condition                              enabled  pictures               label
//   equipment         no slot, or the slot is bought         yes      icon, frame if disabled qty
//   locked slot       slot not available                     no       icon, lock              qty
//   slot for sale     available, not bought, canPurchase     yes      icon, lock, gem mark    price
//   slot not for sale available, not bought, no canPurchase  no       icon, lock              qty
// (plus the highlight and the controller hint in every state)
#include <memory>
#include <optional>

#include "scripts/controls/button.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/equipment.h"
#include "scripts/engine/equipment_slot.h"
#include "scripts/utils/event_bus.h"

namespace controls {

inline constexpr const char* EQUIPMENT_FRAME_UP = "images/controls/ammo/frame_up.png";
inline constexpr const char* EQUIPMENT_FRAME_DOWN = "images/controls/ammo/frame_down.png";
inline constexpr const char* EQUIPMENT_FRAME_HIGHLIGHT = "images/controls/ammo/frame_highlight.png";
inline constexpr const char* EQUIPMENT_LOCKED_IMAGE = "images/equipment/locked.png";
// Quantities and prices sit on the cream inside of the frame: plain dark brown, so that they read
// at a glance (an emboss, whose colours are fractions of 1, only blurs them there). The frame's
// wooden edge and outline are this share of its width.
inline const components::ColorList EQUIPMENT_LABEL_COLOR{60, 34, 18};
inline const components::ColorList EQUIPMENT_LABEL_HIGHLIGHT{0, 0, 0, 0};
inline constexpr double FRAME_BORDER = 29.0 / 192;

// What the button keeps of its caller's settings; the records are the service's own.
struct EquipmentButtonProperties {
    // The entry shown, or the empty choice (no name), or nothing.
    engine::EquipmentPtr equipment;
    engine::SlotPtr slot;
    // A slot that is available and not bought may be bought from this button.
    bool canPurchase = false;
    // true: always; false: never; unset: while the equipment is new.
    std::optional<bool> highlight;
    GameController::EventType controllerButton = GameController::EventType::A_BUTTON;
    bool alwaysShowButtonIndicator = false;
};

struct EquipmentButtonParams : EquipmentButtonProperties {
    // Everything a Button takes passes through; size, backgrounds and label get defaults here,
    // the picture list is always the button's own.
    ButtonParams button;
};

class EquipmentButton : public Button {
public:
    static std::shared_ptr<EquipmentButton> create(EquipmentButtonParams params);

    const EquipmentButtonProperties& properties() const { return properties_; }

    // Shows the record (or nothing) and rebuilds the pictures; a record sets the label to its
    // quantity, nothing leaves the label as it is.
    void setEquipment(engine::EquipmentPtr equipment);
    // Rebuilds the pictures; whether the button is enabled does not change.
    void setHighlight(std::optional<bool> highlight);
    // Stops following the service's events, then destroys the button.
    void destroy() override;

    // True while the button follows the service's events.
    bool isListening() const { return static_cast<bool>(onEquipmentUpdated_); }
    // Stops following them; the button stays on the display (its owner is going, the display
    // goes with the screen's layout).
    void stopListening();

private:
    EquipmentButton() = default;
    std::vector<ButtonImageParams> pictures() const;
    void startListening();
    void equipmentUpdated(const engine::Equipment& record);
    void slotUpdated(const engine::EquipmentSlot& slot);

    EquipmentButtonProperties properties_;
    utils::EventBus::Listener onEquipmentUpdated_, onSlotUpdated_;
};

using EquipmentButtonPtr = std::shared_ptr<EquipmentButton>;

// The quantity an entry shows: its count for a consumable item, else empty.
std::string quantityText(const engine::EquipmentPtr& equipment);
// The largest size up to fontSize at which the text, in the default font, is at most room wide.
double fittingFontSize(const std::string& text, double fontSize, double room);

}  // namespace controls
