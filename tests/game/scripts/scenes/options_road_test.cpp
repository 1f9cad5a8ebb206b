// The road from the title through every options screen and back, by mouse, keys and pad, on fresh
// documents: each setting changed and saved is in "settings.json" and "joysticks.json", acts at
// once (volumes, graphics level, debug switches) and is shown again after a restart; the same
// changes left by Cancel or back store nothing.
#include <filesystem>
#include <fstream>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/json/json.h"
#include "scripts/scenes/credits.h"
#include "scripts/scenes/gameplay_config.h"
#include "scripts/scenes/graphics_config.h"
#include "scripts/scenes/joystick_config.h"
#include "scripts/scenes/sound_config.h"
#include "scripts/services/sound.h"
#include "scripts/utils/graphics.h"

namespace {

namespace fs = std::filesystem;

struct OptionsRoad : menutest::MenuGame {
    OptionsRoad() { Globals::debug() = {}; }
    ~OptionsRoad() override { Globals::debug() = {}; }

    template <typename Screen>
    Screen& current() {
        return dynamic_cast<Screen&>(*game->scenes().currentScene());
    }
    void go(const std::string& buttonName, const char* expectedScene) {
        click(buttonName);
        settle();
        ASSERT_EQ(scene(), expectedScene) << "after " << buttonName;
    }
    void key(const std::string& name, const char* expectedScene) {
        press(name);
        settle();
        ASSERT_EQ(scene(), expectedScene) << "after " << name;
    }
    std::optional<platform::Json> document(const std::string& name) {
        for (const auto& entry : fs::recursive_directory_iterator(documents.path()))
            if (entry.path().filename() == name) {
                std::ifstream in(entry.path());
                return platform::Json::parse(in);
            }
        return std::nullopt;
    }
    // From the title into the options by the keyboard: Options is the title's second button.
    void toOptions() {
        toTitle();
        press("Down");
        key("Return", "scripts.scenes.options");
    }
};

constexpr const char* OPTIONS = "scripts.scenes.options";

TEST_F(OptionsRoad, EverySettingSavedIsStoredActsAtOnceAndSurvivesARestart) {
    Globals::dev() = true;
    start();
    ASSERT_NO_FATAL_FAILURE(toOptions());

    // Control options by mouse: lock-on and firing with the stick off.
    ASSERT_NO_FATAL_FAILURE(go("buttons.gameplayConfig", "scripts.scenes.gameplay_config"));
    click("optionNames.lockOn.check");
    click("optionNames.joystickFire.check");
    ASSERT_NO_FATAL_FAILURE(go("buttons.save", OPTIONS));

    // The joystick layout: the largest sticks, as a drag to the size slider's end would leave them.
    ASSERT_NO_FATAL_FAILURE(go("buttons.joystickConfig", "scripts.scenes.joystick_config"));
    current<scenes::JoystickConfigScene>().sizeSlider()->setValue(100);
    ASSERT_NO_FATAL_FAILURE(go("buttons.save", OPTIONS));

    // Sound by keys alone: Save has the focus; down to the effects slider, a step down; down to
    // the music slider, a step down; back up to Save and enter.
    ASSERT_NO_FATAL_FAILURE(go("buttons.soundConfig", "scripts.scenes.sound_config"));
    for (const char* k : {"Down", "PageDown", "Down", "PageDown", "Up", "Up"}) press(k);
    ASSERT_NO_FATAL_FAILURE(key("Return", OPTIONS));

    // Graphics down to the lowest level.
    ASSERT_NO_FATAL_FAILURE(go("buttons.graphicsConfig", "scripts.scenes.graphics_config"));
    current<scenes::GraphicsConfigScene>().qualitySlider()->setValue(10);
    EXPECT_EQ(current<scenes::GraphicsConfigScene>().qualitySlider()->getValue(), 0) << "snapped";
    ASSERT_NO_FATAL_FAILURE(go("buttons.save", OPTIONS));

    // Debug options: ads hidden, its switch reached by keys down the scrolling list.
    ASSERT_NO_FATAL_FAILURE(go("buttons.debug", "scripts.scenes.debug_options"));
    for (int i = 0; i < 8; ++i) press("Down");
    press("Return");
    ASSERT_NO_FATAL_FAILURE(go("buttons.save", OPTIONS));

    // The credits and back by the delete key, then the statistics from the title and back.
    ASSERT_NO_FATAL_FAILURE(go("buttons.credits", "scripts.scenes.credits"));
    stepMs(1000);
    ASSERT_NO_FATAL_FAILURE(key("Backspace", OPTIONS));
    ASSERT_NO_FATAL_FAILURE(go("buttons.back", "scripts.scenes.title"));
    ASSERT_NO_FATAL_FAILURE(go("buttons.stats", "scripts.scenes.stats"));
    ASSERT_NO_FATAL_FAILURE(key("Backspace", "scripts.scenes.title"));

    const std::optional<platform::Json> settings = document("settings.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->value("lockOn", true), false);
    EXPECT_EQ(settings->value("joystickAim", false), true);
    EXPECT_EQ(settings->value("joystickFire", true), false);
    EXPECT_NEAR(settings->value("sfx", 0.0), 0.9, 1e-9);
    EXPECT_NEAR(settings->value("music", 0.0), 0.5, 1e-9);
    EXPECT_EQ(settings->value("graphics", -1), 0);
    const std::optional<platform::Json> sticks = document("joysticks.json");
    ASSERT_TRUE(sticks);
    EXPECT_NEAR(sticks->value("radius", 0.0), 86, 1e-9);
    // In force now: the effect volume, the graphics level, the switch (in memory only).
    EXPECT_NEAR(game->sound().getSoundEffectsVolume(), 0.9, 1e-9);
    EXPECT_EQ(utils::GraphicsUtil::getGraphicsLevel(), 0);
    EXPECT_TRUE(Globals::debug().hideAds);

    // A new run on the same documents shows what was saved; the debug switch is gone.
    game.reset();
    h.reset();
    Globals::debug() = {};
    start();
    ASSERT_NO_FATAL_FAILURE(toOptions());
    ASSERT_NO_FATAL_FAILURE(go("buttons.gameplayConfig", "scripts.scenes.gameplay_config"));
    const auto& checks = current<scenes::GameplayConfigScene>().checks();
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_FALSE(checks[0]->isSelected());
    EXPECT_TRUE(checks[1]->isSelected());
    EXPECT_FALSE(checks[2]->isSelected());
    ASSERT_NO_FATAL_FAILURE(go("buttons.cancel", OPTIONS));
    ASSERT_NO_FATAL_FAILURE(go("buttons.soundConfig", "scripts.scenes.sound_config"));
    EXPECT_EQ(current<scenes::SoundConfigScene>().effectsSlider()->getValue(), 90);
    EXPECT_EQ(current<scenes::SoundConfigScene>().musicSlider()->getValue(), 50);
    ASSERT_NO_FATAL_FAILURE(key("Backspace", OPTIONS));
    ASSERT_NO_FATAL_FAILURE(go("buttons.joystickConfig", "scripts.scenes.joystick_config"));
    EXPECT_NEAR(current<scenes::JoystickConfigScene>().moveStick().getRadius(), 86, 1e-9);
    EXPECT_EQ(current<scenes::JoystickConfigScene>().sizeSlider()->getValue(), 100);
}

TEST_F(OptionsRoad, ChangesLeftByCancelOrBackStoreNothing) {
    Globals::dev() = true;
    start();
    ASSERT_NO_FATAL_FAILURE(toOptions());
    const double music = game->sound().getMusicVolume();

    ASSERT_NO_FATAL_FAILURE(go("buttons.gameplayConfig", "scripts.scenes.gameplay_config"));
    click("optionNames.lockOn.check");
    ASSERT_NO_FATAL_FAILURE(go("buttons.cancel", OPTIONS));

    ASSERT_NO_FATAL_FAILURE(go("buttons.soundConfig", "scripts.scenes.sound_config"));
    current<scenes::SoundConfigScene>().effectsSlider()->setValue(20);
    current<scenes::SoundConfigScene>().musicSlider()->setValue(10);
    ASSERT_NO_FATAL_FAILURE(key("Backspace", OPTIONS));

    ASSERT_NO_FATAL_FAILURE(go("buttons.graphicsConfig", "scripts.scenes.graphics_config"));
    const int level = utils::GraphicsUtil::getGraphicsLevel();
    current<scenes::GraphicsConfigScene>().qualitySlider()->setValue(level == 0 ? 100 : 0);
    ASSERT_NO_FATAL_FAILURE(go("buttons.cancel", OPTIONS));

    ASSERT_NO_FATAL_FAILURE(go("buttons.joystickConfig", "scripts.scenes.joystick_config"));
    current<scenes::JoystickConfigScene>().sizeSlider()->setValue(100);
    ASSERT_NO_FATAL_FAILURE(go("buttons.cancel", OPTIONS));

    ASSERT_NO_FATAL_FAILURE(go("buttons.debug", "scripts.scenes.debug_options"));
    click("optionNames.unlockAllLevels.check");
    ASSERT_NO_FATAL_FAILURE(go("buttons.cancel", OPTIONS));

    EXPECT_FALSE(document("joysticks.json"));
    const std::optional<platform::Json> settings = document("settings.json");
    for (const char* key : {"lockOn", "joystickAim", "joystickFire", "sfx", "music"})
        EXPECT_FALSE(settings && settings->contains(key)) << key;
    EXPECT_EQ(utils::GraphicsUtil::getGraphicsLevel(), level);
    EXPECT_NEAR(game->sound().getSoundEffectsVolume(), services::SoundService::DEFAULT_SFX_VOLUME, 1e-9);
    EXPECT_NEAR(game->sound().getMusicVolume(), music, 1e-9);
    EXPECT_FALSE(Globals::debug().unlockAllLevels);
}

// With a pad alone: the options list has no joystick layout (the sticks are not used), A presses
// the focused control, the d-pad moves the focus and B goes back.
TEST_F(OptionsRoad, APadTogglesAndSavesTheControlOptionsAndBGoesBack) {
    start("android-phone");
    auto& pad = h->addController("Acme Gamepad");
    h->step();
    toTitle();
    auto button = [&](int number) {
        pad.setButton(number, true);
        h->step();
        pad.setButton(number, false);
        h->step();
    };
    constexpr int A = 0, B = 1, DPAD_DOWN = 12;
    button(DPAD_DOWN);
    button(A);
    settle();
    ASSERT_EQ(scene(), OPTIONS);
    EXPECT_EQ(find("buttons.joystickConfig"), nullptr);
    button(A);
    settle();
    ASSERT_EQ(scene(), "scripts.scenes.gameplay_config");
    // Lock-on has the focus: A turns it off; down past the two stick options to Save.
    button(A);
    for (int i = 0; i < 3; ++i) button(DPAD_DOWN);
    button(A);
    settle();
    ASSERT_EQ(scene(), OPTIONS);
    EXPECT_EQ(document("settings.json")->value("lockOn", true), false);
    button(B);
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.title");
}

}  // namespace
