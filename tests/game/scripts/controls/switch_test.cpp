/*
 * Checks a two-state switch by touch, by focus trigger and by direct calls, looking at its state,
 * its visible images and its callbacks. The fixture's make places each switch on the same square
 * and connects two recorders, one for the outcome of a user's action and one for touches on a
 * disabled switch. User input passes through the optional veto and then reports the outcome, while
 * setSelected and toggleSelected skip both. Because the place is shared, loops remove each switch
 * before making the next.
 */
#include "scripts/controls/switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "touch_widget_fixture.h"

namespace controls {
namespace {

using controls_test::focusEvent;
using platform::TouchPhase;

// Without the disabled image the switch has no third picture at all, which shortens what looks
// returns.
SwitchBackgrounds checkBox(bool withDisabled = true) {
    SwitchBackgrounds b{.selected = CHECK_SELECTED_IMAGE, .unselected = CHECK_UNSELECTED_IMAGE};
    if (withDisabled) b.disabled = "images/buttons/button_disabled.png";
    return b;
}

// A 40 x 40 check box at (100, 100).
class SwitchTest : public controls_test::TouchWidgetTest {
protected:
    // Size, position and the two recording callbacks overwrite whatever the caller gave. The veto,
    // the initial state and any backgrounds passed in are kept.
    SwitchPtr make(SwitchParams p = {}) {
        if (!p.backgrounds) p.backgrounds = checkBox();
        p.width = 40;
        p.height = 40;
        p.left = 100;
        p.top = 100;
        p.afterSelected = [this](bool selected) { after.push_back(selected); };
        p.disabledOnSelected = [this] { ++disabledTouches; };
        return Switch::create(p);
    }
    // Which images show: selected, unselected, disabled.
    static std::string looks(const Switch& s) {
        std::string out;
        out += s.display.selected->isVisible() ? "S" : "-";
        out += s.display.unselected->isVisible() ? "U" : "-";
        if (s.display.disabled) out += s.display.disabled->isVisible() ? "D" : "-";
        return out;
    }
    std::vector<bool> after;
    int disabledTouches = 0;
};

TEST_F(SwitchTest, RequiredParametersFailWithTheirMessages) {
    EXPECT_EQ(controls_test::assertionOf([] { Switch::create(nullptr); }),
              "There were no params passed to Switch:new().");
    // The selected image is checked first, so the message about the unselected one can be seen
    // only once a selected image is given.
    EXPECT_EQ(controls_test::assertionOf([] { Switch::create(SwitchParams{}); }),
              "Must include params.backgrounds.selected or params.backgrounds.sheet/selectedFrame for a Switch.");
    EXPECT_EQ(controls_test::assertionOf([] {
                  Switch::create(SwitchParams{.backgrounds = SwitchBackgrounds{.selected = CHECK_SELECTED_IMAGE}});
              }),
              "Must include params.backgrounds.unselected or params.backgrounds.sheet/unselectedFrame for a Switch.");
}

TEST_F(SwitchTest, StartsUnselectedAndEnabledWithItsOutlineHidden) {
    auto s = make();
    EXPECT_FALSE(s->isSelected());
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(looks(*s), "-U-");
    EXPECT_EQ(s->getLeft(), 100);
    EXPECT_EQ(s->getTop(), 100);
    EXPECT_FALSE(s->display.highlight->isVisible());
    s->focus();
    EXPECT_TRUE(s->display.highlight->isVisible());
    s->setBottom(300);
    EXPECT_EQ(s->getBottom(), 300);
}

TEST_F(SwitchTest, TheVetoDecidesAndAfterSelectedHearsTheOutcome) {
    struct Case {
        const char* name;
        std::function<std::optional<bool>()> veto;
        bool selectedAfter;
    };
    // Only an explicit false blocks the change. An empty answer counts as consent, just like
    // having no veto.
    const std::vector<Case> cases{
        {"no veto", nullptr, true},
        {"veto answers false", [] { return std::optional<bool>(false); }, false},
        {"veto answers nothing", [] { return std::optional<bool>(); }, true},
        {"veto answers true", [] { return std::optional<bool>(true); }, true},
    };
    for (const Case& c : cases) {
        for (const bool byTouch : {true, false}) {
            after.clear();
            auto s = make({.onSelected = c.veto});
            if (byTouch) tap(120, 120);
            else s->focusListener(focusEvent(FocusEventType::TRIGGER));
            EXPECT_EQ(s->isSelected(), c.selectedAfter) << c.name << (byTouch ? " touch" : " trigger");
            // The callback runs once even when the veto refuses, and then carries false, the state
            // that remains.
            EXPECT_EQ(after, std::vector<bool>{c.selectedAfter}) << c.name << (byTouch ? " touch" : " trigger");
            s->remove();
        }
    }
}

TEST_F(SwitchTest, TouchActsOnlyAtAnEndInsideEdgesIncluded) {
    struct Case {
        const char* name;
        double endX, endY;
        bool cancel;
        bool toggled;
    };
    // The square runs from 100 to 100 + 40 = 140, and 140 itself still counts as inside; 141 does
    // not.
    const std::vector<Case> cases{
        {"inside", 120, 120, false, true},     {"right edge", 140, 120, false, true},
        {"bottom edge", 120, 140, false, true}, {"outside", 141, 120, false, false},
        {"cancelled", 120, 120, true, false},
    };
    for (const Case& c : cases) {
        after.clear();
        auto s = make();
        touch(TouchPhase::began, 110, 110);
        EXPECT_TRUE(s->holdsTouch()) << c.name;
        EXPECT_EQ(looks(*s), "-U-") << c.name;  // no pressed look
        // Leaving the square in between neither toggles nor ends the touch: the "inside" case
        // comes back to 120 and still toggles.
        touch(TouchPhase::moved, 300, 300);
        EXPECT_TRUE(after.empty()) << c.name;
        // The cancelled case ends at an inside point, so it is the phase and not the position that
        // keeps the switch as it was.
        touch(c.cancel ? TouchPhase::cancelled : TouchPhase::ended, c.endX, c.endY);
        EXPECT_EQ(s->isSelected(), c.toggled) << c.name;
        EXPECT_EQ(after.size(), c.toggled ? 1u : 0u) << c.name;
        EXPECT_FALSE(s->holdsTouch()) << c.name;
        s->remove();
    }
}

TEST_F(SwitchTest, SetSelectedAndToggleNeitherAskNorTell) {
    // This veto refuses everything, so the changes below show that direct calls do not ask it.
    auto s = make({.onSelected = [] { return std::optional<bool>(false); }});
    s->setSelected(true);
    EXPECT_EQ(looks(*s), "S--");
    s->toggleSelected();
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(looks(*s), "-U-");
    EXPECT_TRUE(after.empty());
}

TEST_F(SwitchTest, ADisabledSwitchKeepsItsStateAndReportsTouches) {
    auto s = make({.selected = true});
    s->setEnabled(false);
    EXPECT_EQ(looks(*s), "--D");
    // Ignored while disabled, so the earlier state is still there when the switch is enabled
    // again.
    s->setSelected(false);
    EXPECT_TRUE(s->isSelected());
    s->focusListener(focusEvent(FocusEventType::TRIGGER));
    tap(120, 120);
    EXPECT_TRUE(s->isSelected());
    EXPECT_TRUE(after.empty());
    // The trigger and the tap together add only one report: the touch counts, the focus trigger
    // does not.
    EXPECT_EQ(disabledTouches, 1);
    s->setEnabled(true);
    EXPECT_EQ(looks(*s), "S--");
}

TEST_F(SwitchTest, MadeDisabledAndSelectedItStartsUnselected) {
    // Unlike a switch disabled later, one made disabled drops the selected state it was given, and
    // enabling it does not bring that back.
    auto s = make({.selected = true, .disabled = true});
    EXPECT_FALSE(s->isSelected());
    EXPECT_EQ(looks(*s), "--D");
    s->setEnabled(true);
    EXPECT_EQ(looks(*s), "-U-");
}

TEST_F(SwitchTest, WithoutADisabledImageADisabledSwitchShowsNeitherCheck) {
    auto s = make({.backgrounds = checkBox(false), .disabled = true});
    EXPECT_FALSE(s->display.disabled);
    // Both check images are hidden and there is no third, so a disabled switch of this kind shows
    // no image.
    EXPECT_EQ(looks(*s), "--");
}

TEST_F(SwitchTest, DirectionsAreIgnored) {
    auto s = make();
    for (auto type : {FocusEventType::UP, FocusEventType::DOWN, FocusEventType::LEFT, FocusEventType::RIGHT})
        s->focusListener(focusEvent(type));
    EXPECT_FALSE(s->isSelected());
    EXPECT_TRUE(after.empty());
}

}  // namespace
}  // namespace controls
