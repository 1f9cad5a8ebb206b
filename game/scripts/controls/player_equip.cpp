/*
 * Builds the equip display in one pass (preview, slot buttons, then every selection list, hidden)
 * and afterwards only shows, hides and moves those pieces. A slot press either opens the slot's
 * list or starts a purchase, and a row press goes to the equipment service first and touches the
 * display only if the service accepts. Input ownership runs through one place: opening or closing
 * a list swaps the listening ring and the back handler together, while a purchase parks both and
 * restores them before its result is applied. Callbacks hold the control weakly and look it up
 * again when they run.
 */
#include "scripts/controls/player_equip.h"

#include <algorithm>

#include "scripts/components/assertion.h"
#include "scripts/components/line.h"
#include "scripts/components/text.h"
#include "scripts/controls/purchase_confirmation.h"
#include "scripts/controls/purchase_items.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace controls {

namespace {

using namespace PlayerEquipConstants;
namespace Strings = services::StringsService;

// A 47 button with a margin of 5 above and below gives rows of 57.
constexpr double ROW_HEIGHT = BUTTON_SIZE + 2 * ROW_MARGIN;
// How far the pointer sticks out past the bubble's edge: 15 * 0.15 = 2.25.
constexpr double POINTER_OVERHANG = POINTER_SIZE * 0.15;

components::ColorList tint(const engine::Rgb& rgb) { return {rgb.r, rgb.g, rgb.b}; }

// A record without a name stands for wearing nothing: it is listed as "None", and equipping it
// sends the service nullopt instead of a name.
bool isEmptyChoice(const engine::EquipmentPtr& record) { return !record->name; }

std::shared_ptr<components::AbsoluteLayout> coveringLayer(const components::ComponentPtr& parent, double width,
                                                          double height) {
    components::LayoutParams p;
    p.parent = parent;
    p.left = 0.0;
    p.top = 0.0;
    p.width = width;
    p.height = height;
    return components::AbsoluteLayout::create(p);
}

// The scroll area is given as left, top, width and height, the content inside it as scrollWidth
// and scrollHeight. An alpha of 0 keeps the background invisible, and only vertical scrolling is
// left on.
std::shared_ptr<components::ScrollLayout> transparentScroll(const components::ComponentPtr& parent, double left,
                                                            double top, double width, double height,
                                                            double scrollWidth, double scrollHeight) {
    components::ScrollLayoutParams p;
    p.parent = parent;
    p.left = left;
    p.top = top;
    p.width = width;
    p.height = height;
    p.scrollWidth = scrollWidth;
    p.scrollHeight = scrollHeight;
    p.backgroundColor = components::ColorList{255, 255, 255, 0};
    p.horizontalScrollDisabled = true;
    return components::ScrollLayout::create(p);
}

// The button's centre in content coordinates, a common space from which openBubble converts into
// the bubble's own.
platform::Point centreOf(const Button& button) {
    return button.getLayout()->display.primaryObject->localToContent({button.getWidth() / 2, button.getHeight() / 2});
}

}  // namespace

// Building is a second step because build and its helpers call weak_from_this, which yields an
// empty pointer until a shared_ptr owns the object. Done in the constructor, every callback would
// find its control gone.
std::shared_ptr<PlayerEquipControl> PlayerEquipControl::create(PlayerEquipParams params) {
    components::require(params.gemCounter != nullptr, "There was no gemCounter passed to PlayerEquipControl:new().");
    components::require(params.service != nullptr, "There was no equipment service passed to PlayerEquipControl:new().");
    std::shared_ptr<PlayerEquipControl> control(new PlayerEquipControl(std::move(params)));
    control->build();
    return control;
}

// The order matters: the default ring must exist before the slot buttons join it, the slot buttons
// before the lists, whose new records highlight them, and all rings before switchTo suspends them
// and wakes the default one.
void PlayerEquipControl::build() {
    const auto ring = FocusManager::create();
    if (params_.disabled) ring->suspend();
    for (const FocusablePtr& entry : params_.focusableObjects) ring->insert(entry);
    focusManagers[DEFAULT_RING] = ring;

    display.layer = coveringLayer(params_.parent, utils::Screen::width(), utils::Screen::height());
    drawPreview();
    buildSlotButtons();
    // In the read-only form the panel, the bubble and the lists are never made, so their pointers
    // stay null and `lists` stays empty. Code that uses them must be reachable only when the
    // control is not disabled; the disabled slot buttons keep pressSlot out of play.
    if (!params_.disabled) {
        buildPanel();
        buildBubble();
    }
    layout();
    place();
    switchTo();
}

