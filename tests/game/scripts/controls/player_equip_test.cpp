/*
 * Drives the equipment screen by key presses and checks which focus ring has the input, what the
 * service records as equipped or bought, and what the screen then shows. A test first calls make,
 * which builds the control on the fixture's service and a counter with the given gems. It then
 * reaches a button with focusAndPress, and liveRing tells where the input went. Opening a list, a
 * purchase or a notice moves the input away from the ring that had it, and closing it has to bring
 * the input back, so tests check the ring and the number of live back handlers after such steps.
 */
#include "scripts/controls/player_equip.h"

#include <gtest/gtest.h>

#include "equip_control_test_fixture.h"

namespace controls {
namespace {

using namespace PlayerEquipConstants;

class PlayerEquipTest : public controls_test::EquipScreenTest {
public:
    PlayerEquipTest() { loadService(); }
    // This body runs before the base fixture is torn down, so the control is destroyed while the
    // service it points to still exists. A test that has already destroyed the control must reset
    // the pointer, or destroy would run a second time here.
    ~PlayerEquipTest() override {
        if (control) control->destroy();
    }

    void make(double gemCount, bool disabled = false) {
        counter = gems(gemCount);
        // The control gets a bare pointer to the service, which stays owned by the fixture. The
        // back handle only counts its calls, so plays tells whether back reached the screen itself
        // or was used up by an open list.
        control = PlayerEquipControl::create({.gemCounter = counter,
                                              .service = service.get(),
                                              .disabled = disabled,
                                              .defaultBackHandle = [this] { ++plays; }});
    }
    // The live ring: its key, and that it alone listens.
    std::string liveRing() const {
        std::string live;
        // Two listening rings would give a joined text such as "a,b", so comparing with a single
        // key also proves that no other ring is live. An empty result means that every ring is
        // suspended.
        for (const auto& [key, ring] : control->focusManagers)
            if (!ring->isSuspended()) live += (live.empty() ? "" : ",") + key;
        return live;
    }
    void focusAndPress(const Button& target) {
        // Forty presses go well past the default ring's 12 entries, and the limit ends the loop
        // when the target is not in the live ring. The assertion below then leaves only this
        // helper, and the calling test runs on.
        for (int i = 0; i < 40 && !target.display.highlight->isVisible(); ++i) tapKey("down");
        ASSERT_TRUE(target.display.highlight->isVisible());
        tapKey("enter");
    }
    // The reference points into the control's own rows, so look the row up again after a step that
    // may change the list. The entry for "none" has no name and can't be found this way.
    EquipRow& row(const std::string& list, const std::string& name) {
        for (EquipRow& r : control->display.lists.at(list).rows)
            if (r.record->name == name) return r;
        throw std::runtime_error("no row " + name);
    }

