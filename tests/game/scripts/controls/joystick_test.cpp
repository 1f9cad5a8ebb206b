/*
 * Builds joysticks on the harness's screen, sends them touches and checks their placement, their
 * stored layout and the callbacks they make. A stick reads joysticks.json from the documents
 * folder while it is constructed, so a test writes the file first and then creates the stick. Left
 * and right sticks read the same document and differ in the edge from which the horizontal
 * distance is measured. The callbacks append to one list in the order they come, and that order is
 * part of what is checked; double taps depend on the clock that at() sets.
 */
#include "scripts/controls/joystick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "player_input_fixture.h"
#include "scripts/components/assertion.h"
#include "scripts/components/composite.h"
#include "scripts/utils/documents.h"

namespace {

using namespace controls_test;
using controls::JoystickControl;
using controls::JoystickParams;
using platform::TouchPhase;
namespace Screen = utils::Screen;

// A stick whose every listener writes what it heard.
struct JoystickTest : PlayerInputTest {
    // Shared by all sticks of a test, with no mark of which one spoke. The callbacks reach it
    // through the fixture, so a stick must not outlive the fixture.
    std::vector<std::string> heard;

    // Without an alignment the stick goes to the left. Leaving out the double-tap callback is a
    // case of its own, since it changes what a quick second release sends.
    JoystickParams recording(std::optional<std::string> hAlign = std::nullopt, bool withDoubleTap = true) {
        JoystickParams p;
        p.hAlign = std::move(hAlign);
        p.parent = layout;
        p.onRotation = [this](double a) { heard.push_back("rotation " + numberText(a)); };
        p.onTouchDown = [this] { heard.push_back("touchDown"); };
        p.onTouchUp = [this] { heard.push_back("touchUp"); };
        p.onTap = [this] { heard.push_back("tap"); };
        p.onRelease = [this] { heard.push_back("release"); };
        if (withDoubleTap) p.onDoubleTap = [this] { heard.push_back("doubleTap"); };
        return p;
    }
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // Writes the text as it stands, so a test can store broken JSON or values that a stick would
    // not accept.
    void writeLayout(const std::string& text) { gametest::writeText(folders.documents() / "joysticks.json", text); }
};

// An unknown size counts as 100 units an inch, so the radius is 0.4 * 100 = 40 and both distances
// are 1.5 * 40 = 60. The vertical distance is measured up from the bottom edge, which puts the
// centre at y = 660.
TEST_F(JoystickTest, WithoutASavedLayoutAStickTakesTheDefaultsOfAScreenOfUnknownSize) {
    JoystickControl left(recording());
    JoystickControl right(recording("right"));
    EXPECT_EQ(left.getRadius(), 40);
    EXPECT_EQ(left.getInnerRadius(), 16);
    EXPECT_EQ(left.getHorizontalDistance(), 60);
    EXPECT_EQ(left.getBottomDistance(), 60);
    EXPECT_EQ(left.getX(), Screen::left() + 60);
    EXPECT_EQ(left.getY(), Screen::bottom() - 60);
    EXPECT_EQ(right.getX(), Screen::right() - 60);
    EXPECT_EQ(right.getY(), Screen::bottom() - 60);
    EXPECT_TRUE(folders.documentNames().empty()) << "loading writes nothing";
}

// Any other text, even "center" or an empty string, is taken as left without an error.
TEST_F(JoystickTest, OnlyRightPutsTheStickOnTheRight) {
    for (const char* align : {"right", "left", "center", ""}) {
        JoystickControl stick(recording(std::string(align)));
        const double expected = std::string(align) == "right" ? Screen::right() - 60 : Screen::left() + 60;
        EXPECT_EQ(stick.getX(), expected) << '"' << align << '"';
    }
}

// The radius is a number of inches times the units per inch. At 4 inches that is 0.4 * 320 = 128;
// at 6 inches the factor changes and gives 0.75 * 213.3 = 160.
TEST_F(JoystickTest, TheDefaultRadiusIsFourTenthsOfAnInchBelowSixInchesOfWidthAndThreeQuartersFromThere) {
    const struct {
        std::optional<double> inchesWidth;
        double radius;
    } cases[] = {
        {std::nullopt, 40},          // no physical size: 100 units an inch
        {4.0, 0.4 * 1280 / 4.0},     // a phone
        {5.99, 0.4 * 1280 / 5.99},   // just below the bound
        {6.0, 0.75 * 1280 / 6.0},    // the bound itself is large
        {10.0, 0.75 * 1280 / 10.0},  // a tablet
    };
    for (const auto& c : cases) {
        platform::ScreenMetrics metrics = harness.runtime().screen();
        utils::Screen::update({.metrics = metrics, .androidDisplayWidthInches = c.inchesWidth,
                               .androidDisplayHeightInches = c.inchesWidth});
        // The expected radii are worked out from a width of 1280, so a different width would make
        // the comparisons below meaningless.
        ASSERT_EQ(Screen::width(), 1280);
        const controls::JoystickConfig config = controls::defaultJoystickConfig();
        EXPECT_DOUBLE_EQ(config.radius, c.radius) << c.inchesWidth.value_or(0);
        EXPECT_DOUBLE_EQ(config.horizontalDistance, 1.5 * c.radius);
        EXPECT_DOUBLE_EQ(config.bottomDistance, 1.5 * c.radius);
    }
}

TEST_F(JoystickTest, TheSavedLayoutComesBackWhole) {
    {
        // This stick lives only inside the block, so the ones created afterwards can have the
        // values only from the file.
        JoystickControl stick(recording());
        stick.setRadius(80);
        stick.setHorizontalDistance(130);
        stick.setBottomDistance(5);
        stick.save();
    }
    // Both sides are parsed before they are compared, so key order and spacing in the file do not
    // matter.
    EXPECT_EQ(platform::Json::parse(gametest::contentOf(folders.documents() / "joysticks.json")),
              platform::Json::parse(R"({"horizontalDistance": 130, "bottomDistance": 5, "radius": 80})"));
    JoystickControl left(recording());
    JoystickControl right(recording("right"));
    EXPECT_EQ(left.config(), (controls::JoystickConfig{130, 5, 80}));
    EXPECT_EQ(left.getX(), Screen::left() + 130);
    EXPECT_EQ(right.getX(), Screen::right() - 130);
    EXPECT_EQ(right.getY(), Screen::bottom() - 5);
}

TEST_F(JoystickTest, AStoredValueOutsideItsBoundsFallsBackToItsDefault) {
    // The screen is 1280 x 720: the sides take 0 to 360, the bottom 0 to 720, the radius 36 to 136.
    const struct {
        const char* document;
        // The fields are in the order horizontal distance, bottom distance, radius: {60, 100, 40}
        // is a rejected radius beside an accepted bottom distance of 100. Each value is judged on
        // its own, and the bounds themselves are accepted.
        controls::JoystickConfig expected;
    } cases[] = {
        {R"({"radius": 36, "horizontalDistance": 0, "bottomDistance": 0})", {0, 0, 36}},
        {R"({"radius": 136, "horizontalDistance": 360, "bottomDistance": 720})", {360, 720, 136}},
        {R"({"radius": -5})", {60, 60, 40}},
        {R"({"radius": 0})", {60, 60, 40}},
        {R"({"radius": 35.9, "bottomDistance": 100})", {60, 100, 40}},
        {R"({"radius": 136.1})", {60, 60, 40}},
        {R"({"radius": 200, "bottomDistance": 10})", {60, 10, 40}},
        {R"({"horizontalDistance": -0.5, "bottomDistance": 720.5})", {60, 60, 40}},
        {R"({"horizontalDistance": 360.5, "radius": 50})", {60, 60, 50}},
        {R"({"bottomDistance": -5})", {60, 60, 40}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(folders.documents());
        writeLayout(c.document);
        JoystickControl stick(recording());
        EXPECT_EQ(stick.config(), c.expected) << c.document;
    }
    // The log gathers lines over all the cases. The one looked for comes from the radius of -5;
    // the bottom distance of -5 is logged under its own key, if at all, and cannot stand in for
    // it.
    const auto& lines = folders.logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "warn:\tDocument [joysticks.json]: [radius] holds -5; using its default."),
              lines.end());
}

