// The ammunition button of the HUD: what init checks, the "ammoSwitched" announcements and the
// button's picture as the cycle is built, stepped (tap or nextAmmo), grown during a level and
// bypassed by chooseAmmo, and a second level's cycle that owes nothing to the first.
#include "scripts/controls/ammo.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/scripts/controls/equip_control_test_fixture.h"
#include "game/scripts/controls/touch_widget_fixture.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/utils/event_names.h"

namespace {

namespace Ammo = controls::AmmoControl;

// Each call makes a new Equipment, so two records with the same name are still different pointers.
// Tests that compare pointers must keep the one they passed in.
engine::EquipmentPtr record(const std::string& name) {
    engine::EquipmentFields fields;
    fields.name = name;
    fields.imageName = name;
    fields.slotType = "ammo";
    return std::make_shared<engine::Equipment>(std::move(fields));
}

// The fixture's listener is in place before a test calls init, so the announcements made during
// init are recorded too. The announced list is declared before the listener and therefore outlives
// it.
struct AmmoControlTest : controls_test::EquipScreenTest {
    std::shared_ptr<components::AbsoluteLayout> parent = components::AbsoluteLayout::create();
    std::vector<std::string> announced;
    platform::Subscription listener = utils::EventBus::shared().registerListener(
        utils::EventNames::AMMO_SWITCHED,
        [this](const utils::EventArgs& args) { announced.push_back(args.get<engine::EquipmentPtr>(0)->getName()); });
    engine::EquipmentPtr oink = record("oink"), bacon = record("bacon"), carrot = record("carrot");

    // The control lives in a namespace, not in an object of the test, so its state would carry
    // over into the next test. This body runs before the members are destroyed, while parent still
    // exists.
    ~AmmoControlTest() override { Ammo::destroy(); }