// Redraws the hero from the service's current sprites, at build time and after each accessory
// change. Only the images are replaced; the composite is kept, so its scale and its place, centred
// or moved aside for the panel, survive a redraw.
void PlayerEquipControl::drawPreview() {
    for (const auto& image : display.playerComponents) image->remove();
    display.playerComponents.clear();
    if (!display.preview) {
        components::ComponentParams p;
        p.parent = display.layer;
        display.preview = components::Composite::create(p);
        display.preview->setScale(PREVIEW_SCALE);
    }
    for (const engine::SpriteInfoPtr& layer : params_.service->getCurrentSpritesInfo("preview")) {
        // A layer without image parameters has nothing to draw and is skipped. Scale and colour
        // are applied only when given, and a missing offset counts as 0.
        if (!layer->imageParams) continue;
        components::ImageParams p;
        p.file = layer->imageParams->file;
        p.width = layer->imageParams->width;
        p.height = layer->imageParams->height;
        p.parent = display.preview;
        auto image = components::Image::create(p);
        if (layer->scale) image->setScale(*layer->scale);
        if (layer->color) image->setColor(tint(*layer->color));
        image->setX(layer->offsetX.value_or(0));
        image->setY(layer->offsetY.value_or(0));
        display.playerComponents.push_back(std::move(image));
    }
}

void PlayerEquipControl::buildSlotButtons() {
    display.slotLayer = coveringLayer(display.layer, display.layer->getWidth(), display.layer->getHeight());
    // `slots` is `auto` because the three slot arrays have different lengths and are therefore
    // different types.
    const auto addKind = [this](const char* kind, auto slots, const char* orientation) {
        components::LinearLayoutParams column;
        column.parent = display.slotLayer;
        column.orientation = orientation;
        auto linear = components::LinearLayout::create(column);
        display.slotColumns[kind] = linear;
        // The control owns the buttons and the buttons own this callback, so a shared pointer here
        // would form a cycle and keep the control alive for good.
        std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
        for (const char* slotName : slots) {
            EquipmentButtonParams p;
            p.slot = params_.service->getSlot(slotName);
            p.equipment = params_.service->getEquipedItem(slotName);
            p.highlight = false;
            p.canPurchase = !params_.disabled;
            p.button.width = BUTTON_SIZE;
            p.button.height = BUTTON_SIZE;
            p.button.disabled = params_.disabled;
            p.button.onRelease = [weak, name = std::string(slotName)] {
                if (const auto self = weak.lock()) self->pressSlot(name);
            };
            auto button = EquipmentButton::create(p);
            button->setParent(linear);
            equipmentButtonsBySlot[slotName] = button;
            // Slot buttons join the ring after the caller's own focusable objects, in the order
            // ammunition, accessories, items.
            focusManagers[DEFAULT_RING]->insert(FocusablePtr(button));
        }
    };
    addKind(AMMO_KIND, AMMO_SLOTS, "vertical");
    addKind(ACCESSORY_KIND, ACCESSORY_SLOTS, "vertical");
    addKind(ITEM_KIND, ITEM_SLOTS, "horizontal");
}

// Places the parts relative to one another, so the order counts: the preview first, since both
// side columns hang on its edges, then the accessories, whose top the ammunition column copies and
// whose left edge limits the items.
void PlayerEquipControl::layout() {
    const double width = display.layer->getWidth(), height = display.layer->getHeight();
    display.preview->setX(width / 2);
    display.preview->setY(height / 2);
    const auto& accessories = display.slotColumns[ACCESSORY_KIND];
    const auto& ammo = display.slotColumns[AMMO_KIND];
    const auto& items = display.slotColumns[ITEM_KIND];
    accessories->setLeft(display.preview->getRight());
    accessories->setY(display.preview->getY() - 10);
    ammo->setRight(display.preview->getLeft());
    ammo->setTop(accessories->getTop());
    items->setBottom(display.slotLayer->getHeight());
    // The item row ends at whichever starts further left, the gem counter or the accessory column,
    // so it runs under neither.
    items->setRight(std::min(params_.gemCounter->getLeft(), accessories->getLeft()));
}