// The stored zero is replaced by 40, so a touch 30 from the centre falls inside the ring; with a
// radius of zero there would be nothing to hit.
TEST_F(JoystickTest, AStickWhoseStoredRadiusWasZeroCanStillBeTouched) {
    writeLayout(R"({"radius": 0})");
    JoystickControl stick(recording());
    touch(TouchPhase::began, stick.getX() + 30, stick.getY());
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"rotation 0", "touchDown"}));
}

// A value of the wrong type costs only that value its default. Text that does not parse, or that
// is not an object, loses the whole layout, and the file is then kept under another name.
TEST_F(JoystickTest, ASavedLayoutFillsWhatItLacksWithDefaultsAndADamagedOneFallsBackToThem) {
    const struct {
        const char* document;
        controls::JoystickConfig expected;
        bool keptAside;
    } cases[] = {
        {R"({"radius": 50})", {60, 60, 50}, false},
        {R"({"radius": 200, "bottomDistance": 10})", {60, 10, 40}, false},  // 200 is beyond the bounds
        {R"({"radius": "big", "horizontalDistance": 90})", {90, 60, 40}, false},
        {R"({"radius": 50)", {60, 60, 40}, true},
        {R"([1, 2])", {60, 60, 40}, true},
    };
    for (const auto& c : cases) {
        // A file kept aside by an earlier case would raise the count of names checked below, so
        // every case starts from an empty folder.
        std::filesystem::remove_all(folders.documents());
        writeLayout(c.document);
        JoystickControl stick(recording());
        EXPECT_EQ(stick.config(), c.expected) << c.document;
        const std::vector<std::string> names = folders.documentNames();
        // Kept aside means that exactly one file is left and that it no longer has the layout's
        // name.
        EXPECT_EQ(names.size() == 1 && names[0] != "joysticks.json", c.keptAside) << c.document;
    }
}

