/*
 * Drives a Button through touches, focus events and direct calls, and compares what it reports and
 * shows with what is expected. The fixture's callbacks and its sound player write to one log, so
 * the order between a sound and a callback is checked along with their number. Most tests start
 * from the fixture's params, change a few fields, create the button and then read the log and the
 * visible backgrounds. The later tests cover failed builds, defaults written into the caller's
 * record, label placement and the two ways a button can end.
 */
#include "scripts/controls/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/components/toolkit_fixture.h"
#include "game/scripts/controls/widget_fixture.h"

namespace {

using namespace controls_test;
using components::testing::assertionOf;
using controls::Button;
using controls::ButtonParams;
using platform::TouchPhase;

// Any id would do, as long as it matches the "sound 7" entries expected below.
constexpr int CLICK = 7;

// A 100 x 25 button with its top-left corner at (50, 40): its bounds reach to (150, 65).
struct ButtonTest : WidgetTest {
    // Shared by the sound player and the press callbacks, so a full press reads "press", "sound
    // 7", "release" in that order.
    std::vector<std::string> calls;

    // The player is set through a free function and not on a button, so it is in place before any
    // button of the test is made.
    ButtonTest() {
        controls::setButtonSoundPlayer([this](int id) { calls.push_back("sound " + std::to_string(id)); });
    }

    // The callbacks capture the fixture, so a button made from these params must not be used after
    // the test. A new record is returned on each call, which lets a test change fields without
    // affecting later cases.
    ButtonParams params(bool withDisabledLook = true) {
        ButtonParams p;
        p.backgrounds = controls::ButtonBackgrounds{.up = "images/buttons/button_up.png",
                                                    .down = "images/buttons/button_down.png"};
        if (withDisabledLook) p.backgrounds->disabled = "images/buttons/button_disabled.png";
        p.width = 100;
        p.height = 25;
        p.left = 50;
        p.top = 40;
        p.soundId = CLICK;
        p.onPress = [this] { calls.push_back("press"); };
        p.onRelease = [this] { calls.push_back("release"); };
        p.disabledOnRelease = [this] { calls.push_back("disabledRelease"); };
        return p;
    }
    // Empties the log while returning it, so the next case starts from nothing.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    // Joins the names of all visible backgrounds, so two showing at once give "updown" and fail
    // the comparison. The disabled background is tested for null first because a button built
    // without one has none.
    static std::string look(const Button& b) {
        std::string shown;
        if (b.display.up->isVisible()) shown += "up";
        if (b.display.down->isVisible()) shown += "down";
        if (b.display.disabled && b.display.disabled->isVisible()) shown += "disabled";
        return shown;
    }
};

struct Touch {
    TouchPhase phase;
    double x, y;
};

// One row of the touch table. The look and holdsTouch are read after the last touch, so holdsTouch
// is true just for rows that stop with the finger still down.
struct TouchCase {
    const char* name;
    bool disabled;
    std::vector<Touch> touches;
    std::vector<std::string> calls;
    std::string look;
    bool holdsTouch = false;
};

// "press" comes at the began; the sound and "release" come only with a lift inside. The edges
// count as inside: lifts at x 150 and at the corner (50, 65) release, while y 65.5 does not. A
// disabled button keeps its look and reports nothing but disabledRelease, on a lift inside.
TEST_F(ButtonTest, TouchStates) {
    const std::vector<TouchCase> cases{
        {"ended inside", false, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 100, 52}}, {"press", "sound 7", "release"}, "up"},
        {"ended outside", false, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 200, 52}}, {"press"}, "up"},
        {"ended on the right edge", false, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 150, 52}},
         {"press", "sound 7", "release"}, "up"},
        {"ended on the bottom-left corner", false, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 50, 65}},
         {"press", "sound 7", "release"}, "up"},
        {"ended just past the bottom edge", false, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 60, 65.5}}, {"press"}, "up"},
        {"moved away keeps the pressed look", false, {{TouchPhase::began, 60, 50}, {TouchPhase::moved, 300, 200}}, {"press"},
         "down", true},
        {"left and came back", false,
         {{TouchPhase::began, 60, 50}, {TouchPhase::moved, 300, 200}, {TouchPhase::moved, 70, 45}, {TouchPhase::ended, 70, 45}},
         {"press", "sound 7", "release"}, "up"},
        {"cancelled lets go without pressing", false, {{TouchPhase::began, 60, 50}, {TouchPhase::cancelled, 60, 50}},
         {"press"}, "up"},
        {"cancelled, then a lift of that finger changes nothing",
         false,
         {{TouchPhase::began, 60, 50}, {TouchPhase::cancelled, 60, 50}, {TouchPhase::ended, 60, 50}},
         {"press"},
         "up"},
        {"ended without a began", false, {{TouchPhase::ended, 60, 50}}, {}, "up"},
        {"disabled began", true, {{TouchPhase::began, 60, 50}}, {}, "disabled", true},
        {"disabled ended inside", true, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 60, 50}}, {"disabledRelease"},
         "disabled"},
        {"disabled ended outside", true, {{TouchPhase::began, 60, 50}, {TouchPhase::ended, 10, 10}}, {}, "disabled"},
        {"disabled cancelled", true, {{TouchPhase::began, 60, 50}, {TouchPhase::cancelled, 60, 50}}, {}, "disabled"},
    };
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonParams p = params();
        p.disabled = c.disabled;
        auto button = Button::create(p);
        // This holds for disabled buttons, lifts outside the bounds and a lift without a began as
        // well, so touches handled by a button do not reach what lies behind it.
        for (const Touch& t : c.touches) EXPECT_TRUE(touch(t.phase, t.x, t.y)) << "every touch is consumed";
        EXPECT_EQ(take(), c.calls);
        EXPECT_EQ(look(*button), c.look);
        EXPECT_EQ(button->holdsTouch(), c.holdsTouch);
        button->destroy();
        // Rows that stop with the finger down never lift it. Clearing the focus keeps the next
        // row's touches from being sent to the button just destroyed.
        input.input().touches().clearAllFocus();
    }
}