// Applies at most one horizontal and one vertical setting. With none given for an axis, the layer
// keeps the 0 it was created with.
void PlayerEquipControl::place() {
    const auto& layer = display.layer;
    if (params_.left) layer->setLeft(*params_.left);
    else if (params_.right) layer->setRight(*params_.right);
    else if (params_.x) layer->setX(*params_.x);
    if (params_.top) layer->setTop(*params_.top);
    else if (params_.y) layer->setY(*params_.y);
}

void PlayerEquipControl::setX(double x) {
    // The edge settings are cleared because place prefers left and right to x; left in, they would
    // outrank the new centre.
    params_.left.reset();
    params_.right.reset();
    params_.x = x;
    display.layer->setX(x);
}

void PlayerEquipControl::setY(double y) {
    params_.top.reset();
    params_.y = y;
    display.layer->setY(y);
}

void PlayerEquipControl::setParent(const components::ComponentPtr& parent) { display.layer->setParent(parent); }
void PlayerEquipControl::setVisible(bool visible) { display.layer->setVisible(visible); }

// Changes the input state as a whole. Every ring is suspended before one is resumed, so two never
// listen together, and the old back handler is removed before the next is added. Called without
// arguments it returns to the slots: default ring and default back action. `ring` must be a key of
// focusManagers, otherwise `at` throws.
void PlayerEquipControl::switchTo(std::function<void()> onBack, const std::string& ring) {
    for (const auto& [key, manager] : focusManagers) manager->suspend();
    SceneCommon::removeBackHandler(backHandle_);
    backHandle_.reset();
    currentOnBack_ = onBack ? std::move(onBack) : params_.defaultBackHandle;
    registerBackHandler();
    currentRing_ = ring;
    // The read-only form leaves every ring suspended but still gets its back action, if one was
    // given.
    if (!params_.disabled) focusManagers.at(currentRing_)->resume();
}

// Adds nothing when there is no back action or the control is destroyed. The handler keeps its own
// copy of the action, because an action such as closePanel reassigns currentOnBack_ through
// switchTo while it is running.
void PlayerEquipControl::registerBackHandler() {
    if (!currentOnBack_ || destroyed_) return;
    backHandle_ = SceneCommon::addBackHandler([onBack = currentOnBack_] {
        onBack();
        return true;
    });
}

// Opens one of two dialogs: a record with a quantity goes to PurchaseItems, anything else to
// PurchaseConfirmation. A slot is bought with a null `equipment`, a single record with a null
// `slot`. currentRing_ and currentOnBack_ are left untouched meanwhile, as they are what the
// restore step works from.
void PlayerEquipControl::purchase(engine::EquipmentPtr equipment, engine::SlotPtr slot, std::function<void()> onSuccess) {
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    // Either end gives the control its back handler and ring back before anything else runs.
    const auto restore = [weak] {
        const auto self = weak.lock();
        // The control may be gone or destroyed by the time the dialog ends. Returning false then
        // also stops onPurchase from running onSuccess on it.
        if (!self || self->destroyed_) return false;
        self->registerBackHandler();
        if (!self->params_.disabled) self->focusManagers.at(self->currentRing_)->resume();
        return true;
    };
    SceneCommon::removeBackHandler(backHandle_);
    backHandle_.reset();
    focusManagers.at(currentRing_)->suspend();

    const auto onPurchase = [restore, onSuccess] {
        // Restoring has to come first. onSuccess may move the focus within the ring or close the
        // bubble, which switches to the default ring; restoring after that would register a second
        // back handler over the handle of the first, which could then no longer be removed.
        if (restore() && onSuccess) onSuccess();
    };
    const auto onCancel = [restore] { restore(); };
    // This tests whether a quantity is present, not its value, so a record with a quantity of 0
    // still goes to PurchaseItems.
    if (equipment && equipment->qty) {
        PurchaseItems::create({.equipment = equipment,
                               .gemCounter = params_.gemCounter,
                               .service = params_.service,
                               .onPurchase = onPurchase,
                               .onCancel = onCancel});
        return;
    }
    PurchaseConfirmationParams p;
    p.equipment = std::move(equipment);
    p.slot = std::move(slot);
    p.gemCounter = params_.gemCounter;
    p.service = params_.service;
    p.onPurchase = onPurchase;
    p.onCancel = onCancel;
    PurchaseConfirmation::create(p);
}