TEST_F(JoystickTest, AFailedSaveSaysSoAndLeavesTheSavedLayoutWhole) {
    writeLayout(R"({"radius": 50})");
    JoystickControl stick(recording());
    stick.setRadius(90);
    // The failure strikes just before the rename that would put the new text in place, so the
    // saved document must still hold the radius 50 and not 90.
    folders.files().setBeforeRenameForTesting([] { return platform::Result<void>(platform::failure("disk full")); });
    try {
        stick.save();
        // Reached only if save() returns normally; without this line a swallowed error would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Could not open [joysticks.json] for writing.");
    }
    EXPECT_EQ(gametest::contentOf(folders.documents() / "joysticks.json"), R"({"radius": 50})");
}

// A value out of range is not moved to the nearest bound: 35.9 leaves 40, not 36, and 136.1 leaves
// 40, not 136. The ring's width is checked as well, since drawing and number have to agree: 80
// gives 160.
TEST_F(JoystickTest, TheRadiusTakesBothBoundsAndNothingBeyond) {
    const struct {
        double requested, expected;
    } cases[] = {{36, 36}, {136, 136}, {35.9, 40}, {136.1, 40}, {80, 80}};
    for (const auto& c : cases) {
        JoystickControl stick(recording());
        stick.setRadius(c.requested);
        EXPECT_EQ(stick.getRadius(), c.expected) << c.requested;
        EXPECT_EQ(stick.view()->getWidth(), 2 * c.expected) << "the ring follows the radius";
    }
}

// The same point, 70 from the centre, is tried twice: outside a ring of 40, inside one of 80.
// Changing the radius therefore has to change the area that takes touches, not just the drawing.
TEST_F(JoystickTest, TheTouchAreaFollowsTheRadius) {
    JoystickControl stick(recording());
    const double x = stick.getX() + 70, y = stick.getY();
    touch(TouchPhase::began, x, y);
    touch(TouchPhase::ended, x, y);
    EXPECT_TRUE(takeHeard().empty()) << "70 from the centre of a 40 ring";
    stick.setRadius(80);
    touch(TouchPhase::began, x, y);
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"rotation 0", "touchDown"}));
}

