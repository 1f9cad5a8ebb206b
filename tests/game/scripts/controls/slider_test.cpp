/*
 * Drives a slider by touches, focus events and setValue, and checks two numbers that can differ:
 * the value the slider stores and the one its handle shows. Sliders built through make report each
 * change to a shared list, which the tests compare with the expected old and new values. A drag
 * moves the handle at once, while the stored value follows on release or, with continuous updates,
 * on each move. Tests that reuse the list clear it before each case.
 */
#include "scripts/controls/slider.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "touch_widget_fixture.h"

namespace controls {
namespace {

using controls_test::focusEvent;
using platform::TouchPhase;

// One call of onChange. The old value is empty when the slider had none before, which is different
// from 0.
struct Change {
    std::optional<double> oldValue;
    double newValue;
    bool operator==(const Change&) const = default;
};

class SliderTest : public controls_test::TouchWidgetTest {
protected:
    // Replaces any onChange in the params with the recording one, so a test that needs its own
    // callback calls Slider::create directly.
    SliderPtr make(SliderParams p) {
        p.onChange = [this](std::optional<double> o, double n) { changes.push_back({o, n}); };
        return Slider::create(p);
    }
    std::vector<Change> changes;
};

TEST_F(SliderTest, WithoutParamsItFails) {
    EXPECT_EQ(controls_test::assertionOf([] { Slider::create(nullptr); }),
              "There were no params passed to Slider:new().");
}

TEST_F(SliderTest, BuildsTheWidgetAndAHiddenOutlineOfItsSize) {
    auto slider = make({.width = 200, .left = 10, .right = 300, .top = 40});
    EXPECT_EQ(slider->getWidth(), 200);
    EXPECT_EQ(slider->getHeight(), 32);  // the handle's height
    EXPECT_EQ(slider->getRight(), 300);  // right wins over left
    EXPECT_EQ(slider->getTop(), 40);
    EXPECT_EQ(slider->display.highlight->getWidth(), 200);
    EXPECT_EQ(slider->display.highlight->getHeight(), 32);
    EXPECT_FALSE(slider->display.highlight->isVisible());
    // Without a value in the params the slider stores none, although its handle stands somewhere.
    EXPECT_FALSE(slider->getValue());
    slider->focus();
    EXPECT_TRUE(slider->display.highlight->isVisible());
    slider->unfocus();
    EXPECT_FALSE(slider->display.highlight->isVisible());
}

TEST_F(SliderTest, AnInitialValueOfZeroIsSetQuietly) {
    // Zero has to count as a given value; a plain truth test on it would treat it as missing.
    auto slider = make({.value = 0});
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(slider->display.widget->value(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, SetValueClampsAndReportsOnlyChanges) {
    auto slider = make({.value = 50});
    // The cases run on one slider, each starting from the result before: 50 to 100, to 0, 0 again,
    // then 42.5. The third changes nothing and so must report nothing.
    const std::vector<std::pair<double, double>> cases{{150, 100}, {-5, 0}, {0, 0}, {42.5, 42.5}};
    for (auto [given, stored] : cases) {
        const std::optional<double> before = slider->getValue();
        changes.clear();
        slider->setValue(given);
        EXPECT_EQ(slider->getValue(), stored) << given;
        EXPECT_EQ(slider->display.widget->value(), stored) << given;
        if (before == stored) EXPECT_TRUE(changes.empty()) << given;
        else EXPECT_EQ(changes, (std::vector<Change>{{before, stored}})) << given;
    }
    changes.clear();
    slider->setValue(10, false);
    EXPECT_EQ(slider->getValue(), 10);
    EXPECT_TRUE(changes.empty());
}

TEST_F(SliderTest, AnOnChangeThatSnapsTheValueStartsFromTheStoredOne) {
    // Declared ahead of create because the callback captures it by reference and uses it later.
    // The initial value is set without a report, so the callback does not run while the pointer is
    // still null.
    SliderPtr slider;
    std::vector<Change> seen;
    slider = Slider::create(SliderParams{.value = 0, .stepSize = 33, .onChange = [&](std::optional<double> o, double n) {
                                             seen.push_back({o, n});
                                             // The guard ends the recursion: 40 triggers
                                             // setValue(50), whose own report arrives with 50 and
                                             // stops there.
                                             if (n != 50) slider->setValue(50);
                                         }});
    slider->setValue(40);
    // The second report starts from 40, so the new value is stored before the callback runs. The
    // final 50 shows that the outer call does not write 40 back afterwards.
    EXPECT_EQ(seen, (std::vector<Change>{{0, 40}, {40, 50}}));
    EXPECT_EQ(slider->getValue(), 50);
}

TEST_F(SliderTest, FocusStepsAreClampedWithUpAndRightRaising) {
    struct Case {
        double start, step;
        FocusEventType type;
        double expected;
        bool reported;
    };
    // A step past an end is cut off there: 95 + 10 gives 100 and 5 - 10 gives 0. At the end
    // already, the value stays and no change is reported; a trigger is not a step at all.
    const std::vector<Case> cases{
        {95, 10, FocusEventType::UP, 100, true},    {100, 10, FocusEventType::UP, 100, false},
        {66, 33, FocusEventType::RIGHT, 99, true},  {50, 10, FocusEventType::DOWN, 40, true},
        {5, 10, FocusEventType::LEFT, 0, true},     {0, 10, FocusEventType::LEFT, 0, false},
        {50, 10, FocusEventType::TRIGGER, 50, false},
    };
    for (const Case& c : cases) {
        // Cleared before the slider is made, so a report of the initial value would be counted too
        // and fail the case.
        changes.clear();
        auto slider = make({.value = c.start, .stepSize = c.step});
        slider->focusListener(focusEvent(c.type));
        EXPECT_EQ(slider->getValue(), c.expected) << c.start << " " << focusEventTypeName(c.type);
        EXPECT_EQ(changes.size(), c.reported ? 1u : 0u) << c.start << " " << focusEventTypeName(c.type);
        slider->remove();
    }
}

TEST_F(SliderTest, WithoutAValueAFocusStepStartsFromTheHandle) {
    auto slider = make({});
    slider->focusListener(focusEvent(FocusEventType::UP));
    // Compared with the handle instead of a fixed number, so the test does not depend on where the
    // handle starts.
    EXPECT_EQ(slider->getValue(), slider->display.widget->value());
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].oldValue);
}

// Width 100 at the origin: the handle's centre travels from 16 to 84.
TEST_F(SliderTest, WithoutContinuousUpdatesOnlyTheReleaseChangesTheValue) {
    auto slider = make({.value = 20});
    touch(TouchPhase::began, 50, 16);
    touch(TouchPhase::moved, 84, 16);
    EXPECT_EQ(slider->display.widget->value(), 100);  // the handle follows the finger
    EXPECT_EQ(slider->getValue(), 20);
    EXPECT_TRUE(changes.empty());
    touch(TouchPhase::ended, 84, 16);
    EXPECT_EQ(slider->getValue(), 100);
    // A single report from 20 to 100: the positions passed on the way, such as the 50 where the
    // touch began, are left out.
    EXPECT_EQ(changes, (std::vector<Change>{{20, 100}}));
}

TEST_F(SliderTest, WithContinuousUpdatesEveryMoveChangesTheValue) {
    auto slider = make({.value = 20, .continuousUpdates = true});
    touch(TouchPhase::began, 50, 16);
    touch(TouchPhase::moved, 84, 16);
    EXPECT_EQ(slider->getValue(), 100);
    touch(TouchPhase::ended, 84, 16);
    ASSERT_FALSE(changes.empty());
    // How many reports a drag makes is left open; only the first old value and the last new one
    // are fixed.
    EXPECT_EQ(changes.front().oldValue, 20);
    EXPECT_EQ(changes.back().newValue, 100);
}

TEST_F(SliderTest, JoinsItsParentAndLeavesWithRemove) {
    auto parent = components::AbsoluteLayout::create();
    parent->setLeft(100);
    auto slider = make({.parent = parent, .left = 10});
    ASSERT_EQ(parent->children().size(), 1u);
    // The parent holds the slider's layout, not the slider itself, so that is what must be found
    // there and be gone after remove.
    EXPECT_EQ(parent->children()[0].component, slider->getLayout());
    EXPECT_EQ(slider->getParent(), parent);
    slider->remove();
    EXPECT_TRUE(parent->children().empty());
    EXPECT_FALSE(slider->display.widget->isOnDisplay());
}

}  // namespace
}  // namespace controls