// The highlight is cleared and the slot marked as seen on any press, even if the slot is still for
// sale. The slot's type then decides: accessories use the panel, ammunition and items share the
// bubble.
void PlayerEquipControl::pressSlot(const std::string& slotName) {
    const EquipmentButtonPtr& button = equipmentButtonsBySlot.at(slotName);
    button->setHighlight(false);
    params_.service->markSlotAsSeen(slotName);
    const engine::SlotPtr slot = params_.service->getSlot(slotName);
    if (slot->purchased) {
        if (slot->getType() == ACCESSORY_KIND) openPanel(slotName);
        else openBubble(slotName);
        return;
    }
    std::weak_ptr<EquipmentButton> weakButton = button;
    // Buying a slot only enables its button. Its list opens with the next press, when the slot
    // counts as purchased.
    purchase(nullptr, slot, [weakButton] {
        if (const auto b = weakButton.lock()) b->setEnabled(true);
    });
}

// The accessory panel: the list of one accessory slot beside the preview, which moves aside.
void PlayerEquipControl::buildPanel() {
    const double width = display.layer->getWidth(), height = display.layer->getHeight();
    display.panel = coveringLayer(display.layer, width, height);
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    display.panelOkay = SceneCommon::renderCommonButton({.caption = Strings::getString("buttons.okay"),
                                                         .listener =
                                                             [weak] {
                                                                 if (const auto self = weak.lock()) self->closePanel();
                                                             },
                                                         .parent = display.panel,
                                                         .x = width / 5,
                                                         .bottom = height - PANEL_MARGIN,
                                                         .isBack = true});
    // On a layer of 480 x 320 the scroll area is 288 x 224 at left 192 and top 48, with content of
    // 240 x 256. The left two fifths stay free for the preview, which moves to x = 96, and for the
    // okay button centred on the same x.
    const double scrollWidth = width * 0.6, scrollHeight = height * 0.7;
    display.panelScroll = transparentScroll(display.panel, width * 0.4, (height - scrollHeight) / 2, scrollWidth,
                                            scrollHeight, width * 0.5, height * 0.8);
    // All five accessory lists are built up front into the one scroll area, each with a ring under
    // the slot's name. They overlap at the same origin, so no more than one may be visible.
    for (const char* slotName : ACCESSORY_SLOTS) {
        const std::string name = slotName;
        buildList(name, params_.service->getAvailableEquipment(name), display.panelScroll, scrollWidth, slotName,
                  [this, name](EquipRow& row) { addAccessoryBehaviour(name, row); });
        // One okay button is shared by all five rings, entered after the rows, so it can be
        // focused whichever list is open.
        focusManagers.at(name)->insert(FocusablePtr(display.panelOkay));
        focusManagers.at(name)->suspend();
    }
    display.panel->setVisible(false);
}

// Shows one slot's list, slides the panel in and hands input to that slot's ring. The other lists
// are already hidden, by buildList at first and by closePanel later.
void PlayerEquipControl::openPanel(const std::string& slotName) {
    const double width = display.layer->getWidth();
    openPanelSlot_ = slotName;
    display.slotLayer->setVisible(false);
    display.lists.at(slotName).layout->setVisible(true);
    // An earlier close leaves the panel at x = width. Its resting place is set again here, so that
    // the slide from x = width ends there.
    display.panel->setLeft(0);
    display.panel->transitionFrom({{.x = width}});
    display.preview->transitionTo({{.x = width / 5}});
    // The lists share one scroll area, which would otherwise open where the previous list was
    // left.
    display.panelScroll->scrollToPosition({.y = 0.0});
    display.panel->setVisible(true);
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    switchTo(
        [weak] {
            if (const auto self = weak.lock()) self->closePanel();
        },
        slotName);
}