// The knob's position is an offset from the centre and is not held inside the ring: a finger 300
// to the left puts it at -300. Angles lie above -180 and up to 180, so straight left reads 180,
// and (10, -10) reads -45.
TEST_F(JoystickTest, TheKnobStaysUnderTheFingerAndTheAnglePointsAtIt) {
    JoystickControl stick(recording());
    const double cx = stick.getX(), cy = stick.getY();
    const struct {
        TouchPhase phase;
        double dx, dy;
        const char* heard;
    } steps[] = {
        {TouchPhase::began, 0, 0, "rotation 0"},  // the centre itself, before the touch-down
        {TouchPhase::moved, 0, 30, "rotation 90"},
        {TouchPhase::moved, -300, 0, "rotation 180"},  // far outside the ring
        {TouchPhase::moved, 10, -10, "rotation -45"},
        {TouchPhase::moved, -20, -0.0, "rotation 180"},
    };
    for (const auto& s : steps) {
        touch(s.phase, cx + s.dx, cy + s.dy);
        const std::vector<std::string> heard = takeHeard();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard[0], s.heard);
        EXPECT_EQ(stick.knobPosition().x, s.dx);
        EXPECT_EQ(stick.knobPosition().y, s.dy);
        // Only the beginning of a touch adds touchDown, and the rotation comes before it, so a
        // listener that fires on touchDown already has the aim.
        if (s.phase == TouchPhase::began) {
            EXPECT_EQ(heard, (std::vector<std::string>{"rotation 0", "touchDown"}));
        }
    }
    // Letting go brings the knob back to the centre, wherever the finger was.
    touch(TouchPhase::ended, cx - 20, cy);
    EXPECT_EQ(stick.knobPosition().x, 0);
    EXPECT_EQ(stick.knobPosition().y, 0);
}

// From 500 to 749 is 249 and makes a double tap; 750 is exactly 250 and does not. The double tap
// takes the place of touchUp and tap, while release comes first in every case. With no double-tap
// callback the quick release stays an ordinary tap.
TEST_F(JoystickTest, TwoReleasesLessThanAQuarterSecondApartMakeADoubleTap) {
    const struct {
        bool withDoubleTap;
        double second;
        std::vector<std::string> secondRelease;
    } cases[] = {
        {true, 749, {"release", "doubleTap"}},
        {true, 750, {"release", "touchUp", "tap"}},
        {false, 749, {"release", "touchUp", "tap"}},
        {true, 251, {"release", "doubleTap"}},  // |500 - 251| < 250: the difference is taken either way
    };
    for (const auto& c : cases) {
        // Every case has a stick of its own, so a release from the case before cannot pair with
        // this one's first.
        JoystickControl stick(recording(std::nullopt, c.withDoubleTap));
        const double x = stick.getX(), y = stick.getY();
        at(500);
        touch(TouchPhase::began, x, y);
        takeHeard();
        touch(TouchPhase::ended, x, y);
        EXPECT_EQ(takeHeard(), (std::vector<std::string>{"release", "touchUp", "tap"}));
        at(c.second);
        touch(TouchPhase::began, x, y);
        takeHeard();
        touch(TouchPhase::ended, x, y);
        EXPECT_EQ(takeHeard(), c.secondRelease) << c.second;
    }
}

// The gaps are 200, 200 and 300. The release at 1400 is a double tap because it is measured from
// 1200, itself a double tap; if a double tap cleared the reference, 1400 would be a plain tap.
TEST_F(JoystickTest, EveryReleaseIsTheReferenceForTheNext) {
    JoystickControl stick(recording());
    const double x = stick.getX(), y = stick.getY();
    std::vector<std::string> lastOfEach;
    for (double t : {1000.0, 1200.0, 1400.0, 1700.0}) {
        at(t);
        touch(TouchPhase::began, x, y);
        touch(TouchPhase::ended, x, y);
        lastOfEach.push_back(takeHeard().back());
    }
    EXPECT_EQ(lastOfEach, (std::vector<std::string>{"tap", "doubleTap", "doubleTap", "tap"}));
}

