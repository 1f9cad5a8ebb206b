/*
 * Sends made-up SDL key events through handleSdlEvent and checks the name, phase and descriptor
 * that a key listener receives. The fixture's listener records each event without claiming it, so
 * handling is left to listeners that a test adds itself. The last tests cover the back key, whose
 * name can be set and whose unhandled release runs the system back action.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_system.h"
#include "platform/input/sdl_input.h"

namespace platform {
namespace {

// The state is derived from the type, so the two cannot disagree. A nonzero repeat marks a press
// generated by holding the key down.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat;
    e.key.keysym.sym = key;
    return e;
}

struct KeyboardInput : ::testing::Test {
    InputSystem input{std::make_shared<Group>(), Viewport::letterbox(480, 320, 960, 640)};
    std::vector<std::string> heard;  // "name phase descriptor"
    Subscription listener = input.events().addKeyListener([this](KeyEvent& e) {
        heard.push_back(e.keyName + " " + keyPhaseName(e.phase) + " " + e.descriptor);
        return false;
    });

    // Sends a press only and returns the text before the first space, so "numPad+ down Keyboard"
    // gives "numPad+". An unreported key leaves heard empty and gives an empty name. Clearing
    // first keeps an earlier key from being read as the answer.
    std::string nameOf(SDL_Keycode key) {
        heard.clear();
        handleSdlEvent(input, keyEvent(SDL_KEYDOWN, key));
        if (heard.empty()) return "";
        return heard[0].substr(0, heard[0].find(' '));
    }
};

TEST_F(KeyboardInput, KeysReadUnderTheGamesNames) {
    const std::pair<SDL_Keycode, const char*> cases[] = {
        {SDLK_w, "w"}, {SDLK_a, "a"}, {SDLK_s, "s"}, {SDLK_d, "d"}, {SDLK_g, "g"}, {SDLK_e, "e"}, {SDLK_z, "z"},
        {SDLK_7, "7"}, {SDLK_SPACE, "space"}, {SDLK_RETURN, "enter"}, {SDLK_BACKSPACE, "deleteBack"},
        {SDLK_PAGEUP, "pageUp"}, {SDLK_PAGEDOWN, "pageDown"}, {SDLK_KP_PLUS, "numPad+"},
        {SDLK_KP_MINUS, "numPad-"}, {SDLK_KP_2, "numPad2"}, {SDLK_KP_4, "numPad4"}, {SDLK_KP_6, "numPad6"},
        {SDLK_KP_8, "numPad8"}, {SDLK_LCTRL, "leftCtrl"}, {SDLK_RCTRL, "rightCtrl"}, {SDLK_UP, "up"},
        {SDLK_DOWN, "down"}, {SDLK_LEFT, "left"}, {SDLK_RIGHT, "right"}, {SDLK_F5, "f5"},
        {SDLK_ESCAPE, "back"}, {SDLK_AC_BACK, "back"}, {SDLK_MENU, "menu"},
        {SDLK_VOLUMEUP, ""},  // no name: not reported
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(nameOf(key), name) << SDL_GetKeyName(key);
}

TEST_F(KeyboardInput, PhasesComeFromPressAndReleaseAndAutoRepeatIsDropped) {
    handleSdlEvent(input, keyEvent(SDL_KEYDOWN, SDLK_w));
    // A repeat counts as consumed although no listener hears it, hence true here and only two
    // entries in heard.
    EXPECT_TRUE(handleSdlEvent(input, keyEvent(SDL_KEYDOWN, SDLK_w, 1)));
    EXPECT_TRUE(handleSdlEvent(input, keyEvent(SDL_KEYDOWN, SDLK_w, 1)));
    handleSdlEvent(input, keyEvent(SDL_KEYUP, SDLK_w));
    EXPECT_EQ(heard, (std::vector<std::string>{"w down Keyboard", "w up Keyboard"}));
}

TEST_F(KeyboardInput, EscapeReadsAsTheBackKeyOfThePlatform) {
    input.events().setBackKeyName("deleteBack");
    EXPECT_EQ(nameOf(SDLK_ESCAPE), "deleteBack");
}

TEST_F(KeyboardInput, SystemBackRunsOnlyForAReleasedBackKeyNobodyHandled) {
    int systemBacks = 0;
    input.events().setSystemBackAction([&systemBacks] { ++systemBacks; });
    // The listener below holds this by reference, so changing it later turns the same listener
    // from passing the key on into claiming it.
    bool handleBack = false;
    auto backHandler = input.events().addKeyListener([&handleBack](KeyEvent& e) {
        return handleBack && e.keyName == "back" && e.phase == KeyPhase::up;
    });

    handleSdlEvent(input, keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_EQ(systemBacks, 0) << "the press alone does nothing";
    handleSdlEvent(input, keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_EQ(systemBacks, 1);

    handleBack = true;
    handleSdlEvent(input, keyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    // Only the release is claimed here; the press goes through unhandled and still must not run
    // the action.
    handleSdlEvent(input, keyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_EQ(systemBacks, 1) << "a handled back key is the game's";

    // Backspace reads as "deleteBack" while the back key is named "back" in this test, so its
    // unhandled release does not match.
    handleSdlEvent(input, keyEvent(SDL_KEYUP, SDLK_BACKSPACE));
    EXPECT_EQ(systemBacks, 1) << "other keys are never the system's";
}

}  // namespace
}  // namespace platform