// Reverses openPanel. The panel and its list are hidden only when the slide ends, so they stay in
// view while moving out, and the slot buttons return at that moment.
void PlayerEquipControl::closePanel() {
    const double width = display.layer->getWidth();
    openPanelSlot_.reset();
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    platform::TransitionParams out;
    out.x = width;
    out.onComplete = [weak] {
        // The control can go away during the slide, so it is looked up again on completion.
        const auto self = weak.lock();
        if (!self) return;
        self->display.slotLayer->setVisible(true);
        self->display.panel->setVisible(false);
        for (const char* slotName : ACCESSORY_SLOTS) self->display.lists.at(slotName).layout->setVisible(false);
    };
    display.panel->transitionTo({out});
    display.preview->transitionTo({{.x = width / 2}});
    switchTo();
}

// The bubble: the ammunition or item list, pointing at the slot it was opened from.
void PlayerEquipControl::buildBubble() {
    const double width = display.layer->getWidth(), height = display.layer->getHeight();
    // On a layer of 480 x 320 the bubble measures 336 x 240.
    const double bubbleWidth = width * 0.7, bubbleHeight = height * 0.75;
    display.bubbleLayer = coveringLayer(display.layer, width, height);

    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    components::RectangleParams dimmer;
    dimmer.parent = display.bubbleLayer;
    dimmer.left = 0.0;
    dimmer.top = 0.0;
    dimmer.width = width;
    dimmer.height = height;
    dimmer.color = components::ColorList{0, 0, 0, 125};
    // Closes the bubble and lets the touch go on to what lies beneath.
    dimmer.onTouch = [weak](const platform::TouchEvent& event) {
        const auto self = weak.lock();
        // Only the start of a touch counts, and only while the bubble is showing, so the later
        // phases of the same touch do not run closeBubble again.
        if (self && event.phase == platform::TouchPhase::began && self->display.bubbleLayer->isVisible()) self->closeBubble();
        return false;
    };
    display.dimmer = components::Rectangle::create(dimmer);

    components::LayoutParams bubble;
    bubble.parent = display.bubbleLayer;
    bubble.left = 0.0;
    bubble.top = 0.0;
    bubble.width = bubbleWidth;
    bubble.height = bubbleHeight;
    display.bubble = components::AbsoluteLayout::create(bubble);
    // The bubble's own area takes its touches, so that only the dimmer closes it.
    display.bubble->setOnTouch([](const platform::TouchEvent&) { return true; });

    components::RectangleParams background;
    background.parent = display.bubble;
    // The background leaves a strip of 15 free at the left and at the bottom, the two edges where
    // the pointer can sit. In a bubble of 336 x 240 it covers 321 x 225.
    background.left = POINTER_SIZE;
    background.top = 0.0;
    background.width = bubbleWidth - POINTER_SIZE;
    background.height = bubbleHeight - POINTER_SIZE;
    background.cornerRadius = 10.0;
    background.color = components::ColorList{120, 120, 120, 200};
    background.strokeColor = components::ColorList{0, 0, 0, 200};
    background.strokeWidth = 1.0;
    display.bubbleBackground = components::Rectangle::create(background);

    display.bubbleScroll = transparentScroll(display.bubble, POINTER_SIZE, 0, bubbleWidth - POINTER_SIZE,
                                             bubbleHeight - POINTER_SIZE, bubbleWidth, bubbleHeight);
    // Only the size is fixed here; rotation, place and colour depend on the slot and are set at
    // each opening.
    components::TriangleParams pointer;
    pointer.parent = display.bubble;
    pointer.width = POINTER_SIZE;
    pointer.height = POINTER_SIZE;
    display.pointer = components::Triangle::create(pointer);

    const double listWidth = bubbleWidth - POINTER_SIZE;
    // All slots of a kind share one list, filled from what the kind's first slot offers. The rows
    // therefore do not know their target slot and read currentSlotName_ when pressed.
    buildList(AMMO_KIND, params_.service->getAvailableEquipment(AMMO_SLOTS[0]), display.bubbleScroll, listWidth,
              AMMO_SLOTS[0], [this](EquipRow& row) { addAmmoOrItemBehaviour(row); });
    buildList(ITEM_KIND, params_.service->getAvailableEquipment(ITEM_SLOTS[0]), display.bubbleScroll, listWidth,
              ITEM_SLOTS[0], [this](EquipRow& row) { addAmmoOrItemBehaviour(row); });
    focusManagers.at(AMMO_KIND)->suspend();
    focusManagers.at(ITEM_KIND)->suspend();
    display.bubbleLayer->setVisible(false);
}