    GemCounterPtr counter;
    PlayerEquipControlPtr control;
    int plays = 0;
};

TEST_F(PlayerEquipTest, EightRingsOneListeningAndTheDefaultBackAction) {
    make(0);
    // The default ring and one for each of the seven lists: head, face, chest, legs, feet,
    // ammunition and items.
    EXPECT_EQ(control->focusManagers.size(), 8u);
    EXPECT_EQ(liveRing(), DEFAULT_RING);
    EXPECT_EQ(control->focusManagers.at(DEFAULT_RING)->size(), 12u);
    tapKey("deleteBack");
    EXPECT_EQ(plays, 1);
}

TEST_F(PlayerEquipTest, FocusMovesBetweenRingsAsListsOpenAndClose) {
    make(0);
    // Accessory slot: its panel's ring, back closes the panel.
    focusAndPress(*control->equipmentButtonsBySlot.at("head"));
    EXPECT_EQ(liveRing(), "head");
    EXPECT_FALSE(control->display.slotLayer->isVisible());
    tapKey("deleteBack");
    EXPECT_EQ(liveRing(), DEFAULT_RING);
    // Back was used up by the panel, so the screen's own back action has not run.
    EXPECT_EQ(plays, 0);
    // The input returns to the default ring at once, but the slot layer is checked only after the
    // harness has been stepped on.
    h.step(20);
    EXPECT_TRUE(control->display.slotLayer->isVisible());
    // Item slot: the item ring, and the focus stays where it was left in the default ring.
    focusAndPress(*control->equipmentButtonsBySlot.at("item1"));
    EXPECT_EQ(liveRing(), ITEM_KIND);
    EXPECT_EQ(control->currentSlotName(), "item1");
    tapKey("deleteBack");
    EXPECT_EQ(liveRing(), DEFAULT_RING);
    EXPECT_TRUE(control->equipmentButtonsBySlot.at("item1")->display.highlight->isVisible());
    // Ammunition: choosing an entry equips it and closes the bubble.
    focusAndPress(*control->equipmentButtonsBySlot.at("ammo2"));
    EXPECT_EQ(liveRing(), AMMO_KIND);
    focusAndPress(*row(AMMO_KIND, "oink").button);
    EXPECT_EQ(liveRing(), DEFAULT_RING);
    EXPECT_EQ(service->getEquipedItem("ammo2")->name, "oink");
    EXPECT_EQ(control->equipmentButtonsBySlot.at("ammo2")->properties().equipment->name, "oink");
    // Only the screen's own back handler is left; one remaining from a closed panel or bubble
    // would make the count higher.
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);
}

TEST_F(PlayerEquipTest, BuyingAnAccessoryEquipsItAndRedrawsThePreview) {
    make(2000);
    focusAndPress(*control->equipmentButtonsBySlot.at("head"));
    // Counted before the purchase, because the hat must add exactly one layer to the preview.
    const std::size_t layers = control->display.playerComponents.size();
    focusAndPress(*row("head", "top_hat").purchaseButton);
    EXPECT_EQ(liveRing(), "");  // the purchase holds the input
    tapKey("enter");
    EXPECT_EQ(liveRing(), "head");
    // The hat costs 1,500 gems: 2,000 - 1,500 = 500.
    EXPECT_EQ(counter->getGemCount(), 500);
    EXPECT_EQ(service->getEquipedItem("head")->name, "top_hat");
    EXPECT_EQ(control->display.playerComponents.size(), layers + 1);
    // Once bought, the row has no purchase button any more, and its own button can be pressed to
    // equip the hat.
    EXPECT_EQ(row("head", "top_hat").purchaseButton, nullptr);
    EXPECT_TRUE(row("head", "top_hat").button->isEnabled());
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);
}

TEST_F(PlayerEquipTest, TooFewGemsForASlotGivesTheInputBack) {
    make(100);
    const auto& ammo4 = control->equipmentButtonsBySlot.at("ammo4");
    focusAndPress(*ammo4);
    EXPECT_EQ(liveRing(), "");
    tapKey("enter");  // the notice's okay
    EXPECT_EQ(liveRing(), DEFAULT_RING);
    EXPECT_FALSE(service->getSlot("ammo4")->purchased);
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 1u);
    // Back reaches the screen's own action again, which shows that the notice returned the back
    // handling as well as the ring.
    tapKey("deleteBack");
    EXPECT_EQ(plays, 1);
}

TEST_F(PlayerEquipTest, ASlotBoughtLosesLockAndPriceAndOpensItsList) {
    // Exactly the price on the label, so this also covers the limit where the gems just suffice.
    make(5000);
    const auto& ammo4 = control->equipmentButtonsBySlot.at("ammo4");
    EXPECT_EQ(ammo4->label->getText(), "5,000");
    focusAndPress(*ammo4);
    tapKey("enter");
    EXPECT_TRUE(service->getSlot("ammo4")->purchased);
    EXPECT_EQ(ammo4->label->getText(), "");
    EXPECT_TRUE(ammo4->isEnabled());
    tapKey("enter");  // the focus stayed on ammo4
    EXPECT_EQ(liveRing(), AMMO_KIND);
    EXPECT_EQ(control->currentSlotName(), "ammo4");
}

