/*
 * Turns made-up mouse, finger and window events into touches and checks the phase, id, position
 * and start that a listener on the stage receives. Events pass through handleSdlEvent, which maps
 * window positions to content positions, and then reach one large box that claims them all. The
 * mouse is touch 1 and fingers count from 2, so both can be down together. The last test calls
 * touch() directly and skips the mapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/input/sdl_input.h"

namespace platform {
namespace {

struct Box : DisplayObject {
    const char* kind() const override { return "box"; }
};

// The mouse id in which tells a real mouse from SDL_TOUCH_MOUSEID, the id SDL gives to mouse
// events it makes from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, so 0.5 in a window 1000 wide is pixel
// 500.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A 480 x 320 content area in a 1000 x 640 window: scale 2, bars of 20 pixels left and right.
struct PointerInput : ::testing::Test {
    // Declared before input, whose initialiser uses it.
    GroupPtr stage = std::make_shared<Group>();
    InputSystem input{stage, Viewport::letterbox(480, 320, 1000, 640)};
    std::vector<std::string> heard;

    PointerInput() {
        auto screen = stage->make<Box>();
        // Lets the box hear touches although it is not visible.
        screen->setHitTestable(true);
        screen->setVisible(false);
        // Larger than the content area, so the positions used in these tests all land on the box.
        screen->setWidth(2000);
        screen->setHeight(2000);
        screen->addTouchListener([this](const TouchEvent& e) {
            heard.push_back(std::string(touchPhaseName(e.phase)) + " " + std::to_string(e.id) + " " + pos(e.x, e.y) +
                            " from " + pos(e.xStart, e.yStart));
            return true;
        });
    }
    // The cast cuts the fraction off instead of rounding, so 49.99 would read as 49.
    static std::string pos(double x, double y) {
        return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
    }
};

TEST_F(PointerInput, TheLeftMouseButtonIsTouchOne) {
    handleSdlEvent(input, mouseMotion(100, 100));  // not pressed: no touch
    handleSdlEvent(input, mouseButton(SDL_MOUSEBUTTONDOWN, 20, 0));
    // Pixel (120, 40) loses the 20 pixel bar and is halved: (120 - 20) / 2 = 50 and 40 / 2 = 20.
    handleSdlEvent(input, mouseMotion(120, 40));
    // The right button neither starts a second touch nor disturbs the one in progress.
    handleSdlEvent(input, mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT));
    handleSdlEvent(input, mouseButton(SDL_MOUSEBUTTONUP, 220, 60));
    handleSdlEvent(input, mouseMotion(300, 300));
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1 0,0 from 0,0", "moved 1 50,20 from 0,0",
                                               "ended 1 100,30 from 0,0"}));
}

// SDL can report one contact both as a finger and as a mouse. Taking both would give two touches
// for it, so the copies are dropped in either direction.
TEST_F(PointerInput, MouseEventsMadeUpFromFingersAreIgnored) {
    handleSdlEvent(input, mouseButton(SDL_MOUSEBUTTONDOWN, 20, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    handleSdlEvent(input, finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    EXPECT_TRUE(heard.empty());
}

TEST_F(PointerInput, FingersAreTouchesFromTwoUpWithTheirOwnStarts) {
    handleSdlEvent(input, finger(SDL_FINGERDOWN, 900, 0.02f, 0.0f));  // pixel (20, 0): content (0, 0)
    handleSdlEvent(input, finger(SDL_FINGERDOWN, 901, 0.5f, 0.5f));   // pixel (500, 320): (240, 160)
    handleSdlEvent(input, finger(SDL_FINGERMOTION, 900, 0.12f, 0.0f));
    handleSdlEvent(input, finger(SDL_FINGERUP, 900, 0.12f, 0.0f));
    // Finger 901 still holds id 3, so the new finger gets the lowest free id from 2 up, and its
    // start is its own, not that of finger 900.
    handleSdlEvent(input, finger(SDL_FINGERDOWN, 902, 0.02f, 0.0f));  // takes the freed id 2
    handleSdlEvent(input, finger(SDL_FINGERUP, 901, 0.5f, 0.5f));
    handleSdlEvent(input, finger(SDL_FINGERMOTION, 777, 0.5f, 0.5f));  // never went down
    EXPECT_EQ(heard, (std::vector<std::string>{"began 2 0,0 from 0,0", "began 3 240,160 from 240,160",
                                               "moved 2 50,0 from 0,0", "ended 2 50,0 from 0,0",
                                               "began 2 0,0 from 0,0", "ended 3 240,160 from 240,160"}));
}

TEST_F(PointerInput, LosingTheWindowCancelsTouchesInProgress) {
    handleSdlEvent(input, mouseButton(SDL_MOUSEBUTTONDOWN, 20, 0));
    handleSdlEvent(input, finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f));
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Each open touch is cancelled at its last position. The releases that follow find no touch in
    // progress and add nothing to heard.
    handleSdlEvent(input, focusLost);
    handleSdlEvent(input, mouseButton(SDL_MOUSEBUTTONUP, 20, 0));
    handleSdlEvent(input, finger(SDL_FINGERUP, 900, 0.5f, 0.5f));
    EXPECT_EQ(heard, (std::vector<std::string>{"began 1 0,0 from 0,0", "began 2 240,160 from 240,160",
                                               "cancelled 1 0,0 from 0,0", "cancelled 2 240,160 from 240,160"}));
}

TEST_F(PointerInput, InjectedTouchesUseContentPositions) {
    // The result is true because the box claims the touch. The position arrives unchanged, with
    // neither scale nor bars applied.
    EXPECT_TRUE(input.touch(TouchPhase::began, 4, 10, 20));
    EXPECT_TRUE(input.touch(TouchPhase::ended, 4, 30, 40));
    EXPECT_FALSE(input.touch(TouchPhase::moved, 4, 30, 40)) << "after its end the touch is gone";
    EXPECT_EQ(heard, (std::vector<std::string>{"began 4 10,20 from 10,20", "ended 4 30,40 from 10,20"}));
}

}  // namespace
}  // namespace platform