// Remembers the slot for the rows' equip callbacks, then uses its type as the key of both the list
// and the ring. The bubble sits beside the ammunition column for either kind; only the pointer
// differs.
void PlayerEquipControl::openBubble(const std::string& slotName) {
    currentSlotName_ = slotName;
    const std::string kind = params_.service->getSlot(slotName)->getType();
    const auto& ammoColumn = display.slotColumns[AMMO_KIND];
    display.bubble->setTop(ammoColumn->getTop());
    display.bubble->setLeft(ammoColumn->getRight());

    // The bubble must already be in place, because the button's centre is converted into the
    // bubble's local coordinates and moving the bubble later would leave the pointer off target.
    const platform::Point at =
        display.bubble->display.primaryObject->contentToLocal(centreOf(*equipmentButtonsBySlot.at(slotName)));
    components::GradientColor gradient{.color1 = {50, 50, 50}, .color2 = {120, 120, 120}};
    // For ammunition the pointer sits on the left edge at the button's height, starting at -2.25.
    // For items it sits on the bottom edge at the button's x, ending 2.25 below: at 242.25 in a
    // bubble 240 high.
    if (kind == AMMO_KIND) {
        display.pointer->setRotation(270);
        display.pointer->setLeft(-POINTER_OVERHANG);
        display.pointer->setY(at.y);
        gradient.direction = "right";
    } else {
        display.pointer->setRotation(180);
        display.pointer->setX(at.x);
        display.pointer->setBottom(display.bubble->getHeight() + POINTER_OVERHANG);
        gradient.direction = "up";
    }
    display.pointer->setColor(gradient);

    display.bubbleScroll->scrollToPosition({.y = 0.0});
    display.lists.at(kind).layout->setVisible(true);
    display.bubbleLayer->setVisible(true);
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    switchTo(
        [weak] {
            if (const auto self = weak.lock()) self->closeBubble();
        },
        kind);
}

// Hides both lists without asking which was open. It is reached from the back action, from a touch
// on the dimmer and after a row is chosen.
void PlayerEquipControl::closeBubble() {
    display.lists.at(AMMO_KIND).layout->setVisible(false);
    display.lists.at(ITEM_KIND).layout->setVisible(false);
    display.bubbleLayer->setVisible(false);
    switchTo();
}

