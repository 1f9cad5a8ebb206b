// The menu frame: the button-row rule, the shared bottom row, and what a screen holds between
// its enter and exit (back handler, focus manager, layout), seen on the statistics screen.
#include "scripts/scenes/menu_scene.h"

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/scenes/stats.h"
#include "scripts/utils/screen.h"

namespace {

using menutest::MenuGame;

TEST(ButtonRow, EachButtonIsCentredInItsShareOfTheWidth) {
    const struct {
        double width;
        int count;
        std::vector<double> lefts;
    } cases[] = {
        {480, 3, {30, 190, 350}},   // p = (160 - 100) / 2
        {480, 2, {70, 310}},        // p = (240 - 100) / 2
        {568, 3, {44.6666666666667, 234, 423.333333333333}},
        {300, 3, {0, 100, 200}},    // no room to spare
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.lefts.size(), static_cast<std::size_t>(c.count));
        for (int k = 0; k < c.count; ++k) {
            const double left = scenes::buttonRowLeft(c.width, c.count, k);
            EXPECT_NEAR(left, c.lefts[static_cast<std::size_t>(k)], 1e-9) << c.width << " / " << c.count << " #" << k;
            // Centred in its n-th of the width.
            EXPECT_NEAR(left + 50, (k + 0.5) * c.width / c.count, 1e-9);
        }
    }
}

struct Frame : MenuGame {};

TEST_F(Frame, AScreenHoldsItsHandlersFromEnterToExit) {
    start();
    stepMs(4100);
    const std::size_t programHandlers = SceneCommon::liveBackHandlerCount();
    game->scenes().gotoScene("scripts.scenes.stats", {.effect = "zoomInOutFade", .time = 300});
    auto& screen = dynamic_cast<scenes::StatsScene&>(*game->scenes().currentScene());
    EXPECT_EQ(screen.focusManager(), nullptr) << "not entered while the effect runs";
    stepMs(400);
    ASSERT_NE(screen.backHandle(), nullptr);
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), programHandlers + 1);
    ASSERT_NE(screen.focusManager(), nullptr);
    EXPECT_EQ(screen.focusManager()->size(), 1u);
    EXPECT_EQ(screen.view().name, "stats");
    // Back under the list, centred, 5 above the bottom edge.
    EXPECT_NEAR(screen.backButton()->getX(), utils::Screen::centerX(), 1e-9);
    EXPECT_NEAR(screen.backButton()->getBottom(), utils::Screen::bottom() - 5, 1e-9);
    EXPECT_EQ(logCount("Scene (scripts.scenes.stats) Started"), 1u);

    const std::shared_ptr<components::SceneLayout> layout = screen.layout();
    game->scenes().gotoScene("scripts.scenes.title");
    EXPECT_EQ(SceneCommon::liveBackHandlerCount(), programHandlers) << "removed on exit";
    stepMs(400);
    EXPECT_TRUE(layout->isRemoved()) << "removed after the screen has gone";
}

}  // namespace
