/*
 * Checks the purchase flow from the price button through the confirmation dialog to the list of
 * packs. A confirmation compares the price with the gem counter when it is created: with enough
 * gems, okay buys and ends through onPurchase, otherwise the dialog is a notice that ends through
 * onCancel. The pack list opens such a confirmation for the chosen pack, steps aside while it is
 * up, and then either ends with it or comes back. The callbacks append to one shared list, calls,
 * so comparing the whole list proves which way a flow ended and that it ended once.
 */
#include <gtest/gtest.h>

#include "equip_control_test_fixture.h"
#include "scripts/components/assertion.h"
#include "scripts/controls/equipment_button.h"
#include "scripts/controls/purchase_button.h"
#include "scripts/controls/purchase_confirmation.h"
#include "scripts/controls/purchase_items.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/text.h"

namespace controls {
namespace {

using services::InventoryService::get;

class PurchaseTest : public controls_test::EquipScreenTest {
public:
    PurchaseTest() { loadService(); }

    // Gives a complete set of parameters for buying equipment; tests add only a quantity where
    // they need one. The callbacks hold the fixture, and the service is passed as a bare pointer,
    // so a dialog must not be used after the test has ended.
    PurchaseConfirmationParams confirmation(engine::EquipmentPtr equipment, GemCounterPtr counter) {
        PurchaseConfirmationParams p;
        p.equipment = std::move(equipment);
        p.gemCounter = std::move(counter);
        p.service = service.get();
        p.onPurchase = [this] { calls.push_back("purchase"); };
        p.onCancel = [this] { calls.push_back("cancel"); };
        return p;
    }
    static std::string textOf(const DialogPtr& dialog) {
        // getChild counts from 1, so the number of children picks the last one. This relies on the
        // message being the last child added to the dialog's content and on it being a Text.
        const auto* child = dialog->getContentLayout()->getChild(dialog->getContentLayout()->nbrOfChildren());
        return std::dynamic_pointer_cast<components::Text>(child->component)->getText();
    }

