/*
 * Checks what an equipment button shows and whether it accepts input for combinations of
 * equipment, slot and purchase permission. Pictures are checked by how many the button's image
 * list holds, so the expected numbers are sums of icon, lock, gem mark, frame and highlight. Later
 * tests buy and use things through the service and expect existing buttons to update themselves,
 * then to stop listening once they are gone.
 */
#include "scripts/controls/equipment_button.h"

#include <gtest/gtest.h>

#include "equip_control_test_fixture.h"
#include "scripts/utils/event_names.h"

namespace controls {
namespace {

class EquipmentButtonTest : public controls_test::EquipScreenTest {
public:
    // Runs after the base constructor has set up graphics and strings. The default progress counts
    // everything as played, so ammo4 can be bought.
    EquipmentButtonTest() { loadService(); }

};

// Builds a slot apart from the service's own, so a test can choose any state. Buying goes through
// the service by name and needs the slot from getSlot instead.
engine::SlotPtr slot(std::optional<bool> available, bool purchased, int cost = 5000) {
    engine::SlotFields f;
    f.name = "ammo4";
    f.slotType = "ammo";
    f.available = available;
    f.purchased = purchased;
    f.cost = cost;
    return std::make_shared<engine::EquipmentSlot>(f);
}

// The defaulted comparison lets one expectation cover picture count, enabled state and label
// together.
struct Look {
    std::size_t pictures;
    bool enabled;
    std::string label;
    bool operator==(const Look&) const = default;
};

TEST_F(EquipmentButtonTest, StateTable) {
    const auto bacon = service->getEquipment("bacon");
    const auto apples = service->getEquipment("healing_apples");
    // The record is changed before the button is created, which shows that a quantity of 0 is
    // printed as "0" and not left blank.
    apples->qty = 0;
    const struct {
        const char* name;
        engine::EquipmentPtr equipment;
        engine::SlotPtr slot;
        bool canPurchase;
        // icon, lock, gem mark (two pictures), frame: how many pictures the list holds
        std::size_t pictures;
        bool enabled;
        std::string label;
    } cases[] = {
        {"equipment without slot", bacon, nullptr, false, 2, true, ""},
        {"item quantity 0", apples, nullptr, false, 2, true, "0"},
        {"bought slot", bacon, slot(true, true), true, 2, true, ""},
        {"locked slot", nullptr, slot(false, false), true, 1, false, ""},
        {"locked slot with icon", bacon, slot(false, false), true, 2, false, ""},
        {"slot for sale", nullptr, slot(true, false, 5000), true, 3, true, "5,000"},
        {"slot for sale at 500", nullptr, slot(true, false, 500), true, 3, true, "500"},
        {"slot not for sale", nullptr, slot(true, false), false, 1, false, ""},
        {"nothing at all", nullptr, nullptr, false, 1, true, ""},
        {"empty choice", std::make_shared<engine::Equipment>(engine::EquipmentFields{}), nullptr, false, 1, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EquipmentButtonParams p;
        p.equipment = c.equipment;
        p.slot = c.slot;
        p.canPurchase = c.canPurchase;
        // Switched off so that a record marked as new cannot add a picture to the count.
        p.highlight = false;
        const auto b = EquipmentButton::create(p);
        EXPECT_EQ((Look{b->display.images.size(), b->isEnabled(), b->label->getText()}),
                  (Look{c.pictures, c.enabled, c.label}));
        b->destroy();
    }
}

TEST_F(EquipmentButtonTest, HighlightFollowsTheNewMarkUnlessSetAndLeavesEnabledAlone) {
    const auto record = service->getEquipment("carrot");
    record->isNew = true;
    // With highlight unset the new mark decides, which gives 3 pictures; an explicit false
    // overrides the mark and leaves 2.
    const auto byRule = EquipmentButton::create({{.equipment = record}});
    EXPECT_EQ(byRule->display.images.size(), 3u);  // icon, frame, highlight
    const auto never = EquipmentButton::create({{.equipment = record, .highlight = false}});
    EXPECT_EQ(never->display.images.size(), 2u);
    const auto locked = EquipmentButton::create({{.slot = slot(false, false)}});
    // Highlighting adds a picture to the lock but must not make a locked button usable.
    locked->setHighlight(true);
    EXPECT_EQ(locked->display.images.size(), 2u);  // lock, highlight
    EXPECT_FALSE(locked->isEnabled());
}

TEST_F(EquipmentButtonTest, SetEquipmentWithNothingKeepsTheLabel) {
    const auto apples = service->getEquipment("healing_apples");
    apples->qty = 3;
    const auto b = EquipmentButton::create({{.equipment = apples}});
    // The icon goes, while the label keeps the quantity it showed before.
    b->setEquipment(nullptr);
    EXPECT_EQ(b->label->getText(), "3");
    EXPECT_EQ(b->display.images.size(), 1u);  // the frame only
}

// The label sits on the cream inside of the frame: dark, and never reaching over the wooden edge,
// whether it shows a short quantity or the longest price.
TEST_F(EquipmentButtonTest, PricesAndQuantitiesAreDarkAndStayInsideTheFrame) {
    const auto apples = service->getEquipment("healing_apples");
    const struct {
        const char* what;
        EquipmentButtonParams params;
        const char* label;
    } cases[] = {
        {"price", {{.slot = slot(true, false, 5000), .canPurchase = true, .highlight = false}}, "5,000"},
        {"long price", {{.slot = slot(true, false, 125000), .canPurchase = true, .highlight = false}}, "125,000"},
        {"short price", {{.slot = slot(true, false, 500), .canPurchase = true, .highlight = false}}, "500"},
        {"quantity", {{.equipment = apples, .highlight = false}}, nullptr},
    };
    for (const auto& c : cases) {
        const auto b = EquipmentButton::create(c.params);
        if (c.label) {
            EXPECT_EQ(b->label->getText(), c.label) << c.what;
        }
        EXPECT_FALSE(b->label->getText().empty()) << c.what;
        // The border is a fraction of the button's width, and the same value is used as the margin
        // for the bottom edge.
        const double edge = b->getWidth() * FRAME_BORDER;
        EXPECT_GE(b->label->getLeft(), edge) << c.what;
        EXPECT_LE(b->label->getRight(), b->getWidth() - edge + 0.5) << c.what;  // the side bearing
        // The text box reaches below the digits by their descent; the digits stay off the bottom edge.
        EXPECT_LE(b->label->getBottom(), b->getHeight() - edge + 3) << c.what;
        // Stops the test here if there is no colour, since the next line dereferences it.
        ASSERT_TRUE(b->labelParams && b->labelParams->color) << c.what;
        EXPECT_EQ(std::get<components::ColorList>(*b->labelParams->color), EQUIPMENT_LABEL_COLOR) << c.what;
        EXPECT_EQ(b->label->highlightColor(), EQUIPMENT_LABEL_HIGHLIGHT) << c.what;
        b->destroy();
    }
}

TEST_F(EquipmentButtonTest, BuyingTheSlotRemovesLockGemMarkAndPriceBeforeTheCallerEnablesIt) {
    const auto gemCounter = gems(10000);
    // Taken from the service so that the button and the purchase below work on the same slot.
    const auto ammo4 = service->getSlot("ammo4");
    ASSERT_TRUE(ammo4->available == true && !ammo4->purchased);
    const auto b = EquipmentButton::create({{.slot = ammo4, .canPurchase = true, .highlight = false}});
    EXPECT_EQ(b->label->getText(), "5,000");
    EXPECT_EQ(b->display.images.size(), 3u);
    // The 10000 gems cover the price of 5000. The button is not touched by the test: the gem mark
    // and price vanish because it hears of the purchase.
    service->purchaseSlot({.slotName = "ammo4", .gemCounter = gemCounter.get()});
    EXPECT_EQ(b->label->getText(), "");
    EXPECT_EQ(b->display.images.size(), 1u);  // the frame while disabled
}

TEST_F(EquipmentButtonTest, QuantitiesFollowTheServiceAndAButtonGoneStopsListening) {
    const auto apples = service->getEquipment("healing_apples");
    const auto b = EquipmentButton::create({{.equipment = apples}});
    const auto other = EquipmentButton::create({{.equipment = service->getEquipment("shield_mushroom")}});
    const std::string before = other->label->getText();
    // The temporary gem counter lives until the end of this statement, so the raw pointer is valid
    // throughout the call.
    service->purchaseEquipment({.equipmentName = "healing_apples", .qty = 10, .gemCounter = gems(10000).get()});
    EXPECT_EQ(b->label->getText(), std::to_string(*apples->qty));
    // A button for other equipment must ignore the change.
    EXPECT_EQ(other->label->getText(), before);
    // Removes only the layout, without destroy, and then changes the quantity once more; by then
    // the button must have stopped listening.
    b->getLayout()->remove();
    service->useItem("healing_apples");
    EXPECT_FALSE(b->isListening());
    EXPECT_TRUE(other->isListening());
    other->destroy();
    EXPECT_FALSE(other->isListening());
}

}  // namespace
}  // namespace controls