TEST_F(ButtonTest, ThePressTakesTheTouchFocus) {
    auto button = Button::create(params());
    touch(TouchPhase::began, 60, 50);
    // Focus is kept per touch id and holds the display object, not the Button, so the comparison
    // goes through the layout's primary object.
    EXPECT_EQ(input.input().touches().focus(1), button->getLayout()->display.primaryObject.get());
    // Another object under the finger does not hear the rest of the touch.
    components::RectangleParams other;
    other.width = 50;
    other.height = 50;
    other.left = 200;
    other.top = 200;
    bool otherHeard = false;
    other.onTouch = [&](const platform::TouchEvent&) { return otherHeard = true; };
    components::Rectangle::create(other);
    // The point lies inside the other rectangle, which spans 200 to 250 both ways, yet the focus
    // sends the lift to the button. For the button it is a lift outside, so no release follows.
    touch(TouchPhase::ended, 220, 220);
    EXPECT_FALSE(otherHeard);
    EXPECT_EQ(take(), (std::vector<std::string>{"press"}));
}

// The focus events bypass the touch path: no sound is logged and the look stays as it was. A
// disabled button does not even call disabledOnRelease here.
TEST_F(ButtonTest, TheTriggerPressesWithoutLookOrSound) {
    struct Case {
        const char* name;
        bool disabled;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"enabled", false, {"press", "release"}}, Case{"disabled", true, {}}}) {
        SCOPED_TRACE(c.name);
        ButtonParams p = params();
        p.disabled = c.disabled;
        auto button = Button::create(p);
        // UP and LEFT are sent first to show that they do nothing: three events give a single
        // press and release.
        for (auto type : {controls::FocusEventType::UP, controls::FocusEventType::LEFT, controls::FocusEventType::TRIGGER})
            button->focusListener({.type = type});
        EXPECT_EQ(take(), c.calls);
        EXPECT_EQ(look(*button), c.disabled ? "disabled" : "up");
        button->destroy();
    }
}

