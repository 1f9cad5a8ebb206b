/*
 * Runs a single purchase dialog from the opening checks to one closing callback. A shared Flow
 * object carries a copy of the parameters, the back handler and the dialog, and okay, cancel and
 * the back key all lead into its end(), which lets only the first of them through. The price is
 * worked out once and decides between a question with two buttons and a notice with one. The
 * purchase itself is made only from confirm(), after the handler and dialog are gone.
 */
#include "scripts/controls/purchase_confirmation.h"

#include <algorithm>
#include <cctype>

#include "scripts/components/assertion.h"
#include "scripts/components/text.h"
#include "scripts/scenes/common.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/string.h"

namespace controls::PurchaseConfirmation {

namespace {

namespace Strings = services::StringsService;

std::string upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can give for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The text of `name` in a group of the strings document ("equipmentNames", "words", ...).
std::string textIn(std::string_view group, std::string_view name) {
    return Strings::getString(std::string(group) + "." + std::string(name));
}

// An explicit cost wins, then the equipment's own, then the slot's, and a record without a cost
// counts as 0. The quantity does not scale the result, so a cost given along with qty has to be
// the price of the whole lot. The slot is dereferenced unchecked, which relies on create() having
// required one of the two.
double costOf(const PurchaseConfirmationParams& p) {
    if (p.cost) return *p.cost;
    if (p.equipment) return p.equipment->getCost().value_or(0);
    return p.slot->cost.value_or(0);
}

// One confirmation from start to end. The back handler holds the flow; the dialog's buttons see
// it weakly, so the flow goes once its handler is removed.
struct Flow : std::enable_shared_from_this<Flow> {
    PurchaseConfirmationParams params;
    SceneCommon::BackHandlePtr backHandle;
    DialogPtr dialog;
    bool ended = false;

    // Exactly once: the handler and the dialog go before the caller's callback runs.
    bool end() {
        // A second press or a back key after the first ending stops here, so neither a second
        // purchase nor a second callback can follow.
        if (ended) return false;
        ended = true;
        // The back handler owns a strong reference to this flow, and removing it may drop the last
        // one. This local reference keeps the members valid for the remaining steps of end().
        const auto self = shared_from_this();
        SceneCommon::removeBackHandler(backHandle);
        backHandle.reset();
        // The dialog may still be null, since create() registers the back handler before it builds
        // the dialog.
        if (dialog) dialog->remove();
        dialog.reset();
        return true;
    }
    void cancel() {
        if (!end()) return;
        if (params.onCancel) params.onCancel();
    }
    void confirm() {
        if (!end()) return;
        const PurchaseConfirmationParams& p = params;
        if (p.equipment) {
            // The cost goes on as the caller gave it, unset included, not as the figure shown in
            // the dialog. The gem counter is passed as a raw pointer, kept alive during the call
            // by the shared pointer in params.
            p.service->purchaseEquipment(
                {.equipmentName = p.equipment->getName(), .cost = p.cost, .qty = p.qty, .gemCounter = p.gemCounter.get()});
        } else {
            p.service->purchaseSlot({.slotName = p.slot->getName(), .gemCounter = p.gemCounter.get()});
        }
        if (p.onPurchase) p.onPurchase();
    }
};

void addMessage(const DialogPtr& dialog, const std::string& text, double width) {
    components::TextParams t;
    t.text = text;
    t.color = components::ColorList{0, 0, 0};
    t.fontSize = 12;
    t.font = std::string(utils::Fonts::defaultFont);
    t.align = "center";
    t.width = width - 2 * MESSAGE_MARGIN;
    t.height = HEIGHT * 0.75;
    t.left = MESSAGE_MARGIN;
    t.top = MESSAGE_MARGIN;
    t.parent = dialog->getContentLayout();
    components::Text::create(t);
}

}  // namespace

// With a quantity the item's name is chosen by number: 1 reads "equipmentNames" and 3 reads
// "pluralEquipmentNames". Without one, the sentence names the capitalised slot type along with the
// item.
std::string message(const PurchaseConfirmationParams& p, double cost) {
    const std::string costText = formatNumber(cost);
    if (p.equipment) {
        const std::string& name = p.equipment->getName();
        if (p.qty) {
            const char* group = *p.qty > 1 ? "pluralEquipmentNames" : "equipmentNames";
            return Strings::getFormatted("formatted.purchaseEquipmentQuantity", *p.qty, textIn(group, name), costText);
        }
        return Strings::getFormatted("formatted.purchaseEquipment",
                                     utils::initcap(textIn("words", p.equipment->slotType.value_or(""))),
                                     textIn("equipmentNames", name), costText);
    }
    return Strings::getFormatted("formatted.purchaseSlot", textIn("equipmentSlotTypeName", p.slot->getType()),
                                 costText);
}

DialogPtr create(const PurchaseConfirmationParams* params) {
    // All four checks come before anything is registered or drawn, so a failed one leaves no back
    // handler or dialog behind.
    components::require(params != nullptr, "There were no params passed to PurchaseConfirmation:new().");
    components::require(params->gemCounter != nullptr, "There was no gemCounter passed to PurchaseConfirmation:new().");
    components::require(params->equipment || params->slot,
                        "There was no equipment or slot passed to PurchaseConfirmation:new().");
    components::require(params->service != nullptr, "There was no equipment service passed to PurchaseConfirmation:new().");

    auto flow = std::make_shared<Flow>();
    flow->params = *params;
    // Dropping the slot leaves a single subject in the copy when both were given.
    if (flow->params.equipment) flow->params.slot.reset();
    const double cost = costOf(flow->params);
    const double have = flow->params.gemCounter->getGemCount();
    // An exact match is enough: 50 gems buy an item costing 50, while 49 lead to the notice.
    const bool affordable = have >= cost;
    const double width = utils::Screen::width() * WIDTH_SHARE;

    flow->backHandle = SceneCommon::addBackHandler([flow] {
        flow->cancel();
        return true;
    });
    std::weak_ptr<Flow> weak = flow;
    const auto onCancel = [weak] {
        // The locked pointer holds the flow for the whole call, so params is still there for the
        // callback that runs after end().
        if (const auto f = weak.lock()) f->cancel();
    };

    DialogParams d;
    d.width = width;
    d.height = HEIGHT;
    d.parent = params->parent;
    if (affordable) {
        d.title = upper(Strings::getString("titles.confirmPurchase"));
        d.buttons = {{.caption = Strings::getString("buttons.cancel"), .click = onCancel},
                     {.caption = Strings::getString("buttons.okay"),
                      .click = [weak] {
                          if (const auto f = weak.lock()) f->confirm();
                      },
                      .focused = true}};
    } else {
        // Nothing can be bought: the notice says how many gems are missing and ends as a cancel.
        d.title = upper(Strings::getString("titles.notEnoughGems"));
        d.buttons = {{.caption = Strings::getString("buttons.okay"), .click = onCancel, .focused = true}};
    }
    flow->dialog = Dialog::create(d);
    addMessage(flow->dialog,
               affordable ? message(flow->params, cost)
                          : Strings::getFormatted("formatted.notEnoughGems", formatNumber(cost), formatNumber(have)),
               width);
    return flow->dialog;
}

}  // namespace controls::PurchaseConfirmation
