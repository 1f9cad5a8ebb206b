// The splash on the manual clock: the pictures appear at 850 ms and slide in one after another,
// the title follows about 3950 ms after entering, nothing the player presses leaves the splash,
// and a splash that has been left never moves the game on.
#include "scripts/scenes/splash.h"
#include "scripts/scenes/title.h"

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/utils/screen.h"

#include <stdexcept>

namespace {

using menutest::MenuGame;
using scenes::SPLASH_IMAGES;
using scenes::SplashScene;

struct Splash : MenuGame {
    // The left edge of each picture, or nothing before the pictures are made.
    std::vector<double> lefts() const {
        std::vector<double> out;
        for (const scenes::SplashImage& picture : SPLASH_IMAGES)
            if (const platform::DisplayObject* image = find(picture.file)) out.push_back(image->contentBounds().xMin);
        return out;
    }
    // A picture is centred in its row where its proportions leave it narrower than the row.
    static double inset() {
        const scenes::SplashGeometry& g = SplashScene::geometry();
        return (g.imageWidth - g.pictureWidth()) / 2;
    }
    double restLeft(int i) const { return (SPLASH_IMAGES[static_cast<std::size_t>(i)].fromRight ? 50 : 0) + inset(); }
    double startLeft(int i) const {
        return (SPLASH_IMAGES[static_cast<std::size_t>(i)].fromRight ? utils::Screen::width() : -utils::Screen::width()) +
               inset();
    }
};

TEST(SplashGeometry, PicturesFillThreeQuartersOfTheScreenInThreeRows) {
    const scenes::SplashGeometry g = scenes::SplashGeometry::compute(480, 320, 20);
    EXPECT_DOUBLE_EQ(g.imageWidth, 430);
    EXPECT_DOUBLE_EQ(g.imageHeight, 70);  // 320 x 0.75 / 3 - 10
    EXPECT_DOUBLE_EQ(g.imageTop(0), 30);
    EXPECT_DOUBLE_EQ(g.imageTop(1), 110);
    EXPECT_DOUBLE_EQ(g.imageTop(2), 190);
    EXPECT_DOUBLE_EQ(g.imageTop(2) + g.imageHeight + g.verticalGap, 20 + 0.75 * 320 + 10);
}

TEST_F(Splash, PicturesSlideInOnTheirScheduleThenTheTitleFollows) {
    start();
    ASSERT_EQ(scene(), "scripts.scenes.splash");
    EXPECT_EQ(logCount("Scene (scripts.scenes.splash) Started"), 1u);

    stepTo(849);
    EXPECT_TRUE(lefts().empty()) << "nothing but the background before 850 ms";

    // The pictures are made at the first frame after 850 ms, all at their start places; the
    // first moves at once, the second 500 ms later, the third 1100 ms later.
    h->step();
    const double shown = now();
    ASSERT_EQ(lefts().size(), 3u);
    // (The first has had the one frame of its slide that the frame loop gives a new tween.)
    EXPECT_GT(lefts()[0], restLeft(0) + 0.7 * (startLeft(0) - restLeft(0)));
    for (int i = 1; i < 3; ++i) EXPECT_DOUBLE_EQ(lefts()[i], startLeft(i)) << i;
    const auto heightOf = [&](int i) { return find(SPLASH_IMAGES[i].file)->contentBounds().height(); };
    EXPECT_NEAR(heightOf(0), SplashScene::geometry().pictureHeight(), 1e-6);

    struct Moment {
        double afterShownMs;
        bool moved[3];
    } moments[] = {{100, {true, false, false}},  {490, {true, false, false}}, {580, {true, true, false}},
                   {1090, {true, true, false}}, {1180, {true, true, true}}};
    for (const Moment& m : moments) {
        stepTo(shown + m.afterShownMs);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lefts()[i] != startLeft(i), m.moved[i]) << "image " << i << " at " << m.afterShownMs << " ms";
    }

    // All at rest once the third slide is done (850 + 1100 + 1000 ms after entering) ...
    stepTo(shown + 2100 + 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lefts()[i], restLeft(i), 1e-6) << i;
    // ... and the title a second later, without an effect.
    stepTo(3900);
    EXPECT_EQ(scene(), "scripts.scenes.splash");
    stepTo(4010);
    EXPECT_EQ(scene(), "scripts.scenes.title");
    EXPECT_EQ(h->runtime().stage().scenes()->numChildren(), 1u) << "the splash is gone at once";
}

TEST_F(Splash, StartsTheChorusAndTheThemeMusic) {
    start();
    ASSERT_TRUE(game->sound().MusicHandle.has_value());
}

TEST_F(Splash, BackKeyAndBButtonDoNothing) {
    start("android-phone");
    auto& pad = h->addController("Acme Gamepad");
    stepMs(1000);
    press("AC Back");
    pad.setButton(1, true);
    h->step();
    pad.setButton(1, false);
    h->step();
    EXPECT_FALSE(h->runtime().quitRequested());
    EXPECT_EQ(scene(), "scripts.scenes.splash");
    stepTo(4010);
    EXPECT_EQ(scene(), "scripts.scenes.title");
}

TEST_F(Splash, ASplashThatWasLeftNeverMovesTheGameOn) {
    // Before the pictures, while the first slides, and just before the last slide ends (leaving
    // with an effect keeps the pictures on screen while the effect runs), and just before the
    // splash would go on by itself, its timer falling due while the effect runs.
    for (const double leaveAt : {500.0, 1200.0, 2900.0, 3800.0}) {
        start();
        stepMs(leaveAt);
        game->scenes().gotoScene("scripts.scenes.options", {.effect = "zoomInOutFade", .time = 300});
        stepMs(5000);
        EXPECT_EQ(scene(), "scripts.scenes.options") << "left at " << leaveAt << " ms";
        game.reset();
        h.reset();
    }
}

TEST_F(Splash, ATitleThatFailsToBuildSendsThePlayerBackToTheSplashWithOneReport) {
    struct BrokenTitle : platform::Scene {
        void create(const platform::SceneEvent&) override { throw std::runtime_error("the title cannot be built"); }
    };
    start();
    game->scenes().registerScene(scenes::TITLE_SCENE, [] { return std::make_unique<BrokenTitle>(); });
    for (int round = 1; round <= 3; ++round) {
        stepMs(4000);
        ASSERT_TRUE(game->dialogs().alerts.shown()) << "round " << round;
        press("Return");
        stepMs(400);
        EXPECT_EQ(scene(), "scripts.scenes.splash") << "round " << round;
    }
    EXPECT_EQ(logCount("Error report not sent"), 1u) << "reported once, however often it comes back";
    EXPECT_EQ(logCount("not reported again"), 2u);
    EXPECT_EQ(logCount("Scene (scripts.scenes.splash) Started"), 4u) << "one visit per round, no stray timers";
}

TEST_F(Splash, EachEntryReplaysTheSlides) {
    start();
    stepMs(2000);
    game->scenes().gotoScene(scenes::SPLASH_SCENE);
    EXPECT_TRUE(lefts().empty()) << "a new visit starts without pictures";
    stepMs(900);
    ASSERT_EQ(lefts().size(), 3u);
    EXPECT_NE(lefts()[0], 50.0);
    stepMs(3100);
    EXPECT_EQ(scene(), "scripts.scenes.title");
    EXPECT_EQ(logCount("Scene (scripts.scenes.splash) Started"), 2u);
}

}  // namespace
