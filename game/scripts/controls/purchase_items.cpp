/*
 * Shows a panel over the whole screen with a row for each quantity pack and a cancel button below
 * them. Pressing a pack's button hides the list, gives up its back handler, suspends its focus
 * ring and opens a confirmation. If that confirmation is cancelled, or was only the notice about
 * missing gems, the list takes all three back; if it ends in a purchase, the list is torn down and
 * the caller told. The object owns itself through self_ until remove(), and its callbacks hold it
 * weakly.
 */
#include "scripts/controls/purchase_items.h"

#include "scripts/components/assertion.h"
#include "scripts/components/image.h"
#include "scripts/components/line.h"
#include "scripts/components/text.h"
#include "scripts/controls/purchase_confirmation.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/format.h"
#include "scripts/utils/screen.h"

namespace controls {

namespace {

using namespace PurchaseItemsConstants;
namespace Strings = services::StringsService;

// Applies to the screen's width and height alike: a 1000 by 600 screen gets a 750 by 450 panel.
constexpr double PANEL_SHARE = 0.75;

std::string displayName(const engine::Equipment& item) {
    return item.getDisplayName([](std::string_view id) { return Strings::getString(id); });
}

}  // namespace

std::shared_ptr<PurchaseItems> PurchaseItems::create(const PurchaseItemsParams* params) {
    components::require(params != nullptr, "There were no params passed to PurchaseItems:new().");
    components::require(params->equipment != nullptr, "There was no equipment passed to PurchaseItems:new().");
    components::require(params->equipment->costs.has_value(),
                        "There was no costs table on the equipment passed to PurchaseItems:new().");
    // Building is a separate step from construction because build() and its helpers call
    // weak_from_this(), which yields a usable pointer only once a shared_ptr owns the object.
    std::shared_ptr<PurchaseItems> list(new PurchaseItems(*params));
    // This deliberate self-reference lets the caller discard the returned pointer. Only remove()
    // breaks it, so each way of ending the list has to pass through there.
    list->self_ = list;
    list->build();
    return list;
}

void PurchaseItems::build() {
    focusManager = FocusManager::create();

    // The layer covers the screen, wherever the parent is.
    platform::Point topLeft{utils::Screen::left(), utils::Screen::top()};
    // A child is placed in its parent's coordinates, so the screen's corner is converted first.
    // Under an unscaled parent at (100, 50), a screen corner of (0, 0) becomes (-100, -50), which
    // puts the layer back over the corner.
    if (params_.parent) topLeft = params_.parent->display.primaryObject->contentToLocal(topLeft);
    components::LayoutParams layer;
    layer.parent = params_.parent;
    display.layer = components::AbsoluteLayout::create(layer);
    display.layer->setLeft(topLeft.x);
    display.layer->setTop(topLeft.y);
    const double width = utils::Screen::width(), height = utils::Screen::height();

    components::RectangleParams blocker;
    blocker.width = width;
    blocker.height = height;
    blocker.left = 0.0;
    blocker.top = 0.0;
    blocker.color = components::ColorList{0, 0, 0, 100};
    blocker.touchableWhenInvisible = true;
    // Reporting each touch as handled keeps it from reaching the controls beneath the list; a tap
    // outside the panel does not close it.
    blocker.onTouch = [](const platform::TouchEvent&) { return true; };
    blocker.parent = display.layer;
    display.touchBlocker = components::Rectangle::create(blocker);

    const double panelWidth = width * PANEL_SHARE, panelHeight = height * PANEL_SHARE;
    components::RectangleParams panel;
    panel.width = panelWidth;
    panel.height = panelHeight;
    panel.x = width / 2;
    panel.y = height / 2;
    panel.cornerRadius = 10.0;
    panel.color = components::ColorList{120, 120, 120, 225};
    panel.strokeColor = components::ColorList{0, 0, 0, 200};
    panel.strokeWidth = 1.0;
    panel.parent = display.layer;
    display.panel = components::Rectangle::create(panel);
    // The panel was placed by its centre, so its edges are read back for placing the contents.
    const double panelLeft = display.panel->getLeft(), panelTop = display.panel->getTop();

    holdBackHandler();
    std::weak_ptr<PurchaseItems> weak = weak_from_this();
    // Created before the scroll area, whose height is what this button leaves free.
    display.cancelButton = SceneCommon::renderCommonButton({.caption = Strings::getString("buttons.cancel"),
                                                            .listener =
                                                                [weak] {
                                                                    if (const auto self = weak.lock()) self->cancel();
                                                                },
                                                            .parent = display.layer,
                                                            .right = display.panel->getRight() - MARGIN,
                                                            .bottom = display.panel->getBottom() - MARGIN,
                                                            .isBack = true});

    components::ScrollLayoutParams scroll;
    scroll.left = panelLeft + MARGIN;
    scroll.top = panelTop + MARGIN;
    scroll.width = panelWidth - 2 * MARGIN;
    // The three margins lie above the list, between list and button, and below the button. A 450
    // high panel with a 40 high button leaves 450 - 40 - 15 = 395.
    scroll.height = panelHeight - display.cancelButton->getHeight() - 3 * MARGIN;
    scroll.scrollWidth = scroll.width;
    scroll.scrollHeight = scroll.height;
    scroll.horizontalScrollDisabled = true;
    scroll.backgroundColor = components::ColorList{255, 255, 255, 0};
    scroll.parent = display.layer;
    display.scroll = components::ScrollLayout::create(scroll);

    components::LinearLayoutParams list;
    list.parent = display.scroll;
    list.left = 0.0;
    list.top = 0.0;
    list.width = *scroll.width;
    display.list = components::LinearLayout::create(list);

    bool first = true;
    // The costs were checked for presence in create(). An empty set is accepted and leaves just
    // the cancel button.
    for (const engine::QuantityPack& pack : *params_.equipment->costs) {
        addRow(pack, first);
        first = false;
    }
    // Inserted after the rows so that cancel comes behind the pack buttons in the ring.
    focusManager->insert(FocusablePtr(display.cancelButton));
}

void PurchaseItems::addRow(const engine::QuantityPack& pack, bool first) {
    const double rowWidth = display.list->getWidth() - 2 * MARGIN;
    components::LayoutParams rowParams;
    rowParams.width = rowWidth;
    rowParams.height = ICON_SIZE;
    auto row = components::AbsoluteLayout::create(rowParams);
    setScrollParent(row);

    // The separator belongs to the top of the lower row, so the first row has none and three packs
    // get two lines.
    if (!first) {
        components::LineParams line;
        line.points = std::vector<double>{10, 0, rowWidth - 10, 0};
        line.strokeColor = components::ColorList{255, 255, 255, 128};
        line.strokeWidth = 1.0;
        line.x = 0.0;  // the points' origin at the row's corner
        line.y = 0.0;
        line.parent = row;
        components::Line::create(line);
    }

    const engine::ImageInfo info = params_.equipment->getImageInfo();
    components::ImageParams icon;
    icon.file = info.file;
    icon.width = ICON_SIZE;
    icon.height = ICON_SIZE;
    icon.left = MARGIN;
    icon.top = 0.0;
    icon.parent = row;
    auto image = components::Image::create(icon);
    if (info.color) image->setColor(components::ColorList{info.color->r, info.color->g, info.color->b});

    components::TextParams text;
    text.text = utils::formatText("%d x % s", pack.qty, displayName(*params_.equipment));
    text.color = components::ColorList{255, 255, 255};
    text.font = std::string(utils::Fonts::titleFont);
    text.fontSize = 18;
    text.shadowColor = components::ColorList{0, 0, 0};
    text.left = MARGIN + ICON_SIZE + MARGIN;
    text.y = ICON_SIZE / 2;
    text.parent = row;
    components::Text::create(text);

    std::weak_ptr<PurchaseItems> weak = weak_from_this();
    PurchaseButtonParams button;
    button.cost = pack.cost;
    button.button.parent = row;
    // The pack is captured by value, so the button does not depend on the equipment's table or on
    // the loop's reference.
    button.button.onRelease = [weak, pack] {
        if (const auto self = weak.lock()) self->buy(pack);
    };
    auto purchase = PurchaseButton::create(button);
    // The button's width follows its price, so it is placed by its right edge once built; the
    // buttons then line up on the right whatever their prices.
    purchase->setRight(rowWidth - MARGIN);
    purchase->setY(ICON_SIZE / 2);
    display.packButtons.push_back(purchase);
    focusManager->insert(FocusablePtr(purchase));

    display.list->insert(row);
}

// Stores the new handle over the old one, so a handler still held must be removed beforehand, as
// buy() does before its confirmation can call this again.
void PurchaseItems::holdBackHandler() {
    std::weak_ptr<PurchaseItems> weak = weak_from_this();
    backHandle = SceneCommon::addBackHandler([weak] {
        if (const auto self = weak.lock()) self->cancel();
        return true;
    });
}

void PurchaseItems::buy(const engine::QuantityPack& pack) {
    // The list steps back completely before the confirmation is created, since that registers a
    // back handler of its own. Left in place, the list's handler and ring would be live at the
    // same time as the dialog's.
    display.layer->setVisible(false);
    SceneCommon::removeBackHandler(backHandle);
    backHandle.reset();
    focusManager->suspend();
    std::weak_ptr<PurchaseItems> weak = weak_from_this();
    PurchaseConfirmationParams confirmation;
    confirmation.equipment = params_.equipment;
    confirmation.gemCounter = params_.gemCounter;
    confirmation.service = params_.service;
    confirmation.cost = pack.cost;
    confirmation.qty = pack.qty;
    // The dialog goes under the list's parent, not under the layer, which has just been hidden.
    confirmation.parent = params_.parent;
    confirmation.onCancel = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->focusManager->resume();
        self->display.layer->setVisible(true);
        self->holdBackHandler();
    };
    confirmation.onPurchase = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        // The back handler needs no removal here because buy() already gave it up. The local self
        // keeps the object alive past remove(), so that params_ can still be read for the
        // callback.
        self->focusManager->destroy();
        self->remove();
        if (self->params_.onPurchase) self->params_.onPurchase();
    };
    PurchaseConfirmation::create(confirmation);
}

void PurchaseItems::cancel() {
    // remove() resets self_, which may be the last owner. This copy keeps the object valid until
    // the caller's callback has returned.
    const auto keep = self_;
    SceneCommon::removeBackHandler(backHandle);
    backHandle.reset();
    focusManager->destroy();
    remove();
    if (params_.onCancel) params_.onCancel();
}

// Handles only the layer and the self-reference. The back handler and focus ring have to be ended
// first, as cancel() and the purchase callback do.
void PurchaseItems::remove() {
    if (display.layer) display.layer->remove();
    self_.reset();
}

}  // namespace controls