// The outline and the focus images are independent: with outlineOnFocus off, the image still
// appears. Being disabled suppresses neither of them.
TEST_F(ButtonTest, FocusShowsTheOutlineAndTheFocusImages) {
    struct Case {
        const char* name;
        bool outlineOnFocus, disabled;
        bool outlineShown;
    };
    for (const Case& c : {Case{"plain", true, false, true}, Case{"without outline", false, false, false},
                          Case{"disabled", true, true, true}}) {
        SCOPED_TRACE(c.name);
        ButtonParams p = params();
        p.outlineOnFocus = c.outlineOnFocus;
        p.disabled = c.disabled;
        controls::ButtonImageParams onFocus;
        onFocus.image.file = "images/buttons/xbox/a.png";
        onFocus.showOnFocus = true;
        // The same picture with only the flag changed, so a difference in visibility can come from
        // nothing but showOnFocus.
        controls::ButtonImageParams always = onFocus;
        always.showOnFocus = false;
        p.images = {onFocus, always};
        auto button = Button::create(p);
        EXPECT_FALSE(button->display.highlight->isVisible());
        EXPECT_FALSE(button->display.images[0].component->isVisible());
        button->focus();
        EXPECT_EQ(button->display.highlight->isVisible(), c.outlineShown);
        EXPECT_TRUE(button->display.images[0].component->isVisible());
        button->unfocus();
        EXPECT_FALSE(button->display.highlight->isVisible());
        EXPECT_FALSE(button->display.images[0].component->isVisible());
        EXPECT_TRUE(button->display.images[1].component->isVisible());
        button->destroy();
    }
}

// The background and the images react separately to disabling. Without a disabled background the
// button still looks "up", but its showOnDisable image appears all the same.
TEST_F(ButtonTest, DisablingSwapsTheLookOnlyWithADisabledBackground) {
    for (bool withDisabledLook : {true, false}) {
        SCOPED_TRACE(withDisabledLook ? "with a disabled look" : "without");
        ButtonParams p = params(withDisabledLook);
        controls::ButtonImageParams lock;
        lock.image.file = "images/buttons/star.png";
        lock.showOnDisable = true;
        // The single image ends up in display.mainImage, whereas the images list fills
        // display.images.
        p.image = lock;
        auto button = Button::create(p);
        ASSERT_TRUE(button->display.mainImage);
        EXPECT_FALSE(button->display.mainImage->component->isVisible());
        button->setEnabled(false);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(look(*button), withDisabledLook ? "disabled" : "up");
        EXPECT_TRUE(button->display.mainImage->component->isVisible());
        button->setEnabled(true);
        EXPECT_EQ(look(*button), "up");
        EXPECT_FALSE(button->display.mainImage->component->isVisible());
        button->destroy();
    }
}

TEST_F(ButtonTest, SetImagesOnADisabledButtonShowsItsDisabledImages) {
    ButtonParams p = params();
    p.disabled = true;
    controls::ButtonImageParams old;
    old.image.file = "images/buttons/star.png";
    p.images = {old};
    auto button = Button::create(p);
    // Held on to because setImages drops it from the button's list, and its validity is checked
    // after that.
    auto replaced = button->display.images[0].component;
    controls::ButtonImageParams lock;
    lock.image.file = "images/buttons/star_outline.png";
    lock.showOnDisable = true;
    button->setImages({lock});
    EXPECT_FALSE(replaced->isValid());
    ASSERT_EQ(button->display.images.size(), 1u);
    // The new image was never present for a change of state, so setImages itself must apply the
    // current disabled state to it.
    EXPECT_TRUE(button->display.images[0].component->isVisible());
}

TEST_F(ButtonTest, BuildFailuresAndDefaults) {
    EXPECT_EQ(assertionOf([] { Button::create(nullptr); }), "There were no params passed to Button:new().");
    const std::string noUp = "Must include params.backgrounds.up or params.backgrounds.sheet/upFrame for a Button.";
    EXPECT_EQ(assertionOf([] { Button::create(ButtonParams{}); }), noUp);
    // A pressed picture alone is not enough: the up picture is the one the others fall back on.
    EXPECT_EQ(assertionOf([] {
                  ButtonParams p;
                  p.backgrounds = controls::ButtonBackgrounds{.down = "images/buttons/button_down.png"};
                  Button::create(p);
              }),
              noUp);

    ButtonParams p;
    p.backgrounds = controls::ButtonBackgrounds{.up = "images/buttons/button_up.png"};
    auto button = Button::create(p);
    // Create takes the record by reference and writes its defaults back, so these checks read p
    // after the button is made. The zero size also reaches the background and the outline.
    EXPECT_EQ(p.width, 0.0);
    EXPECT_EQ(p.height, 0.0);
    EXPECT_EQ(p.outlineOnFocus, true);
    EXPECT_EQ(p.backgrounds->down, "images/buttons/button_up.png");  // the pressed look is the up picture
    EXPECT_FALSE(button->display.disabled);
    EXPECT_EQ(button->display.up->getWidth(), 0);
    EXPECT_EQ(button->display.highlight->getHeight(), 0);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->focusable());
    EXPECT_TRUE(button->isComponent());
}

