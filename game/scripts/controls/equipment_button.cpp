/*
 * Builds a button from an equipment record, a slot record or both, and keeps it in step with
 * update events. create() fills in the parameters left unset, builds the base Button, and then
 * gives it the list made by pictures(), which reads properties_ and the built size. setEquipment()
 * and setHighlight() change properties_ first and then replace the whole picture list in the same
 * way. The event listeners act when the updated record has the same name as the one held here.
 * They stay registered until destroy(), stopListening() or a matching event that finds the button
 * no longer valid.
 */
#include "scripts/controls/equipment_button.h"

#include <cmath>

#include "scripts/controls/gem_counter.h"
#include "scripts/services/loot.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/text.h"

namespace controls {

namespace {

constexpr double ICON_SCALE = 0.8;
constexpr double LOCK_SCALE = 0.75;
constexpr double LOCK_ALPHA = 0.9;
constexpr double DISABLED_FRAME_ALPHA = 0.6;
constexpr double GEM_MARK_SCALE = 0.35;
constexpr double GEM_MARK_BOTTOM_INSET = 17;
constexpr double LABEL_RIGHT_INSET = 7;
// Two more than the bare inset, so that the digits stand on the cream, clear of the wooden edge.
constexpr double LABEL_BOTTOM_INSET = 5;
constexpr double LABEL_FONT_SIZE = 14;
constexpr double HIGHLIGHT_TIME = 1250;
constexpr int HIGHLIGHT_FRAMES = 6;

// A null slot counts as not for sale. Whether this button may sell it is a separate question, so
// callers test canPurchase as well.
bool slotForSale(const engine::SlotPtr& slot) { return slot && slot->available == true && !slot->purchased; }

ButtonImageParams centredImage(const std::string& file, double width, double height, double x, double y) {
    ButtonImageParams p;
    p.image.file = file;
    p.image.width = width;
    p.image.height = height;
    p.image.x = x;
    p.image.y = y;
    return p;
}

components::ColorList tint(const engine::Rgb& rgb) { return {rgb.r, rgb.g, rgb.b}; }

}  // namespace

// Scales the size by room / width and rounds down to a whole number: at size 14, a text 42 wide
// with room for 33 gets 14 * 33 / 42 = 11. A text that already fits keeps fontSize and is not
// enlarged; an empty one is not measured.
double fittingFontSize(const std::string& text, double fontSize, double room) {
    const double width = text.empty() ? 0 : utils::TextUtil::getWidth(text, fontSize, utils::Fonts::defaultFont);
    return width > room ? std::floor(fontSize * room / width) : fontSize;
}

// An unset quantity gives an empty text, while a set one is printed even when it is zero.
std::string quantityText(const engine::EquipmentPtr& equipment) {
    return equipment && equipment->qty ? std::to_string(*equipment->qty) : std::string();
}

std::shared_ptr<EquipmentButton> EquipmentButton::create(EquipmentButtonParams params) {
    std::shared_ptr<EquipmentButton> button(new EquipmentButton());
    // Copies just the EquipmentButtonProperties part of params; the ButtonParams are completed
    // below and passed to build().
    button->properties_ = params;
    ButtonParams& b = params.button;
    if (!b.width) b.width = 47.0;
    if (!b.height) b.height = 47.0;
    if (!b.backgrounds) b.backgrounds = ButtonBackgrounds{.up = EQUIPMENT_FRAME_UP, .down = EQUIPMENT_FRAME_DOWN};
    const double width = *b.width, height = *b.height;

    components::TextParams label = b.label.value_or(components::TextParams{});
    // The default edge is used when the caller gave no horizontal position at all, because a
    // second one beside a given x or left would compete with it. The vertical position follows the
    // same rule. For a button 47 by 47 the label's right edge is at 40 and its bottom at 42.
    if (!label.right && !label.x && !label.left) label.right = width - LABEL_RIGHT_INSET;
    if (!label.bottom && !label.y && !label.top) label.bottom = height - LABEL_BOTTOM_INSET;
    if (!label.color) label.color = EQUIPMENT_LABEL_COLOR;
    if (!label.highlightColor) label.highlightColor = EQUIPMENT_LABEL_HIGHLIGHT;
    if (!label.text) {
        // Equipment takes precedence over the price, even when it has no quantity and the label
        // stays empty. An unset cost is shown as 0.
        if (params.equipment) label.text = quantityText(params.equipment);
        else if (params.canPurchase && slotForSale(params.slot)) label.text = formatNumber(params.slot->cost.value_or(0));
        else label.text = "";
    }
    if (!label.fontSize) {
        // A price of four digits would otherwise reach over the frame's edge.
        const double room = (label.right ? *label.right : width - LABEL_RIGHT_INSET) - width * FRAME_BORDER;
        // The room runs from the inside of the left border to the label's right edge: at width 47
        // that is 40 - 47 * 29 / 192, about 32.9. A label placed by x or left has no right edge,
        // so the default one is assumed.
        label.fontSize = fittingFontSize(*label.text, LABEL_FONT_SIZE, room);
    }
    b.label = label;

    const engine::SlotPtr& slot = params.slot;
    // Can only switch the button off: in the other cases b.disabled keeps the caller's value.
    if (slot && (slot->available != true || (!slot->purchased && !params.canPurchase))) b.disabled = true;
    // Pictures passed in by the caller are dropped, so build() starts without any and the list
    // below is the sole source.
    b.image.reset();
    b.images.clear();
    button->build(b);
    // The pictures depend on the size the button now has, so they are made once it is built.
    button->setImages(button->pictures());
    // Uses shared_from_this(), so it has to wait until a shared pointer owns the button and cannot
    // move into the constructor.
    button->startListening();
    return button;
}

// Makes the full list afresh and changes no state, so a caller can simply replace the old one. The
// order matters: the lock and the half-transparent frame must follow the icon they cover.
std::vector<ButtonImageParams> EquipmentButton::pictures() const {
    const double width = getWidth(), height = getHeight();
    const double cx = width / 2, cy = height / 2;
    const EquipmentButtonProperties& p = properties_;
    std::vector<ButtonImageParams> list;

    // The empty choice is a record without a name, so it gets no icon.
    if (p.equipment && p.equipment->name && p.equipment->imageName) {
        const engine::ImageInfo info = p.equipment->getImageInfo();
        ButtonImageParams icon = centredImage(info.file, width * ICON_SCALE, height * ICON_SCALE, cx, cy);
        if (info.color) icon.color = tint(*info.color);
        list.push_back(std::move(icon));
    }

    // A bought slot that is not available still gets the lock. No slot at all leads to the other
    // branch, as for plain equipment.
    if (p.slot && (p.slot->available != true || !p.slot->purchased)) {
        ButtonImageParams lock = centredImage(EQUIPMENT_LOCKED_IMAGE, width * LOCK_SCALE, height * LOCK_SCALE, cx, cy);
        lock.image.alpha = LOCK_ALPHA;
        list.push_back(std::move(lock));
        if (p.canPurchase && slotForSale(p.slot)) {
            const double size = width * GEM_MARK_SCALE, markHeight = height * GEM_MARK_SCALE;
            // Puts the mark's lower edge 17 above the button's: at height 47 the mark is 16.45
            // high and its centre lies at 47 - 17 - 8.225 = 21.775.
            const double y = height - GEM_MARK_BOTTOM_INSET - markHeight / 2;
            ButtonImageParams colored = centredImage(GEM_COLORED_IMAGE, size, markHeight, cx, y);
            if (const auto gem = services::LootService::getGemColor(1)) colored.color = tint(*gem);
            list.push_back(std::move(colored));
            // Shares size and centre with the picture before it; that one takes the gem's tint,
            // this one stays untinted.
            list.push_back(centredImage(GEM_UNCOLORED_IMAGE, size, markHeight, cx, y));
        }
    } else {
        // The frame is opaque: at half strength it greys the icon out instead of hiding it, so
        // the player still sees what an entry he cannot choose yet looks like.
        ButtonImageParams frame = centredImage(EQUIPMENT_FRAME_UP, width, height, cx, cy);
        frame.image.alpha = DISABLED_FRAME_ALPHA;
        // The frame is in the list whether or not the button is disabled; this flag ties its
        // showing to the disabled state.
        frame.showOnDisable = true;
        list.push_back(std::move(frame));
    }

    // An explicit true or false overrides isNew. With no setting and no equipment there is no
    // highlight.
    const bool highlighted = p.highlight.value_or(p.equipment && p.equipment->isNew);
    if (highlighted) {
        ButtonImageParams highlight;
        components::AnimationParams a;
        a.file = EQUIPMENT_FRAME_HIGHLIGHT;
        a.frameWidth = width;
        a.frameHeight = height;
        a.nbrOfFrames = HIGHLIGHT_FRAMES;
        // The frames lie side by side in one row, so six frames for a button 47 wide need a sheet
        // 282 wide and one frame high.
        a.sheetWidth = width * HIGHLIGHT_FRAMES;
        a.sheetHeight = height;
        a.sequences = std::vector<components::AnimationSequence>{
            {.name = std::string("highlight"), .start = 1, .count = HIGHLIGHT_FRAMES, .time = HIGHLIGHT_TIME,
             .loopDirection = "bounce"}};
        a.left = 0.0;
        a.top = 0.0;
        highlight.animation = a;
        list.push_back(std::move(highlight));
    }

    if (GameController::isControllerConnected()) {
        // A controller button without a picture gets no hint.
        if (const auto file = GameController::getButtonImage(p.controllerButton)) {
            ButtonImageParams hint;
            hint.image.file = *file;
            hint.image.width = height / 2;
            hint.image.height = height / 2;
            hint.image.left = 0.0;
            hint.image.bottom = height;
            hint.showOnFocus = !p.alwaysShowButtonIndicator;
            list.push_back(std::move(hint));
        }
    }
    return list;
}

void EquipmentButton::setEquipment(engine::EquipmentPtr equipment) {
    properties_.equipment = std::move(equipment);
    setImages(pictures());
    if (properties_.equipment) setLabelText(quantityText(properties_.equipment));
}

void EquipmentButton::setHighlight(std::optional<bool> highlight) {
    properties_.highlight = highlight;
    setImages(pictures());
}

void EquipmentButton::startListening() {
    // The button holds its listeners, so a shared pointer captured in them would form a cycle and
    // keep the button alive.
    std::weak_ptr<EquipmentButton> weak = std::static_pointer_cast<EquipmentButton>(shared_from_this());
    onEquipmentUpdated_ = utils::EventBus::makeListener([weak](const utils::EventArgs& args) {
        if (const auto self = weak.lock()) self->equipmentUpdated(*args.get<engine::EquipmentPtr>(0));
    });
    onSlotUpdated_ = utils::EventBus::makeListener([weak](const utils::EventArgs& args) {
        if (const auto self = weak.lock()) self->slotUpdated(*args.get<engine::SlotPtr>(0));
    });
    utils::EventBus::shared().registerListener(utils::EventNames::EQUIPMENT_UPDATED, onEquipmentUpdated_);
    utils::EventBus::shared().registerListener(utils::EventNames::SLOT_UPDATED, onSlotUpdated_);
}

void EquipmentButton::stopListening() {
    // Both listeners are set and reset together, so testing one is enough and a repeated call does
    // nothing.
    if (!onEquipmentUpdated_) return;
    utils::EventBus::shared().unregister(utils::EventNames::EQUIPMENT_UPDATED, onEquipmentUpdated_);
    utils::EventBus::shared().unregister(utils::EventNames::SLOT_UPDATED, onSlotUpdated_);
    onEquipmentUpdated_.reset();
    onSlotUpdated_.reset();
}

void EquipmentButton::equipmentUpdated(const engine::Equipment& record) {
    const engine::EquipmentPtr& mine = properties_.equipment;
    // Records are matched by name, not by address. The check for a missing name keeps two nameless
    // records from counting as the same.
    if (!mine || !mine->name || record.name != mine->name) return;
    if (!isValid()) {
        stopListening();
        return;
    }
    setLabelText(record.qty ? std::to_string(*record.qty) : std::string());
}

void EquipmentButton::slotUpdated(const engine::EquipmentSlot& slot) {
    if (!properties_.slot || slot.name != properties_.slot->name) return;
    if (!isValid()) {
        stopListening();
        return;
    }
    // Passing the held equipment back in rebuilds the pictures, so the lock and gem mark follow
    // the slot's new state.
    setEquipment(properties_.equipment);
    setLabelText(quantityText(properties_.equipment));
}

void EquipmentButton::destroy() {
    stopListening();
    Button::destroy();
}

}  // namespace controls