    std::vector<std::string> calls;
};

TEST_F(PurchaseTest, PurchaseButtonShowsThePriceOrAPlusAndFitsItsText) {
    const auto priced = PurchaseButton::create({.cost = 2500});
    EXPECT_EQ(priced->label->getText(), "2,500");
    // Leaving out the cost is what selects the plus, and with it the larger font size checked
    // below.
    const auto plus = PurchaseButton::create({});
    EXPECT_EQ(plus->label->getText(), "+");
    // The plus alone is drawn large; the button still fits it with room for the gem.
    EXPECT_DOUBLE_EQ(plus->getWidth(),
                     utils::TextUtil::getWidth("+", PurchaseButtonConstants::PLUS_SIZE, utils::Fonts::defaultFont) + 47.5);
    EXPECT_EQ(plus->labelParams->fontSize, PurchaseButtonConstants::PLUS_SIZE);
    EXPECT_EQ(priced->labelParams->fontSize, PurchaseButtonConstants::TEXT_SIZE);
    EXPECT_DOUBLE_EQ(plus->getHeight(), 35);
    // Dark on the cream frame.
    for (const auto& button : {priced, plus}) EXPECT_EQ(std::get<components::ColorList>(*button->labelParams->color), EQUIPMENT_LABEL_COLOR);
}

TEST_F(PurchaseTest, ConfirmationAssertsItsParametersInOrder) {
    // Takes a pointer so that missing parameters can be passed as null. ADD_FAILURE is reached
    // only if create returns without throwing, so a missing assertion can't go unnoticed.
    const auto expectAssert = [](const PurchaseConfirmationParams* p, const char* message) {
        try {
            PurchaseConfirmation::create(p);
            ADD_FAILURE() << "no assertion: " << message;
        } catch (const components::AssertionError& e) {
            EXPECT_STREQ(e.what(), message);
        }
    };
    expectAssert(nullptr, "There were no params passed to PurchaseConfirmation:new().");
    PurchaseConfirmationParams p;
    expectAssert(&p, "There was no gemCounter passed to PurchaseConfirmation:new().");
    // Each step fills in just the field that the last message asked for, so the next check in the
    // order is the one that fails.
    p.gemCounter = gems(10);
    expectAssert(&p, "There was no equipment or slot passed to PurchaseConfirmation:new().");
}

TEST_F(PurchaseTest, EnoughGemsBuysOnOkayAndHandsBackThroughOnPurchase) {
    const auto counter = gems(5000);  // exactly the price
    const auto hat = service->getEquipment("cowboy_hat");
    const auto dialog = PurchaseConfirmation::create(confirmation(hat, counter));
    EXPECT_EQ(textOf(dialog), "Accessory: buy Cowboy Hat for 5,000 gems?");
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);
    tapKey("enter");  // okay has the focus
    EXPECT_EQ(calls, std::vector<std::string>{"purchase"});
    EXPECT_TRUE(hat->purchased);
    EXPECT_EQ(counter->getGemCount(), 0);
    // The inventory's stored gems must follow the counter: 5,000 - 5,000 leaves 0 in both.
    EXPECT_EQ(get("gem"), 0);
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
}

TEST_F(PurchaseTest, BackCancelsWithoutBuying) {
    const auto counter = gems(9000);
    const auto hat = service->getEquipment("cowboy_hat");
    PurchaseConfirmation::create(confirmation(hat, counter));
    tapKey("deleteBack");
    // The first press closed the dialog and removed its handler, so the second must not report
    // another cancel.
    tapKey("deleteBack");
    EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(hat->purchased);
    EXPECT_EQ(counter->getGemCount(), 9000);
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
}

// With too few gems nothing is bought, the player is told so, and the flow still ends through
// onCancel: every caller gets its input back.
TEST_F(PurchaseTest, TooFewGemsTellsThePlayerAndEndsThroughCancel) {
    // The notice can be left by its button or by back, and both have to end the same way. Nothing
    // is bought in the first pass, so the second starts with the hat still for sale.
    for (const char* key : {"enter", "deleteBack"}) {
        SCOPED_TRACE(key);
        calls.clear();
        // One gem short of the price, the closest case that must be refused.
        const auto counter = gems(4999);
        const auto hat = service->getEquipment("cowboy_hat");
        const auto dialog = PurchaseConfirmation::create(confirmation(hat, counter));
        EXPECT_EQ(textOf(dialog), "This costs 5,000 gems and you have 4,999. Collect more gems in the levels!");
        // With nothing to decide there is only the okay button, while its press still counts as a
        // cancel.
        EXPECT_EQ(dialog->buttons.size(), 1u);
        tapKey(key);
        EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
        EXPECT_FALSE(hat->purchased);
        EXPECT_EQ(get("gem"), 4999);
        EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
    }
}

TEST_F(PurchaseTest, MessagesForQuantitiesAndSlots) {
    const auto counter = gems(100000);
    const auto apples = service->getEquipment("healing_apples");
    auto one = confirmation(apples, counter);
    // The quantity decides between singular and plural: 1 gives "Apple", 10 gives "Apples". The
    // price is passed in by the caller and is not looked up from the pack.
    one.qty = 1;
    EXPECT_EQ(PurchaseConfirmation::message(one, 300), "Buy 1 Healing Apple for 300 gems?");
    auto ten = confirmation(apples, counter);
    ten.qty = 10;
    EXPECT_EQ(PurchaseConfirmation::message(ten, 2500), "Buy 10 Healing Apples for 2,500 gems?");
    // A slot needs neither equipment nor a counter for its message, so only that field is set.
    PurchaseConfirmationParams slot;
    slot.slot = service->getSlot("item2");
    EXPECT_EQ(PurchaseConfirmation::message(slot, 2500), "Buy one more item slot for 2,500 gems?");
}

// Adds the list of packs to the purchase fixture. Its callbacks write "list purchase" and "list
// cancel", so an entry in calls is known to come from the list and not from a confirmation.
class PackListTest : public PurchaseTest {
public:
    PurchaseItemsPtr open(GemCounterPtr counter) {
        return PurchaseItems::create({.equipment = service->getEquipment("healing_apples"),
                                      .gemCounter = std::move(counter),
                                      .service = service.get(),
                                      .onPurchase = [this] { calls.push_back("list purchase"); },
                                      .onCancel = [this] { calls.push_back("list cancel"); }});
    }
};

TEST_F(PackListTest, OneRowPerPackWithItsPrice) {
    // Without a single gem the packs are still listed with their prices; whether one can be paid
    // for matters only once it is pressed.
    const auto list = open(gems(0));
    std::vector<std::string> prices;
    for (const auto& b : list->display.packButtons) prices.push_back(b->label->getText());
    EXPECT_EQ(prices, (std::vector<std::string>{"300", "2,500", "6,000"}));
    // No key closes the list in this test, so it is ended by hand.
    list->cancel();
}

TEST_F(PackListTest, EnoughGemsBuysThePackAndEndsTheListOnce) {
    const auto counter = gems(3000);
    const auto apples = service->getEquipment("healing_apples");
    // The quantity may be unset before the first purchase, which counts as 0 here.
    const int before = apples->qty.value_or(0);
    const auto list = open(counter);
    tapKey("down");   // the pack of 10
    tapKey("enter");  // opens its confirmation
    // While the confirmation is up, the list is hidden and has given up its back handle, so the
    // one live handler below belongs to the confirmation.
    EXPECT_FALSE(list->display.layer->isVisible());
    EXPECT_EQ(list->backHandle, nullptr);
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);
    tapKey("enter");  // okay
    EXPECT_EQ(calls, std::vector<std::string>{"list purchase"});
    EXPECT_EQ(*apples->qty, before + 10);
    // The pack of 10 costs 2,500: 3,000 - 2,500 = 500.
    EXPECT_EQ(counter->getGemCount(), 500);
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
}

TEST_F(PackListTest, TooFewGemsBringsTheListBackAsItWas) {
    const auto counter = gems(1000);
    const auto list = open(counter);
    tapKey("down");
    tapKey("down");   // the pack of 25
    tapKey("enter");  // the notice
    tapKey("enter");  // its okay: the cancel path
    // The confirmation's cancel stays inside the list: it brings the list back and must not reach
    // the list's own onCancel.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(list->display.layer->isVisible());
    EXPECT_NE(list->backHandle, nullptr);
    EXPECT_FALSE(list->focusManager->isSuspended());
    // Focus counts from 1 and is still on the third row, the pack for 6,000 that 1,000 gems could
    // not pay.
    EXPECT_EQ(list->focusManager->focusIndex(), 3u);
    EXPECT_EQ(counter->getGemCount(), 1000);
    tapKey("deleteBack");
    // A second back finds no handler, so the cancel is reported only once.
    tapKey("deleteBack");
    EXPECT_EQ(calls, std::vector<std::string>{"list cancel"});
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
}

}  // namespace
}  // namespace controls
