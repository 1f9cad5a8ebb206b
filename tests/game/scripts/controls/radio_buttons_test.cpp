/*
 * Checks a row of radio buttons: its layout, and the three ways to choose an option, by focus
 * events, by setSelected and by touch. In these tests make builds a widget whose onChange adds the
 * old and new value to changes, while dots reads from the screen which option is marked. Comparing
 * both with selectedIndex shows that state, picture and report agree. Option numbers count from 1
 * throughout, so code that reaches into the vector of displayed options subtracts 1.
 */
#include "scripts/controls/radio_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "touch_widget_fixture.h"

namespace controls {
namespace {

using controls_test::focusEvent;
using platform::TouchPhase;

// One report of onChange. The old value is empty when nothing was chosen before, and the defaulted
// comparison lets tests compare whole sequences of reports.
struct Change {
    std::optional<RadioValue> oldValue;
    RadioValue newValue;
    bool operator==(const Change&) const = default;
};

// Gives three options with the one numbered selected, from 1 to 3, flagged as the starting choice.
// The third has a number as its value and the others have text, so both kinds of value are
// covered.
std::vector<RadioOption> threeOptions(std::optional<std::size_t> selected = std::nullopt) {
    std::vector<RadioOption> options{{"One", "one"}, {"Two", "two"}, {"Three", 3}};
    if (selected) options[*selected - 1].selected = true;
    return options;
}

class RadioButtonsTest : public controls_test::TouchWidgetTest {
protected:
    RadioButtonsPtr make(std::vector<RadioOption> options, RadioButtonsParams p = {}) {
        // Options and onChange are set here, so whatever p holds in those two fields is replaced;
        // the other parameters pass through.
        p.options = std::move(options);
        p.onChange = [this](const std::optional<RadioValue>& o, const RadioValue& n) { changes.push_back({o, n}); };
        return RadioButtons::create(p);
    }
    // "x" for the option whose dot shows, "o" for the others.
    static std::string dots(const RadioButtons& r) {
        std::string out;
        for (const auto& option : r.display.options) out += option.fg->isVisible() ? "x" : "o";
        return out;
    }
    // The centre of option i (from 1) in content coordinates.
    static platform::Point centreOf(const RadioButtons& r, std::size_t i) {
        // Touches are given in content coordinates, so the bounds are taken there too and not
        // within the option's layout.
        const auto bounds = r.display.options[i - 1].layout->display.primaryObject->contentBounds();
        return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
    }
    std::vector<Change> changes;
};

TEST_F(RadioButtonsTest, WithoutParamsItFails) {
    EXPECT_EQ(controls_test::assertionOf([] { RadioButtons::create(nullptr); }),
              "There were no params passed to RadioButtons:new().");
}

TEST_F(RadioButtonsTest, OptionsStandInARowWithRingsLevelWithTheirCaptions) {
    auto r = make(threeOptions(2), {.left = 30, .top = 40});
    ASSERT_EQ(r->display.options.size(), 3u);
    double expectedLeft = 0;
    for (const auto& option : r->display.options) {
        EXPECT_DOUBLE_EQ(option.layout->getLeft(), expectedLeft);
        // Each option starts one padding after the end of the one before it. After the loop the
        // sum is one padding too long, which is why the highlight's expected width takes
        // RADIO_PADDING off again.
        expectedLeft += option.layout->getWidth() + RADIO_PADDING;
        EXPECT_EQ(option.bg->getWidth(), 14);
        EXPECT_DOUBLE_EQ(option.fg->getWidth(), 1.3 * 7);
        EXPECT_DOUBLE_EQ(option.fg->getX(), option.bg->getX());  // the dot is centred in the ring
        EXPECT_DOUBLE_EQ(option.bg->getY(), option.caption->getY());
        EXPECT_DOUBLE_EQ(option.caption->getLeft(), 16);
    }
    EXPECT_EQ(dots(*r), "oxo");
    EXPECT_EQ(r->selectedIndex(), 2u);
    EXPECT_EQ(r->getValue(), RadioValue("two"));
    EXPECT_TRUE(changes.empty());  // the flagged start is quiet
    EXPECT_EQ(r->getLeft(), 30);
    EXPECT_EQ(r->getTop(), 40);
    EXPECT_DOUBLE_EQ(r->display.highlight->getWidth(), expectedLeft - RADIO_PADDING + 2);
    EXPECT_FALSE(r->display.highlight->isVisible());
}

TEST_F(RadioButtonsTest, XPlacesTheCentre) {
    // Both x and left are given, and x has to win.
    auto r = make(threeOptions(), {.x = 300, .left = 10});
    EXPECT_DOUBLE_EQ(r->getX(), 300);
}

TEST_F(RadioButtonsTest, FocusEventsWrapAroundTheOptions) {
    struct Case {
        std::optional<std::size_t> start;
        FocusEventType type;
        std::size_t expected;
    };
    // Right and down step forward, left and up step back, and both wrap, as from 3 to 1. With
    // nothing chosen yet, stepping back gives the first option and stepping forward the last.
    const std::vector<Case> cases{
        {3, FocusEventType::RIGHT, 1},           {3, FocusEventType::DOWN, 1},
        {1, FocusEventType::LEFT, 3},            {1, FocusEventType::UP, 3},
        {2, FocusEventType::RIGHT, 3},           {2, FocusEventType::UP, 1},
        {std::nullopt, FocusEventType::LEFT, 1}, {std::nullopt, FocusEventType::UP, 1},
        {std::nullopt, FocusEventType::RIGHT, 3}, {std::nullopt, FocusEventType::DOWN, 3},
    };
    for (const Case& c : cases) {
        auto r = make(threeOptions(c.start));
        // Drops the report of the case before, so that exactly one change is compared below.
        changes.clear();
        r->focusListener(focusEvent(c.type));
        const std::string name = std::to_string(c.start.value_or(0)) + " " + focusEventTypeName(c.type);
        EXPECT_EQ(r->selectedIndex(), c.expected) << name;
        std::string expectedDots = "ooo";
        expectedDots[c.expected - 1] = 'x';
        EXPECT_EQ(dots(*r), expectedDots) << name;
        // With no start, getValueByIndex returns an empty value, which is just the old value a
        // first choice reports.
        EXPECT_EQ(changes, (std::vector<Change>{{r->getValueByIndex(c.start), *r->getValueByIndex(c.expected)}}))
            << name;
        r->remove();
    }
    auto r = make(threeOptions(1));
    // A trigger event must leave the choice as it is.
    r->focusListener(focusEvent(FocusEventType::TRIGGER));
    EXPECT_EQ(r->selectedIndex(), 1u);
}

TEST_F(RadioButtonsTest, TheFirstChoiceReportsNoOldValueLaterOnesThePrevious) {
    auto r = make(threeOptions());
    r->setSelected(2);
    // Choosing the same option again reports nothing, so three calls leave two changes.
    r->setSelected(2);
    r->setSelected(3);
    EXPECT_EQ(changes, (std::vector<Change>{{std::nullopt, "two"}, {"two", 3}}));
    // Numbers outside 1 to 3 throw and leave the choice at 3. Reading a value by such a number
    // gives an empty result instead.
    EXPECT_THROW(r->setSelected(4), std::out_of_range);
    EXPECT_THROW(r->setSelected(0), std::out_of_range);
    EXPECT_EQ(r->selectedIndex(), 3u);
    EXPECT_FALSE(r->getValueByIndex(std::nullopt));
    EXPECT_FALSE(r->getValueByIndex(9));
}

TEST_F(RadioButtonsTest, ATouchChoosesOnlyWhenItEndsOnTheOptionItBeganOn) {
    auto r = make(threeOptions(1));
    const auto one = centreOf(*r, 1), two = centreOf(*r, 2);

    touch(TouchPhase::began, two.x, two.y);
    // The widget keeps the touch from here on, so option two still hears the finger after it has
    // moved over option one.
    EXPECT_TRUE(r->holdsTouch());
    touch(TouchPhase::moved, one.x, one.y);
    touch(TouchPhase::ended, one.x, one.y);  // ended outside the option it began on
    EXPECT_EQ(r->selectedIndex(), 1u);
    EXPECT_FALSE(r->holdsTouch());

    touch(TouchPhase::began, two.x, two.y);
    // A cancelled touch chooses nothing, even though it is still on the option where it began.
    touch(TouchPhase::cancelled, two.x, two.y);
    EXPECT_EQ(r->selectedIndex(), 1u);

    tap(one.x, one.y);  // the option already chosen: nothing to report
    EXPECT_TRUE(changes.empty());

    tap(two.x, two.y);
    EXPECT_EQ(r->selectedIndex(), 2u);
    EXPECT_EQ(dots(*r), "oxo");
    // Of all the touches above, only the last one may have left a report.
    EXPECT_EQ(changes, (std::vector<Change>{{"one", "two"}}));
}

}  // namespace
}  // namespace controls