TEST_F(JoystickTest, ACancelledTouchLetsGoWithoutTapping) {
    JoystickControl stick(recording());
    const double x = stick.getX(), y = stick.getY();
    at(1000);
    touch(TouchPhase::began, x + 10, y);
    input.input().cancelTouch(2);
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"rotation 0", "touchDown", "release", "touchUp"}));
    EXPECT_EQ(stick.knobPosition().x, 0);
    // Only 100 after the cancel, well inside the 250 of a double tap, so the plain tap below shows
    // that the cancel did not set the reference time.
    at(1100);
    touch(TouchPhase::began, x, y);
    touch(TouchPhase::ended, x, y);
    EXPECT_EQ(takeHeard().back(), "tap") << "a cancel is no half of a double tap";
}

TEST_F(JoystickTest, AHiddenStickTakesNoTouches) {
    JoystickControl stick(recording());
    stick.hide();
    touch(TouchPhase::began, stick.getX(), stick.getY());
    EXPECT_TRUE(takeHeard().empty());
    stick.show();
    // A new id is used because touch 2 began on the hidden stick and was never ended.
    touch(TouchPhase::began, stick.getX(), stick.getY(), 3);
    EXPECT_FALSE(takeHeard().empty());
}

// Edit mode needs display objects that are made only for an editable stick, so edit() on a plain
// one raises an assertion. A stick in edit mode still calls its listeners: 20 above the centre
// gives -90 and a touchDown.
TEST_F(JoystickTest, EditingShowsTheOutlinesAndKeepsTheTouches) {
    JoystickControl plain(recording());
    EXPECT_EQ(components::testing::assertionOf([&] { plain.edit(true); }),
              "edit() called on a non-editable joystick (which doesn't have any of the editing display objects).");

    JoystickParams params = recording("right");
    params.editable = true;
    params.editing = true;
    params.caption = "Aim";
    JoystickControl editable(std::move(params));
    EXPECT_TRUE(editable.isEditing());
    touch(TouchPhase::began, editable.getX(), editable.getY() - 20);
    EXPECT_EQ(takeHeard(), (std::vector<std::string>{"rotation -90", "touchDown"}));
    editable.edit(false);
    EXPECT_FALSE(editable.isEditing());
}

TEST_F(JoystickTest, DefaultsReplaceTheConfigWithoutSavingIt) {
    writeLayout(R"({"radius": 100, "horizontalDistance": 200, "bottomDistance": 150})");
    JoystickControl stick(recording());
    // Moves the stick at once but touches only its values in memory. The file keeps 100, 200 and
    // 150, so a stick created now would still read the saved layout.
    stick.loadDefaultConfig();
    EXPECT_EQ(stick.config(), (controls::JoystickConfig{60, 60, 40}));
    EXPECT_EQ(stick.getX(), Screen::left() + 60);
    EXPECT_EQ(gametest::contentOf(folders.documents() / "joysticks.json"),
              R"({"radius": 100, "horizontalDistance": 200, "bottomDistance": 150})");
}

TEST_F(JoystickTest, ARemovedStickLeavesTheDisplay) {
    // Held by pointer so that it can be destroyed in the middle of a touch, while the finger is
    // still down.
    auto stick = std::make_unique<JoystickControl>(recording());
    const double x = stick->getX(), y = stick->getY();
    touch(TouchPhase::began, x, y);
    stick.reset();  // while held
    // Drops what the beginning of the touch and the removal itself sent; from here on, the rest of
    // that touch must reach no callback.
    takeHeard();
    touch(TouchPhase::moved, x + 5, y);
    touch(TouchPhase::ended, x + 5, y);
    EXPECT_TRUE(takeHeard().empty());
    EXPECT_EQ(harness.find("joystickLeft"), nullptr);
}

}  // namespace