    void init(std::vector<engine::EquipmentPtr> ammo) {
        Ammo::init({.x = 200, .y = 150, .parent = parent, .ammoEntities = std::move(ammo)});
    }
    // Needs an earlier init, because the button is dereferenced unchecked. An empty result means
    // the button holds no equipment.
    std::string shown() {
        const engine::EquipmentPtr& onButton = Ammo::getButton()->properties().equipment;
        return onButton ? onButton->getName() : "";
    }
    // The middle is taken from the button's bounds on the stage, so the tap follows the button
    // wherever init put it. The frame stepped afterwards comes before the caller's checks.
    void tapButton() {
        const platform::Rect r = Ammo::getButton()->getLayout()->display.primaryObject->contentBounds();
        h.tap((r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2);
        h.step();
    }
};

// The first three cases spoil a later parameter along with the one reported, which proves the
// order: with y and parent both missing, the message is about y. The last case spoils nothing and
// expects no assertion.
TEST_F(AmmoControlTest, InitChecksItsParametersInOrder) {
    const Ammo::InitParams complete{.x = 1, .y = 2, .parent = parent, .ammoEntities = std::vector{oink}};
    const struct {
        std::function<void(Ammo::InitParams&)> spoil;
        const char* message;
    } cases[] = {
        {[](Ammo::InitParams& p) { p = {}; }, "The ammo control requires an x coordinate."},
        {[](Ammo::InitParams& p) { p.y.reset(); p.parent.reset(); }, "The ammo control requires a y coordinate."},
        {[](Ammo::InitParams& p) { p.parent.reset(); p.ammoEntities.reset(); }, "The ammo control must have a parent."},
        {[](Ammo::InitParams& p) { p.ammoEntities.reset(); }, "The ammo control must have ammoEntities passed in."},
        {[](Ammo::InitParams&) {}, ""},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps one case's resets out of the next.
        Ammo::InitParams params = complete;
        c.spoil(params);
        EXPECT_EQ(controls_test::assertionOf([&] { Ammo::init(params); }), c.message);
    }
}

TEST_F(AmmoControlTest, InitAnnouncesEachThenTheFirstAndStepsRoundTheCycle) {
    init({oink, bacon, carrot});
    // Three records give four announcements: one for each as it joins the cycle, then the first
    // again as it becomes the current one.
    EXPECT_EQ(announced, (std::vector<std::string>{"oink", "bacon", "carrot", "oink"}));
    EXPECT_EQ(shown(), "oink");
    EXPECT_EQ(Ammo::getCurrentAmmoEntity(), oink);

    // Y (nextAmmo) and a tap on the button do the same.
    const struct {
        std::function<void(AmmoControlTest&)> press;
        const char* expected;
    } steps[] = {{[](AmmoControlTest&) { Ammo::nextAmmo(); }, "bacon"},
                 {[](AmmoControlTest& t) { t.tapButton(); }, "carrot"},
                 {[](AmmoControlTest&) { Ammo::nextAmmo(); }, "oink"},
                 {[](AmmoControlTest& t) { t.tapButton(); }, "bacon"}};
    // Each step goes on from the one before, so the order of the rows matters. The third leaves
    // carrot, the last place, and wraps to oink.
    for (const auto& step : steps) {
        announced.clear();
        step.press(*this);
        EXPECT_EQ(announced, std::vector<std::string>{step.expected});
        EXPECT_EQ(shown(), step.expected);
        EXPECT_EQ(Ammo::getCurrentAmmoEntity()->getName(), step.expected);
    }
}

TEST_F(AmmoControlTest, TheButtonIsFortySquareAboutTheGivenCentreAndShowsAndHides) {
    init({oink});
    // With a size of 40 about (200, 150), the bounds run from 180 to 220 across and from 130 to
    // 170 down.
    const platform::Rect r = Ammo::getButton()->getLayout()->display.primaryObject->contentBounds();
    EXPECT_DOUBLE_EQ(r.width(), Ammo::CONTROL_SIZE);
    EXPECT_DOUBLE_EQ(r.height(), Ammo::CONTROL_SIZE);
    EXPECT_DOUBLE_EQ((r.xMin + r.xMax) / 2, 200);
    EXPECT_DOUBLE_EQ((r.yMin + r.yMax) / 2, 150);
    EXPECT_DOUBLE_EQ(Ammo::getSize(), 40);
    Ammo::hide();
    EXPECT_FALSE(Ammo::isVisible());
    Ammo::show();
    EXPECT_TRUE(Ammo::isVisible());
}

TEST_F(AmmoControlTest, AmmunitionAddedDuringALevelJoinsTheCycleAndShowsAtOnce) {
    init({oink, bacon});
    // Standing on bacon, place 2, makes the last check telling: if addAmmo left the place at 2,
    // the next step would show carrot again and not oink.
    Ammo::nextAmmo();
    announced.clear();
    Ammo::addAmmo(carrot);
    EXPECT_EQ(announced, std::vector<std::string>{"carrot"});
    EXPECT_EQ(shown(), "carrot");
    EXPECT_EQ(Ammo::ammoIndexOf("carrot"), 3);
    Ammo::nextAmmo();
    EXPECT_EQ(shown(), "oink") << "on from carrot's place, the last";
}

TEST_F(AmmoControlTest, AnAmmunitionNotSelectableIsShownByNameOnlyAndLeavesThePlaceAlone) {
    init({oink, bacon});
    Ammo::nextAmmo();  // bacon, place 2
    announced.clear();
    Ammo::addAmmo(carrot, false);
    EXPECT_TRUE(announced.empty()) << "filed, not shown";
    EXPECT_EQ(Ammo::ammoIndexOf("carrot"), std::nullopt);

    Ammo::chooseAmmo("carrot");
    EXPECT_EQ(announced, std::vector<std::string>{"carrot"});
    EXPECT_EQ(shown(), "carrot");
    // The button shows carrot while the place is still bacon's. The next step therefore goes on
    // from place 2 of 2 and wraps to oink.
    EXPECT_EQ(Ammo::getCurrentIndex(), 2);

    Ammo::nextAmmo();
    EXPECT_EQ(shown(), "oink");
    Ammo::nextAmmo();
    EXPECT_EQ(shown(), "bacon");

    announced.clear();
    // An unknown name is ignored: nothing is announced and the picture stays.
    Ammo::chooseAmmo("never added");
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(shown(), "bacon");
}

TEST_F(AmmoControlTest, ASecondInitStartsAFreshCycleWithOneButton) {
    init({oink, bacon});
    Ammo::addAmmo(carrot, false);
    // Counted with the first button already in the parent, so an equal count after the second init
    // means that the old button was taken out.
    const std::size_t children = parent->nbrOfChildren();
    init({carrot, bacon});
    EXPECT_EQ(parent->nbrOfChildren(), children);
    EXPECT_EQ(Ammo::ammoIndexOf("carrot"), 1) << "selectable again in the new level";
    EXPECT_EQ(Ammo::ammoIndexOf("oink"), std::nullopt);
    // Two steps round a cycle of two end where they began. With oink left over as a third record
    // they would not come back to carrot.
    Ammo::nextAmmo();
    Ammo::nextAmmo();
    EXPECT_EQ(shown(), "carrot");
}

// No test step makes a button here, so shown() must not be used. The destructor's destroy also
// runs without an init before it.
TEST_F(AmmoControlTest, NothingHappensBeforeInit) {
    Ammo::nextAmmo();
    Ammo::show();
    Ammo::hide();
    Ammo::chooseAmmo("oink");
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Ammo::getCurrentAmmoEntity(), nullptr);
    EXPECT_FALSE(Ammo::isVisible());
}

}  // namespace
