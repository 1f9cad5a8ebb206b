/*
 * Checks a slider's value, handle position, fill and events by setting values directly and by
 * sending finger touches through a dispatcher. Most expectations rest on one mapping: the handle's
 * centre is at 16 + value * 2 inside the slider, and 20 further right on the stage. A fresh slider
 * at value 25 is built for each fixture test, and its listener turns events into short strings.
 */
#include "platform/widgets/slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/touch_dispatcher.h"
#include "platform/widgets/widget_touch_support.h"

namespace platform {
namespace {

using testing::Finger;

// Five frames within the 128 x 128 sheet; the second and fourth share one rectangle. Frame numbers
// beyond these five are refused, which the last test uses.
ImageSheetPtr sliderSheet() {
    ImageSheetOptions o;
    o.frames = {{0, 0, 126, 126}, {127, 58, 1, 28}, {127, 29, 1, 28}, {127, 58, 1, 28}, {127, 0, 1, 28}};
    return std::make_shared<ImageSheet>("slider.png", PixelSize{128, 128}, o);
}

// A slider 232 wide at (20, 100): the handle's centre travels 200 units, from x 36 to 236.
struct SliderFixture : ::testing::Test {
    GroupPtr root = std::make_shared<Group>();
    TouchDispatcher touches{root};
    ManualClock clock;
    std::vector<std::string> events;
    std::shared_ptr<Slider> slider;

    void SetUp() override {
        SliderOptions o;
        o.width = 232;
        o.sheet = sliderSheet();
        o.value = 25;
        // The value is cut to a whole number for the text, so "moved 82" shows no fraction.
        o.listener = [this](const SliderEvent& e) { events.push_back(sliderPhaseName(e.phase) + std::string(" ") + std::to_string(int(e.value))); };
        slider = std::make_shared<Slider>(touches, o);
        slider->setPosition(20, 100);
        root->insert(slider);
    }
};

// Values are clamped before the handle is placed: 150 is stored as 100 and gives 16 + 200 = 216,
// while 33 gives 82.
TEST_F(SliderFixture, SetValuePlacesTheHandleAndClamps) {
    struct Case {
        double value, stored, handleX;
    };
    const Case cases[] = {{0, 0, 16}, {50, 50, 116}, {100, 100, 216}, {150, 100, 216}, {-5, 0, 16}, {33, 33, 82}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        slider->setValue(c.value);
        EXPECT_DOUBLE_EQ(slider->value(), c.stored);
        EXPECT_DOUBLE_EQ(slider->handleX(), c.handleX);
    }
    EXPECT_TRUE(events.empty());  // setValue tells nobody
}

// The fill's x is its middle, so its left edge is x less half the width, at 1. With a width of 115
// it ends at 116, the handle's centre for value 50.
TEST_F(SliderFixture, TheFillRunsFromTheLeftEndToTheHandle) {
    slider->setValue(50);
    const auto& parts = slider->children();
    const auto fill = std::find_if(parts.begin(), parts.end(), [](const auto& p) { return p->name == "slider.fill"; });
    ASSERT_NE(fill, parts.end());
    EXPECT_DOUBLE_EQ((*fill)->localBounds().width(), 115);
    EXPECT_DOUBLE_EQ((*fill)->x() - 115.0 / 2, 1);
    EXPECT_EQ(slider->height(), 32);
    EXPECT_EQ(slider->width(), 232);
}

// Values round to the nearest whole: 57.2 gives (57.2 - 36) / 2 = 10.6, so 11. At 25 the result is
// negative and held to 0.
TEST_F(SliderFixture, TheTouchPositionPicksAWholeValueHeldTo0To100) {
    struct Case {
        double contentX;
        double value;
    };
    // Content x = 20 (slider left) + 16 + value * 2.
    const Case cases[] = {{136, 50}, {56, 10}, {57.2, 11}, {36, 0}, {25, 0}, {236, 100}, {250, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentX);
        EXPECT_DOUBLE_EQ(slider->valueAt(slider->contentToLocal({c.contentX, 0}).x), c.value);
    }
}

// Touching down already moves the handle and sends "moved 50". The lift counts as a position too:
// x 96 gives 30, sent only as "ended 30".
TEST_F(SliderFixture, ADragSendsMovedAndEndedAndKeepsTheTouchOffTheSlider) {
    Finger finger(touches, clock);
    EXPECT_TRUE(finger.down(136, 110));
    finger.move(176, 300);  // far below the slider: it still has the touch
    finger.move(900, 300);
    EXPECT_DOUBLE_EQ(slider->value(), 100);
    finger.up(96, 300);
    EXPECT_EQ((std::vector<std::string>{"moved 50", "moved 70", "moved 100", "ended 30"}), events);
    EXPECT_EQ(touches.focus(1), nullptr);
    EXPECT_DOUBLE_EQ(slider->handleX(), 16 + 60);
}

// The touch sets (200 - 36) / 2 = 82. Cancelling restores the 25 from before it, and listeners
// learn this from the "ended" event, with no further "moved".
TEST_F(SliderFixture, ACancelledTouchPutsTheHandleBack) {
    Finger finger(touches, clock);
    finger.down(200, 110);
    finger.cancel(200, 110);
    EXPECT_DOUBLE_EQ(slider->value(), 25);
    EXPECT_EQ((std::vector<std::string>{"moved 82", "ended 25"}), events);
}

TEST_F(SliderFixture, ATouchBesideTheThinTrackStillCounts) {
    Finger finger(touches, clock);
    EXPECT_TRUE(finger.down(136, 100 + 2));  // above the 7-unit track, inside the handle's height
    EXPECT_DOUBLE_EQ(slider->value(), 50);
    finger.up(136, 102);
    EXPECT_FALSE(finger.down(136, 100 + 40));  // below the handle
}

// The default options have no sheet, and 20 is narrower than the 32-unit handle. A frame number
// outside the sheet raises a different exception type.
TEST(Slider, RefusesNoSheetOrAWidthUnderTheHandle) {
    GroupPtr root = std::make_shared<Group>();
    TouchDispatcher touches(root);
    EXPECT_THROW(Slider(touches, SliderOptions{}), std::invalid_argument);
    EXPECT_THROW(Slider(touches, SliderOptions{.width = 20, .sheet = sliderSheet()}), std::invalid_argument);
    EXPECT_THROW(Slider(touches, SliderOptions{.sheet = sliderSheet(), .frames = {.fill = 9}}), std::out_of_range);
}

}  // namespace
}  // namespace platform
