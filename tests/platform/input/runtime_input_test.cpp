/*
 * Runs a headless Runtime with a RuntimeInput attached and checks that events from SDL's queue
 * reach key listeners and objects on the stage. Events are pushed first and handled in the
 * following step(). The profile chosen as the identity decides the name of the back key and what
 * an unhandled one does, which the last two tests read from quitRequested().
 */
#include "platform/input/runtime_input.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/sdl_event_hook.h"

namespace platform {
namespace {

struct Box : DisplayObject {
    const char* kind() const override { return "box"; }
};

// The options keep only a pointer to the clock, so the caller's clock must outlive the runtime;
// the tests declare it first for that reason.
RuntimeOptions headlessAs(const char* profile, ManualClock& clock) {
    RuntimeOptions options;
    options.identity = SystemInfo::profileNamed(profile);
    options.clock = &clock;
    options.headless = true;
    return options;
}

// Leaves the state field at zero even for a press, so the phase has to come from the event type.
// SDL copies the event into its queue, so a local variable will do.
void pushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST(RuntimeInput, TheBackKeyIsTheIdentitys) {
    EXPECT_EQ(backKeyNameFor(*SystemInfo::profileNamed("desktop")), "deleteBack");
    EXPECT_EQ(backKeyNameFor(*SystemInfo::profileNamed("android-phone")), "back");
    EXPECT_EQ(backKeyNameFor(*SystemInfo::profileNamed("ipad")), "back");
}

TEST(RuntimeInput, WindowEventsOfAFrameReachListenersAndTheStage) {
    ManualClock clock;
    Runtime runtime(headlessAs("desktop", clock));
    RuntimeInput input(runtime);
    std::vector<std::string> heard;
    auto keys = input.input().events().addKeyListener([&heard](KeyEvent& e) {
        heard.push_back(e.keyName + " " + keyPhaseName(e.phase));
        return false;
    });
    auto box = runtime.stage().scenes()->make<Box>();
    // Large enough to hold the finger's position whatever the size of the stage.
    box->setWidth(1e6);
    box->setHeight(1e6);
    box->addTouchListener([&heard](const TouchEvent& e) {
        heard.push_back(std::string("touch ") + touchPhaseName(e.phase) + " " + std::to_string(e.id));
        return true;
    });

    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 3;
    down.tfinger.fingerId = 77;
    SDL_PushEvent(&down);
    SDL_Event cancel{};
    // Cancelling a touch has its own registered event type, which carries the finger id in
    // user.code. It is 77 as in the press above, so the cancel finds touch 2.
    cancel.type = touchCancelledEventType();
    cancel.user.code = 77;
    SDL_PushEvent(&cancel);
    // One step handles all three queued events in the order they were pushed.
    runtime.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"deleteBack down", "touch began 2", "touch cancelled 2"}));
}

TEST(RuntimeInput, OnAPhoneAnUnhandledBackKeyLeavesTheGame) {
    ManualClock clock;
    Runtime runtime(headlessAs("android-phone", clock));
    RuntimeInput input(runtime);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    pushKey(SDL_KEYUP, SDLK_AC_BACK);
    runtime.step();
    // Only the release of the key makes the runtime ask to quit; nothing in this test claims it.
    EXPECT_TRUE(runtime.quitRequested());
}

// On the desktop the system's answer to a back key is to close the game, as the close box does;
// a handled one, a press alone or another key closes nothing.
TEST(RuntimeInput, OnTheDesktopAnUnhandledEscapeOrBackspaceClosesTheGame) {
    const struct {
        const char* profile;
        SDL_Keycode key;
        // The flags say whether a listener claims the key, whether a release follows the press,
        // and whether the runtime should then ask to quit.
        bool handled, released, quits;
    } cases[] = {
        {"desktop", SDLK_ESCAPE, false, true, true},   {"desktop", SDLK_BACKSPACE, false, true, true},
        {"desktop", SDLK_ESCAPE, true, true, false},   {"desktop", SDLK_ESCAPE, false, false, false},
        {"desktop", SDLK_RETURN, false, true, false},  {"ipad", SDLK_ESCAPE, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + SDL_GetKeyName(c.key) + (c.handled ? " handled" : "") +
                     (c.released ? "" : " held"));
        // Each case gets a fresh runtime, as a quit request from one case would hide the result of
        // the next.
        ManualClock clock;
        Runtime runtime(headlessAs(c.profile, clock));
        RuntimeInput input(runtime);
        // Claims either every key or none, so a handled case covers both press and release.
        auto keys = input.input().events().addKeyListener([handled = c.handled](KeyEvent&) { return handled; });
        pushKey(SDL_KEYDOWN, c.key);
        if (c.released) pushKey(SDL_KEYUP, c.key);
        runtime.step();
        EXPECT_EQ(runtime.quitRequested(), c.quits);
    }
}

}  // namespace
}  // namespace platform