// Labels come from both the single label and the labels list. button->label ends up as the last
// one made, here the "x" from the list, and setLabelText changes that one alone.
TEST_F(ButtonTest, LabelsAreCentredAndTheLastOneFollowsSetLabelText) {
    ButtonParams p = params();
    components::TextParams first;
    first.text = "first";
    p.label = first;
    components::TextParams right;
    right.text = "x";
    right.right = 90.0;
    p.labels = {right};
    auto button = Button::create(p);
    ASSERT_TRUE(button->label);
    EXPECT_EQ(button->label->getText(), "x");
    // Made after the backgrounds and the outline, then brought in front of the later label.
    const auto& children = button->getLayout()->children();
    // Three backgrounds and the outline take places 0 to 3, then "first" is 4 and "x" is 5.
    // Without a disabled background the indices would shift.
    ASSERT_EQ(children.size(), 6u);
    const auto firstLabel = std::dynamic_pointer_cast<components::Text>(children[4].component);
    ASSERT_TRUE(firstLabel);
    EXPECT_EQ(firstLabel->getText(), "first");
    // The layout lists its children in the order they were made, but the display group holds the
    // drawing order, where the last child is in front. The two orders differ here, so both are
    // read.
    const auto& group = static_cast<platform::Group&>(*button->getLayout()->display.primaryObject);
    EXPECT_EQ(group.children().back(), firstLabel->display.primaryObject);
    // Half of 100 by 25, measured from the button's own corner and not from the stage.
    EXPECT_DOUBLE_EQ(firstLabel->getX(), 50);
    EXPECT_DOUBLE_EQ(firstLabel->getY(), 12.5);

    button->setLabelText("a much longer text");
    EXPECT_EQ(firstLabel->getText(), "first");
    EXPECT_EQ(button->label->getText(), "a much longer text");
    // The label is placed by its right edge, so a longer text grows to the left and the edge stays
    // at 90.
    EXPECT_DOUBLE_EQ(button->label->getRight(), 90);

    // After its removal the label is still reachable through the button, but setLabelText leaves
    // its text alone.
    button->label->remove();
    button->setLabelText("ignored");
    EXPECT_EQ(button->label->getText(), "a much longer text");
}

// onCreate runs once the position, the disabled state and the parent are all in place, so a
// callback may rely on them. The logged left is 50 although the parent stands at 10, because it is
// relative to the parent.
TEST_F(ButtonTest, LifecycleCallbacksAndValidity) {
    auto parent = components::AbsoluteLayout::create({});
    parent->setLeft(10);
    std::vector<std::string> log;
    ButtonParams p = params();
    p.parent = parent;
    p.visible = false;
    p.disabled = true;
    p.additionalProperties = std::string("slot");
    p.onCreate = [&](Button& b) {
        log.push_back("create at " + std::to_string(int(b.getLeft())) + (b.isEnabled() ? "" : " disabled") +
                      (b.getParent() == parent ? " parented" : ""));
    };
    p.onDestroy = [&](Button&) { log.push_back("destroy"); };
    auto button = Button::create(p);
    EXPECT_EQ(log, std::vector<std::string>{"create at 50 disabled parented"});
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(std::any_cast<std::string>(button->additionalProperties), "slot");
    // The parent holds the button's layout and not the Button itself.
    EXPECT_EQ(parent->children().back().component, button->getLayout());
    button->destroy();
    EXPECT_FALSE(button->isValid());
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(log.back(), "destroy");

    log.clear();
    auto second = Button::create(params());
    // The callback can also be set on the finished button, which makes the empty log below
    // meaningful: there was something to call.
    second->onDestroy = [&](Button&) { log.push_back("destroy"); };
    second->setParent(parent);
    // Removing the parent invalidates the button inside it but skips onDestroy, which code that
    // frees things in that callback has to allow for.
    parent->remove();
    EXPECT_FALSE(second->isValid());
    EXPECT_TRUE(log.empty());  // only the button's own end calls it
}

}  // namespace