// Creates the ring and the hidden list under the same `key`, then one row per record in the given
// order. `addBehaviour` is called during the loop and not kept, which is why the callers can
// capture a plain `this`.
void PlayerEquipControl::buildList(const std::string& key, const std::vector<engine::EquipmentPtr>& records,
                                   const components::ComponentPtr& parent, double width, const char* firstSlotOfKind,
                                   const std::function<void(EquipRow&)>& addBehaviour) {
    focusManagers[key] = FocusManager::create();
    EquipList& list = display.lists[key];
    components::LinearLayoutParams p;
    p.parent = parent;
    p.left = 0.0;
    p.top = 0.0;
    p.width = width;
    list.layout = components::LinearLayout::create(p);
    list.layout->setVisible(false);

    const double rowWidth = width - 10;
    list.rows.reserve(records.size());
    for (const engine::EquipmentPtr& record : records) {
        EquipRow& row = list.rows.emplace_back();
        row.record = record;
        components::LayoutParams rowParams;
        rowParams.width = rowWidth;
        rowParams.height = ROW_HEIGHT;
        row.layout = components::AbsoluteLayout::create(rowParams);
        setScrollParent(row.layout);
        // The new row is already counted, so the first row gets no separator. With a list width of
        // 288 the row is 278 wide and the line runs from 10 to 268.
        if (list.rows.size() > 1) {
            components::LineParams line;
            line.points = std::vector<double>{10, 0, rowWidth - 10, 0};
            line.strokeColor = components::ColorList{255, 255, 255, 128};
            line.strokeWidth = 1.0;
            line.x = 0.0;  // the points' origin at the row's corner
            line.y = 0.0;
            line.parent = row.layout;
            components::Line::create(line);
        }
        EquipmentButtonParams b;
        b.equipment = record;
        b.button.width = BUTTON_SIZE;
        b.button.height = BUTTON_SIZE;
        b.button.parent = row.layout;
        b.button.left = ROW_MARGIN;
        b.button.top = ROW_MARGIN;
        row.button = EquipmentButton::create(b);
        // The row's button enters the ring before addBehaviour may add a purchase button, so
        // within a row equip comes before buy.
        focusManagers[key]->insert(FocusablePtr(row.button));

        // Something new in a list is announced on a slot button: the one the record names, else
        // the first of its kind, such as "ammo1". A slot name without a button is ignored.
        // pressSlot clears the mark.
        if (record->isNew) {
            const std::string slotName = record->slotName.value_or(firstSlotOfKind);
            if (const auto found = equipmentButtonsBySlot.find(slotName); found != equipmentButtonsBySlot.end())
                found->second->setHighlight(true);
        }

        components::TextParams text;
        text.text = isEmptyChoice(record)
                        ? std::string("None")
                        : record->getDisplayName([](std::string_view id) { return Strings::getString(id); });
        text.color = components::ColorList{255, 255, 255};
        text.font = std::string(utils::Fonts::titleFont);
        text.fontSize = 18;
        text.shadowColor = components::ColorList{0, 0, 0};
        // The name starts at 5 + 47 + 5 = 57 and is centred on the button's middle, 5 + 23.5 =
        // 28.5.
        text.left = ROW_MARGIN + BUTTON_SIZE + ROW_MARGIN;
        text.y = ROW_MARGIN + BUTTON_SIZE / 2;
        text.parent = row.layout;
        components::Text::create(text);

        // The behaviour needs the row's button and layout, so it comes after both are made.
        addBehaviour(row);
        list.layout->insert(row.layout);
    }
}

// Matches by identity, not by name, and returns null if the record is not listed. Purchase
// callbacks keep the record and find its row again this way instead of holding a reference into
// the vector.
EquipRow* PlayerEquipControl::findRow(const std::string& listKey, const engine::Equipment* record) {
    for (EquipRow& row : display.lists.at(listKey).rows)
        if (row.record.get() == record) return &row;
    return nullptr;
}

void PlayerEquipControl::showOnSlot(const std::string& slotName, const engine::EquipmentPtr& record) {
    equipmentButtonsBySlot.at(slotName)->setEquipment(record);
}

// Turns a row that was for sale into an ordinary one once its record is bought. The focus moves to
// the row's own button, since the purchase button that may have held it is gone.
void PlayerEquipControl::dropPurchaseButton(const std::string& listKey, EquipRow& row) {
    row.button->setEnabled(true);
    if (row.purchaseButton) {
        // Hidden first, so that the ring, which still lists it, steps over it.
        row.purchaseButton->setVisible(false);
        row.purchaseButton->destroy();
        row.purchaseButton.reset();
    }
    focusManagers.at(listKey)->focus(FocusablePtr(row.button));
}

// Puts a purchase button at the row's right end, 5 from the edge, and adds it to the list's ring.
// Without a cost the button is created with no price.
void PlayerEquipControl::addPurchaseButton(const std::string& listKey, EquipRow& row, std::optional<double> cost,
                                           std::function<void()> onPress) {
    PurchaseButtonParams p;
    p.cost = cost;
    p.button.parent = row.layout;
    p.button.onRelease = std::move(onPress);
    row.purchaseButton = PurchaseButton::create(p);
    row.purchaseButton->setRight(row.layout->getWidth() - ROW_MARGIN);
    row.purchaseButton->setY(ROW_MARGIN + BUTTON_SIZE / 2);
    focusManagers.at(listKey)->insert(FocusablePtr(row.purchaseButton));
}

