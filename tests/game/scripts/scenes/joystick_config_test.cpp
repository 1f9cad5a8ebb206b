// The joystick layout screen: the sliders' ranges on both sticks, a stored layout outside them,
// Defaults, Save, and the test mode's rings whose ticks turn where each stick is pushed.
#include "scripts/scenes/joystick_config.h"

#include <cmath>
#include <fstream>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/json/json.h"
#include "scripts/controls/joystick_config.h"
#include "scripts/scenes/options.h"
#include "scripts/scenes/title.h"
#include "scripts/utils/screen.h"

namespace {

namespace Screen = utils::Screen;

// Holds what every test here needs once the screen is up. open() fills both fields, so they are
// null and 0 before it. The pointer is borrowed from the scene manager and is good only while this
// screen is the current scene.
struct JoystickLayout : menutest::MenuGame {
    scenes::JoystickConfigScene* screen = nullptr;
    double S = 0;
    void open() {
        start();
        toTitle();
        game->scenes().gotoScene(scenes::JOYSTICK_CONFIG_SCENE);
        h->step();
        screen = &dynamic_cast<scenes::JoystickConfigScene&>(*game->scenes().currentScene());
        // The shorter screen side is the unit of the distance sliders: the sides reach S / 2, the
        // bottom reaches S.
        S = std::min(Screen::width(), Screen::height());
    }
    // Before start-up, as an earlier run left it.
    void storeLayout(double side, double bottom, double radius) {
        // The stream is a temporary, so the file is flushed and closed when the statement ends.
        // Call this before open(), which starts the game.
        std::ofstream(documents.path() / "joysticks.json")
            << platform::Json{{"horizontalDistance", side}, {"bottomDistance", bottom}, {"radius", radius}}.dump();
    }
    void bothSticks(const std::function<void(const controls::JoystickControl&)>& check) {
        check(screen->moveStick());
        check(screen->aimStick());
    }
};

TEST_F(JoystickLayout, EachSliderSetsItsQuantityOnBothSticks) {
    open();
    const struct {
        // Each slider is linear from 0 to 100. At 50 the radius is 36 + 50 * 0.5 = 61, the side
        // distance a quarter of S and the bottom distance half of S.
        double position, radius, side, bottom;  // side and bottom as shares of S
    } cases[] = {{0, 36, 0, 0}, {50, 61, 0.25, 0.5}, {100, 86, 0.5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        screen->sizeSlider()->setValue(c.position);
        screen->sidesSlider()->setValue(c.position);
        screen->bottomSlider()->setValue(c.position);
        bothSticks([&](const controls::JoystickControl& stick) {
            EXPECT_NEAR(stick.getRadius(), c.radius, 1e-9);
            EXPECT_NEAR(stick.getHorizontalDistance(), c.side * S, 1e-9);
            EXPECT_NEAR(stick.getBottomDistance(), c.bottom * S, 1e-9);
        });
    }
    // At 0 the centres stand on the side and bottom edges.
    screen->sidesSlider()->setValue(0);
    screen->bottomSlider()->setValue(0);
    const platform::Point move = screen->moveStick().view()->getGlobalCoordinates();
    EXPECT_NEAR(move.x, Screen::left(), 1e-6);
    EXPECT_NEAR(move.y, Screen::bottom(), 1e-6);
}

TEST_F(JoystickLayout, AStoredLayoutOutsideTheRangesShowsTheEndsUntilMovedAndSaveWritesIt) {
    // A radius of 120 lies past the slider's top end of 86, so the slider can only show 100 while
    // the sticks keep 120.
    storeLayout(20, 30, 120);
    open();
    EXPECT_EQ(screen->sizeSlider()->getValue(), 100) << "clamped";
    EXPECT_NEAR(screen->moveStick().getRadius(), 120, 1e-9) << "kept until the slider moves";
    // Save without touching anything writes the layout as the sticks hold it.
    click("buttons.save");
    settle();
    EXPECT_EQ(scene(), scenes::OPTIONS_SCENE);
    // The whole layout is compared: a radius of 86 here would mean that the clamped slider value
    // had been written back.
    EXPECT_EQ(controls::loadJoystickConfig(), (controls::JoystickConfig{.horizontalDistance = 20, .bottomDistance = 30, .radius = 120}));
}

TEST_F(JoystickLayout, DefaultsPutTheDefaultLayoutOnBothSticksAndSliders) {
    storeLayout(20, 30, 80);
    open();
    click("buttons.defaults");
    const controls::JoystickConfig defaults = controls::defaultJoystickConfig();
    // The sliders limit what Defaults can set, so the expected radius is the default brought into
    // 36 to 86.
    const double radius = std::clamp(defaults.radius, 36.0, 86.0);
    bothSticks([&](const controls::JoystickControl& stick) { EXPECT_NEAR(stick.getRadius(), radius, 1e-6); });
    // The slider's mapping run backwards: a radius of 61 gives (61 - 36) / 50 * 100 = 50.
    EXPECT_NEAR(*screen->sizeSlider()->getValue(), (radius - 36) / 50 * 100, 1e-6);
    // A default distance greater than S would pass the slider's end, so the expected position
    // stops at 100.
    EXPECT_NEAR(*screen->bottomSlider()->getValue(), std::min(100.0, defaults.bottomDistance / S * 100), 1e-6);
    // Cancel writes nothing: the stored layout stays.
    click("buttons.cancel");
    settle();
    EXPECT_NEAR(controls::loadJoystickConfig().radius, 80, 1e-9);
}

TEST_F(JoystickLayout, InTestModeEachTickStandsWhereItsStickIsPushed) {
    open();
    click("buttons.test");
    ASSERT_TRUE(screen->testing());
    EXPECT_FALSE(screen->saveButton()->isVisible());
    EXPECT_TRUE(screen->editButton()->isVisible());
    EXPECT_FALSE(screen->moveStick().isEditing());
    EXPECT_TRUE(screen->moveTick()->isVisible());
    // One whole drag from the stick's centre, sent before a single step. y grows downwards, so a
    // positive dy pushes down. Ticks are measured clockwise from the top: (0, 20) gives 180 and
    // (20, -20) gives 45.
    auto push = [&](const controls::JoystickControl& stick, double dx, double dy) {
        const platform::Point c = stick.view()->getGlobalCoordinates();
        h->touch(platform::TouchPhase::began, c.x, c.y);
        h->touch(platform::TouchPhase::moved, c.x + dx, c.y + dy);
        h->touch(platform::TouchPhase::ended, c.x + dx, c.y + dy);
        h->step();
    };
    push(screen->moveStick(), 0, 20);
    EXPECT_NEAR(screen->moveTick()->getAngle(), 180, 1e-6) << "straight down: the ring's bottom";
    push(screen->aimStick(), 20, -20);
    EXPECT_NEAR(screen->aimTick()->getAngle(), 45, 1e-6) << "up and right: half way from the top to the right";
    EXPECT_NEAR(screen->moveTick()->getAngle(), 180, 1e-6) << "a tick keeps its place after the finger lifts";
    // The back key leaves test mode for the options without writing.
    press("Backspace");
    settle();
    EXPECT_EQ(scene(), scenes::OPTIONS_SCENE);
    // No layout was stored before this test opened the screen, so loading still gives the
    // defaults.
    EXPECT_EQ(controls::loadJoystickConfig(), controls::defaultJoystickConfig());
}

}  // namespace
