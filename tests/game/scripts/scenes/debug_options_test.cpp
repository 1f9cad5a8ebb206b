// The debug options screen: the tools it starts and stops on leaving for each change of the
// switches, Save and Cancel, the back key that does nothing, and the switches a run was started
// with (tools/run --dev --debug-flag) shown as they stand.
#include "scripts/scenes/debug_options.h"

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/controls/screen_shot_capturer.h"
#include "scripts/scenes/options.h"
#include "scripts/scenes/title.h"

namespace {

using Globals::DebugFlags;

TEST(DebugTools, OnlyWhatChangedIsStartedOrStopped) {
    // Screenshots and the debug controller run only with the master switch on. Turning on
    // screenshots alone therefore calls "off", and a change of the master switch calls both tools,
    // even one whose own switch did not change. The fps monitor depends on its own switch alone.
    const struct {
        const char* what;
        DebugFlags before, now;
        std::vector<std::string> calls;
    } cases[] = {
        {"nothing changed", {.enabled = true, .screenShots = true}, {.enabled = true, .screenShots = true}, {}},
        {"screenshots without the master switch", {}, {.screenShots = true}, {"screenShots off"}},
        {"the master switch joins screenshots already on", {.screenShots = true}, {.enabled = true, .screenShots = true},
         {"screenShots on", "controller off"}},
        {"the master switch off under both tools",
         {.enabled = true, .screenShots = true, .controllerInput = true},
         {.screenShots = true, .controllerInput = true},
         {"screenShots off", "controller off"}},
        {"the monitor on its own", {}, {.fpsMonitor = true}, {"fps on"}},
        {"the monitor off", {.fpsMonitor = true}, {}, {"fps off"}},
        {"the debug controller", {.enabled = true}, {.enabled = true, .controllerInput = true}, {"controller on"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> calls;
        // Makes a callback that notes its tool's name and the state asked for, so a call with true
        // on fps is stored as "fps on".
        auto record = [&calls](const char* tool) {
            return [&calls, tool](bool on) { calls.push_back(std::string(tool) + (on ? " on" : " off")); };
        };
        scenes::applyDebugTools(c.before, c.now, {record("fps"), record("screenShots"), record("controller")});
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

// The switches are global to the process, so they are reset before start-up and again afterwards,
// to keep one test's choices out of the next.
struct DebugOptions : menutest::MenuGame {
    DebugOptions() {
        Globals::dev() = true;
        Globals::debug() = {};
    }
    ~DebugOptions() override { Globals::debug() = {}; }
    // The returned reference lasts only as long as the scene does, so it must not be used after
    // leaving. The cast throws if another scene is current.
    scenes::DebugOptionsScene& open() {
        start();
        toTitle();
        game->scenes().gotoScene(scenes::DEBUG_OPTIONS_SCENE);
        h->step();
        return dynamic_cast<scenes::DebugOptionsScene&>(*game->scenes().currentScene());
    }
};

// Changes are held by the screen until Save, which writes the flags and starts the tools. The
// second half toggles two switches off again and cancels, so flags and tools must stay as Save
// left them.
TEST_F(DebugOptions, SaveWritesTheSwitchesAndStartsTheToolsThatChangedCancelChangesNothing) {
    auto& screen = open();
    ASSERT_EQ(screen.checks().size(), 13u);
    stepMs(400);
    click("optionNames.showFpsMonitor.check");
    click("optionNames.enableDebug.check");
    // Far down the list: pressed as the focus manager presses it.
    screen.checks()[11]->focusListener({.type = controls::FocusEventType::TRIGGER});
    EXPECT_FALSE(Globals::debug().fpsMonitor) << "nothing before Save";
    click("buttons.save");
    settle();
    EXPECT_EQ(scene(), scenes::OPTIONS_SCENE);
    EXPECT_TRUE(Globals::debug().fpsMonitor && Globals::debug().enabled && Globals::debug().screenShots);
    EXPECT_TRUE(game->fpsMonitor().isShowing());
    // The box exists because both the master switch and screenshots were turned on.
    EXPECT_NE(ScreenShotCapturer::box(), nullptr);

    // Toggling and Cancel: every switch and tool stays.
    game->scenes().gotoScene(scenes::DEBUG_OPTIONS_SCENE);
    h->step();
    stepMs(400);
    click("optionNames.showFpsMonitor.check");
    click("optionNames.enableDebug.check");
    click("buttons.cancel");
    settle();
    EXPECT_TRUE(Globals::debug().fpsMonitor && Globals::debug().enabled);
    EXPECT_TRUE(game->fpsMonitor().isShowing());
    EXPECT_NE(ScreenShotCapturer::box(), nullptr);
}

// Settling after the key gives a scene change time to happen, so an unchanged scene means the key
// was ignored.
TEST_F(DebugOptions, TheBackKeyDoesNothingHere) {
    open();
    stepMs(400);
    press("Backspace");
    settle();
    EXPECT_EQ(scene(), scenes::DEBUG_OPTIONS_SCENE);
}

TEST_F(DebugOptions, TheSwitchesARunStartedWithAreShownOn) {
    // As the command line's --debug-flag leaves them before start-up.
    Globals::debug().enabled = true;
    // Set before open(), since the screen takes its checks' state from the flags it finds; the
    // fixture's constructor has already cleared the rest.
    Globals::debug().hitBox = true;
    auto& screen = open();
    // Checks and switches are matched by index, so both lists must keep the same order. The flag
    // is a pointer to member, applied to the global switches.
    for (std::size_t i = 0; i < scenes::DEBUG_SWITCHES.size(); ++i) {
        const bool on = Globals::debug().*scenes::DEBUG_SWITCHES[i].flag;
        EXPECT_EQ(screen.checks()[i]->isSelected(), on) << scenes::DEBUG_SWITCHES[i].nameId;
    }
    // The loop compares against the live flags and would also pass if opening the screen had
    // cleared them, so two checks are required to be on outright.
    EXPECT_TRUE(screen.checks()[1]->isSelected());
    EXPECT_TRUE(screen.checks()[3]->isSelected());
}

}  // namespace
