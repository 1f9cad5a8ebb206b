// The options list and the control, sound and graphics screens: which buttons the list shows in
// which build, what the control options offer on OUYA, the graphics slider's resting places and
// levels, and the music preview that Cancel and back take back.
#include "scripts/scenes/graphics_config.h"

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/controls/focusable.h"
#include "scripts/scenes/gameplay_config.h"
#include "scripts/scenes/options.h"
#include "scripts/scenes/title.h"
#include "scripts/scenes/sound_config.h"
#include "scripts/services/settings.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/running_game.h"

namespace {

namespace Settings = services::SettingsService;

// The debug switches are global and outlive a test, so they are cleared on both sides of it. This
// destructor runs before the base one, so the switches are already cleared when the game is torn
// down.
struct SettingsScreens : menutest::MenuGame {
    SettingsScreens() { Globals::debug() = {}; }
    ~SettingsScreens() override { Globals::debug() = {}; }

    // Jumps straight to the named scene with no effect and gives it one frame. The cast is to a
    // reference, so a current scene of another type throws std::bad_cast here instead of handing
    // back a null. Tests that need the focus manager step on by 400 ms first.
    template <typename Screen>
    Screen& open(const char* name) {
        game->scenes().gotoScene(name);
        h->step();
        return dynamic_cast<Screen&>(*game->scenes().currentScene());
    }
    // Reads what the audio channel plays at, not what the sound service reports as the music
    // volume. The preview test needs the two apart, because a preview moves only this one.
    double musicChannelVolume() {
        return utils::runningGame().find<startup::Game::Services>()->audio->volume(services::SoundService::MUSIC_CHANNEL);
    }
};

TEST_F(SettingsScreens, TheOptionsListFollowsTheBuildAndTheController) {
    // Two independent rules give the four lists: a controller takes the joystick layout out, and a
    // dev build puts debug in just before credits.
    const struct {
        bool dev, controller;
        std::vector<std::string> buttons;
    } cases[] = {
        {false, false, {"buttons.gameplayConfig", "buttons.joystickConfig", "buttons.soundConfig", "buttons.graphicsConfig", "buttons.credits", "buttons.back"}},
        {true, false, {"buttons.gameplayConfig", "buttons.joystickConfig", "buttons.soundConfig", "buttons.graphicsConfig", "buttons.debug", "buttons.credits", "buttons.back"}},
        {false, true, {"buttons.gameplayConfig", "buttons.soundConfig", "buttons.graphicsConfig", "buttons.credits", "buttons.back"}},
        {true, true, {"buttons.gameplayConfig", "buttons.soundConfig", "buttons.graphicsConfig", "buttons.debug", "buttons.credits", "buttons.back"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dev " << c.dev << ", controller " << c.controller);
        Globals::dev() = c.dev;
        // The debug controller counts as a connected one.
        Globals::debug().enabled = Globals::debug().controllerInput = c.controller;
        start();
        toTitle();
        auto& options = open<scenes::OptionsScene>(scenes::OPTIONS_SCENE);
        std::vector<std::string> shown;
        // Starts far above any button, so the first one passes too; from then on each top must lie
        // strictly below the one before.
        double lastTop = -1e9;
        for (const controls::ButtonPtr& button : options.buttons()) {
            shown.push_back(button->getLayout()->display.primaryObject->name);
            EXPECT_NEAR(button->getWidth(), 150, 1e-9);
            EXPECT_GT(button->getTop(), lastTop);
            lastTop = button->getTop();
        }
        EXPECT_EQ(shown, c.buttons);
        stepMs(400);
        ASSERT_NE(options.focusManager(), nullptr);
        EXPECT_EQ(options.focusManager()->size(), c.buttons.size());
        // The focus index counts from 1.
        EXPECT_EQ(options.focusManager()->focusIndex(), 1u) << "the first button has the focus in the simulator";
        // Back, the delete key, leads to the title.
        press("Backspace");
        settle();
        EXPECT_EQ(scene(), "scripts.scenes.title");
        // The game runs on the harness's runtime, so it has to go first. Left to the next start(),
        // the old harness would be replaced while the old game still used it.
        game.reset();
        h.reset();
        Globals::debug() = {};
    }
}

TEST_F(SettingsScreens, OnOuyaTheControlOptionsOfferAndStoreOnlyLockOn) {
    start("ouya");
    toTitle();
    auto& screen = open<scenes::GameplayConfigScene>(scenes::GAMEPLAY_CONFIG_SCENE);
    stepMs(400);
    ASSERT_EQ(screen.checks().size(), 1u);
    // One check and two buttons: the stick options that are not offered take no place in the focus
    // order either.
    EXPECT_EQ(screen.focusManager()->size(), 3u) << "lock-on, Save, Cancel";
    screen.saveButton()->focusListener({.type = controls::FocusEventType::TRIGGER});
    EXPECT_EQ(Settings::stored(Settings::Setting::LOCK_ON), true) << "stored as it stood";
    // Null means no value was stored at all, which differs from a stored false: saving here must
    // not decide options the screen never showed.
    EXPECT_TRUE(Settings::stored(Settings::Setting::JOYSTICK_AIM).is_null());
    EXPECT_TRUE(Settings::stored(Settings::Setting::JOYSTICK_FIRE).is_null());
}

TEST(GraphicsSlider, RestsOnlyOnTheFourLevels) {
    // The pairs sit on both sides of each switch point: 16 and 17 round 16.5, 49 and 50 round
    // 49.5, 82 and 83 at the top. 83 is 17 away from both 66 and 100, and the tie goes up.
    const struct {
        double released, rest;
        int level;
    } cases[] = {{0, 0, 0},     {16, 0, 0},    {17, 33, 1},   {49, 33, 1},  {50, 66, 2},
                 {82, 66, 2},   {83, 100, 3},  {99, 100, 3},  {67, 66, 2},  {100, 100, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(scenes::snapGraphicsSlider(c.released), c.rest) << c.released;
        EXPECT_EQ(scenes::graphicsLevelAt(c.rest), c.level) << c.released;
    }
    // There and back through the slider, no level may turn into another.
    for (int level = 0; level <= 3; ++level) EXPECT_EQ(scenes::graphicsLevelAt(scenes::graphicsSliderAt(level)), level);
}

TEST_F(SettingsScreens, TheGraphicsSliderStepsBetweenLevelsAndSaveSetsTheLevel) {
    start();
    toTitle();
    // Set before the screen is opened, because the slider takes its first place from the level in
    // force: level 2 rests at 66.
    utils::GraphicsUtil::setGraphicsLevel(2);
    auto& screen = open<scenes::GraphicsConfigScene>(scenes::GRAPHICS_CONFIG_SCENE);
    const controls::SliderPtr& slider = screen.qualitySlider();
    EXPECT_EQ(slider->getValue(), 66);
    // Each row goes on from the rest of the row before, starting at 66. Down acts as Left and Up
    // as Right; a step past either end stays there. The walk ends at 100, so the level saved, 3,
    // differs from the 2 it began with.
    const struct {
        controls::FocusEventType step;
        double rest;
    } steps[] = {{controls::FocusEventType::RIGHT, 100}, {controls::FocusEventType::RIGHT, 100},
                 {controls::FocusEventType::LEFT, 66},   {controls::FocusEventType::DOWN, 33},
                 {controls::FocusEventType::LEFT, 0},    {controls::FocusEventType::LEFT, 0},
                 {controls::FocusEventType::UP, 33},     {controls::FocusEventType::RIGHT, 66},
                 {controls::FocusEventType::RIGHT, 100}};
    for (const auto& s : steps) {
        slider->focusListener({.type = s.step});
        EXPECT_EQ(slider->getValue(), s.rest);
    }
    EXPECT_EQ(utils::GraphicsUtil::getGraphicsLevel(), 2) << "nothing before Save";
    screen.saveButton()->focusListener({.type = controls::FocusEventType::TRIGGER});
    EXPECT_EQ(utils::GraphicsUtil::getGraphicsLevel(), 3);
    EXPECT_EQ(Settings::stored(Settings::Setting::GRAPHICS), 3);
}

TEST_F(SettingsScreens, TheMusicPreviewIsTakenBackByCancelAndBack) {
    start();
    toTitle();
    // A first run plays at the default; after a save, at the saved volume.
    const struct {
        // The order matters: all cases share one running game and one documents folder, so those
        // with nothing saved must come before 0.3 is stored.
        std::optional<double> saved;
        const char* leaveBy;
    } cases[] = {{std::nullopt, "cancel"}, {std::nullopt, "Backspace"}, {0.3, "cancel"}, {0.3, "Backspace"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leaveBy << " after " << c.saved.value_or(-1));
        if (c.saved) Settings::save(Settings::Setting::MUSIC, *c.saved);
        auto& screen = open<scenes::SoundConfigScene>(scenes::SOUND_CONFIG_SCENE);
        stepMs(400);
        // The slider counts in hundredths of the volume: 0.6 shows as 60, 0.3 as 30.
        EXPECT_NEAR(*screen.musicSlider()->getValue(), c.saved.value_or(0.6) * 100, 1e-9);
        screen.musicSlider()->setValue(10);
        // With no music playing, the channel's volume would say nothing about the preview.
        ASSERT_TRUE(game->sound().MusicHandle) << "the theme plays";
        EXPECT_NEAR(musicChannelVolume(), 0.1, 1e-9) << "heard at once";
        EXPECT_NEAR(game->sound().getMusicVolume(), c.saved.value_or(0.6), 1e-9) << "the preview stores nothing";
        if (std::string(c.leaveBy) == "cancel") click("buttons.cancel");
        else press("Backspace");
        settle();
        EXPECT_EQ(scene(), "scripts.scenes.options");
        // Back from the previewed 0.1 to the volume before the screen was opened, 0.6 or 0.3,
        // whichever way it was left.
        EXPECT_NEAR(musicChannelVolume(), c.saved.value_or(0.6), 1e-9);
    }
}

}  // namespace