// The pointer's rectangle is half as big again as its triangle, so its edges stand 3.75 beyond
// the triangle's; the edge facing the slot lies 2.25 outside the bubble.
TEST_F(PlayerEquipTest, TheBubblePointerTouchesTheBubbleBesideThePressedSlot) {
    make(5000);
    // Button and bubble sit in different layouts, so the centre goes from the button's coordinates
    // to content coordinates and from there into the bubble's, where the pointer's position can be
    // compared with it.
    const auto centreInBubble = [this](const char* slotName) {
        const auto& button = *control->equipmentButtonsBySlot.at(slotName);
        const platform::Point centre = button.getLayout()->display.primaryObject->localToContent(
            {button.getWidth() / 2, button.getHeight() / 2});
        return control->display.bubble->display.primaryObject->contentToLocal(centre);
    };
    const auto& pointer = *control->display.pointer;
    EXPECT_DOUBLE_EQ(pointer.getWidth(), POINTER_SIZE * 1.5);

    focusAndPress(*control->equipmentButtonsBySlot.at("ammo3"));
    ASSERT_EQ(control->currentSlotName(), "ammo3");
    // For an ammunition slot the pointer stands on the bubble's left edge and follows the slot's
    // y. For an item slot, further down, it stands on the bottom edge and follows the slot's x.
    EXPECT_DOUBLE_EQ(pointer.getLeft(), -2.25);
    EXPECT_DOUBLE_EQ(pointer.getY(), centreInBubble("ammo3").y);
    tapKey("deleteBack");

    const auto& item2 = control->equipmentButtonsBySlot.at("item2");
    focusAndPress(*item2);
    tapKey("enter");  // buys the slot
    tapKey("enter");  // the focus stayed on item2
    ASSERT_EQ(control->currentSlotName(), "item2");
    EXPECT_DOUBLE_EQ(pointer.getBottom(), control->display.bubble->getHeight() + 2.25);
    EXPECT_DOUBLE_EQ(pointer.getX(), centreInBubble("item2").x);
}

TEST_F(PlayerEquipTest, TheReadOnlyFormListensToNothing) {
    // With this many gems, a disabled button can't be explained by a price that is too high.
    make(100000, true);
    EXPECT_EQ(control->focusManagers.size(), 1u);
    EXPECT_EQ(liveRing(), "");
    for (const auto& [name, button] : control->equipmentButtonsBySlot) {
        EXPECT_FALSE(button->isEnabled()) << name;
        // A comma would come from a price such as the "5,000" on ammo4, so its absence shows that
        // prices are left out.
        EXPECT_EQ(button->label->getText().find(','), std::string::npos) << name;
    }
}

TEST_F(PlayerEquipTest, ListsBeginWithNoneWhereTheSlotMayBeEmpty) {
    make(0);
    for (const char* list : {"head", "chest", AMMO_KIND, ITEM_KIND})
        EXPECT_FALSE(control->display.lists.at(list).rows.front().record->name.has_value()) << list;
    // These slots can't be empty, so their lists start directly with a named entry.
    for (const char* list : {"face", "legs", "feet"})
        EXPECT_TRUE(control->display.lists.at(list).rows.front().record->name.has_value()) << list;
}

TEST_F(PlayerEquipTest, DestroyEndsEveryRingTheBackHandlerAndTheButtonsListening) {
    make(0);
    control->destroy();
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), 0u);
    for (const auto& [key, ring] : control->focusManagers) EXPECT_EQ(ring->size(), 0u) << key;
    for (const auto& [slot, button] : control->equipmentButtonsBySlot) EXPECT_FALSE(button->isListening()) << slot;
    for (const auto& [key, list] : control->display.lists)
        for (const EquipRow& r : list.rows) EXPECT_FALSE(r.button->isListening()) << key;
    // Keeps the fixture's destructor from destroying the control again.
    control.reset();
}

}  // namespace
}  // namespace controls