// Sets up a row in one of three ways. Bought or "None": enabled, and a press equips. Available
// with a cost but not bought: disabled beside a purchase button, then enabled and equipped at once
// after buying. Otherwise, unless it is the "None" row: disabled with nothing to press.
void PlayerEquipControl::addAccessoryBehaviour(const std::string& slotName, EquipRow& row) {
    const engine::EquipmentPtr record = row.record;
    const bool empty = isEmptyChoice(record);
    if (!empty && (record->available != true || !record->purchased)) row.button->setEnabled(false);
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    const auto equip = [weak, slotName, record, empty] {
        const auto self = weak.lock();
        if (!self) return;
        // When the service refuses the change, slot button and preview stay as they are, so the
        // display keeps matching what is stored.
        if (!self->params_.service->setEquipedItem(slotName, empty ? std::nullopt : record->name)) return;
        self->showOnSlot(slotName, record);
        self->drawPreview();
    };
    row.button->callbacks.onRelease = equip;
    if (!empty && record->available == true && record->cost && !record->purchased) {
        // `equip` is captured by copy and so serves both the row's press and the end of a
        // purchase.
        addPurchaseButton(slotName, row, *record->cost, [weak, slotName, record, equip] {
            const auto self = weak.lock();
            if (!self) return;
            self->purchase(record, nullptr, [weak, slotName, record, equip] {
                const auto self = weak.lock();
                if (!self) return;
                if (EquipRow* found = self->findRow(slotName, record.get())) self->dropPurchaseButton(slotName, *found);
                equip();
            });
        });
    }
}

void PlayerEquipControl::addAmmoOrItemBehaviour(EquipRow& row) {
    const engine::EquipmentPtr record = row.record;
    const bool empty = isEmptyChoice(record);
    // A record counts as an item if it has a quantity or names the item slot type. A "None" record
    // without a quantity falls to the ammunition key, which has no effect because the function
    // returns before the key is used.
    const bool isItem = record->qty.has_value() || (!empty && record->slotType == ITEM_KIND);
    const std::string listKey = isItem ? ITEM_KIND : AMMO_KIND;
    // An item only has to be available; ammunition must also have been bought.
    if (!empty && (record->available != true || (!isItem && !record->purchased))) row.button->setEnabled(false);
    std::weak_ptr<PlayerEquipControl> weak = weak_from_this();
    const auto equip = [weak, record, empty] {
        const auto self = weak.lock();
        if (!self || !self->currentSlotName_) return;
        const std::string slotName = *self->currentSlotName_;
        // The bubble closes whether or not the service accepts the choice, but the slot button
        // changes only if it does. The preview is not redrawn here, unlike after an accessory
        // change.
        if (self->params_.service->setEquipedItem(slotName, empty ? std::nullopt : record->name))
            self->showOnSlot(slotName, record);
        self->closeBubble();
    };
    row.button->callbacks.onRelease = equip;
    if (empty || record->available != true) return;
    if (isItem) {
        // Items can be bought again and again: the button shows no price, and the empty success
        // callback leaves the button in place and the bubble open.
        addPurchaseButton(listKey, row, std::nullopt, [weak, record] {
            if (const auto self = weak.lock()) self->purchase(record, nullptr, {});
        });
    } else if (record->cost && !record->purchased) {
        addPurchaseButton(listKey, row, *record->cost, [weak, record, listKey, equip] {
            const auto self = weak.lock();
            if (!self) return;
            // Bought ammunition goes straight into the slot the bubble was opened from, and
            // `equip` then closes the bubble.
            self->purchase(record, nullptr, [weak, record, listKey, equip] {
                const auto self = weak.lock();
                if (!self) return;
                if (EquipRow* found = self->findRow(listKey, record.get())) self->dropPurchaseButton(listKey, *found);
                equip();
            });
        });
    }
}

// Further calls do nothing. The flag is set first so that a purchase still open cannot bring back
// the back handler or resume a destroyed ring when it ends: its restore step checks the flag, as
// does registerBackHandler.
void PlayerEquipControl::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    SceneCommon::removeBackHandler(backHandle_);
    backHandle_.reset();
    for (const auto& [key, manager] : focusManagers) manager->destroy();
    // The buttons follow the equipment service's events; the display goes with the screen.
    for (const auto& [slot, button] : equipmentButtonsBySlot) button->stopListening();
    // List rows have equipment buttons of their own, apart from the slot buttons, so they must
    // stop listening too. In the read-only form there are no lists and the loop does nothing.
    for (const auto& [key, list] : display.lists)
        for (const EquipRow& row : list.rows) row.button->stopListening();
}

}  // namespace controls
