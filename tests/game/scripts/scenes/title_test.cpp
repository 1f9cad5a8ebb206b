// The title: its layout (pictures at rest, the row of three buttons, the version text), its
// buttons by mouse, keyboard and controller, the back key left to the system, no focus shown on
// touch-only devices, and a rebuild when the device turns to its other landscape side.
#include "scripts/scenes/title.h"

#include <algorithm>
#include <cmath>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "scripts/scenes/splash.h"
#include "scripts/utils/screen.h"

namespace {

using menutest::MenuGame;
namespace Screen = utils::Screen;

// Starts the game on several device profiles, goes past the splash to the title and checks what is
// drawn there and where each kind of input leads. The layout is worked out again from the screen's
// size and compared with the live objects. The navigation tests send clicks, keys, pad buttons and
// orientation changes, let the game settle and then read the scene's name, the focused button or
// the runtime's quit request. Tests that cover several profiles or builds tear the game down after
// each round.
TEST(TitleVersion, VersionTextFromTheAppVersion) {
    const struct {
        const char* appVersion;
        bool dev;
        const char* shown;
    } cases[] = {{"1.2.3", false, "v1.2.3"}, {"1.2.3", true, "v1.2.3 (dev)"}, {"", false, "v0.0.0"}, {"", true, "v0.0.0 (dev)"}};
    for (const auto& c : cases) EXPECT_EQ(scenes::versionText(c.appVersion, c.dev), c.shown) << c.appVersion << c.dev;
}

struct Title : MenuGame {
    // Throws when the current scene is not the title, so call it only after toTitle() or a checked
    // return.
    scenes::TitleScene& title() { return dynamic_cast<scenes::TitleScene&>(*game->scenes().currentScene()); }
    // The focused button's caption id, or nothing.
    std::optional<std::string> focused() {
        // A missing manager and a manager without a focused item both count as no focus.
        const auto& fm = title().focusManager();
        if (!fm || !fm->focusIndex()) return std::nullopt;
        const char* ids[] = {"buttons.play", "buttons.options", "buttons.stats"};
        // The focus index counts from 1 in the order of `ids`, so index 2 gives "buttons.options".
        // The lookup relies on the index staying within 1 to 3.
        return ids[*fm->focusIndex() - 1];
    }
};

TEST_F(Title, LooksLikeTheEndOfTheSplashWithARowOfButtonsAndTheVersion) {
    start();
    toTitle();
    const double W = Screen::width(), H = Screen::height(), T = Screen::top();
    // Three rows share the upper three quarters of the height, less a gap of 10 each, and p is the
    // space on either side of a 100-wide button centred in its third of the width. At 480 x 320
    // this gives h = 70 and p = 30. This local h hides the fixture's harness of the same name for
    // the rest of the test.
    const double h = H * 0.75 / 3 - 10, p = (W / 3 - 100) / 2;
    // The rows are W - 50 wide, so those starting at 50 end at the right edge of the screen and
    // the one starting at 0 ends 50 short of it.
    const double restLefts[] = {50, 0, 50};
    for (int i = 0; i < 3; ++i) {
        const platform::Rect r = find(scenes::SPLASH_IMAGES[i].file)->contentBounds();
        // Each in its row, w = W - 50 by h, as large as its proportions allow.
        EXPECT_NEAR((r.xMin + r.xMax) / 2, restLefts[i] + (W - 50) / 2, 1e-6) << i;
        // With a height of 320 and a top of 0 the row centres are 45, 125 and 205.
        EXPECT_NEAR((r.yMin + r.yMax) / 2, T + 10 + i * (h + 10) + h / 2, 1e-6) << i;
        // The tighter side of the row decides the size: the picture takes the row's full width or
        // the width that its full height allows, whichever is smaller.
        EXPECT_NEAR(r.width(), std::min(W - 50, h * scenes::SplashGeometry::PICTURE_ASPECT), 1e-6) << i;
        EXPECT_NEAR(r.height(), std::min(h, (W - 50) / scenes::SplashGeometry::PICTURE_ASPECT), 1e-6) << i;
    }
    // For a width of 480 the left edges are 30, 190 and 350: a margin of p before the first button
    // and 2p between neighbours.
    const double lefts[] = {p, 3 * p + 100, 5 * p + 200};
    const char* ids[] = {"buttons.play", "buttons.options", "buttons.stats"};
    const controls::ButtonPtr buttons[] = {title().playButton(), title().optionsButton(), title().statsButton()};
    const char* captions[] = {"Play", "Options", "Stats"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(find(ids[i]), nullptr) << ids[i];
        EXPECT_NEAR(buttons[i]->getLeft(), lefts[i], 1e-6) << ids[i];
        // The button row starts 10 below the three quarters taken by the pictures, at 250 on a
        // screen 320 high.
        EXPECT_NEAR(buttons[i]->getTop(), T + 0.75 * H + 10, 1e-6) << ids[i];
        EXPECT_NEAR(buttons[i]->getWidth(), 100, 1e-6);
        EXPECT_EQ(buttons[i]->label->getText(), captions[i]);
    }
    const auto& version = title().version();
    EXPECT_EQ(version->getText(), "v1.0");
    EXPECT_NEAR(version->getRight(), Screen::right() - 10, 1e-6);
    EXPECT_NEAR(version->getBottom(), Screen::bottom() - 10, 1e-6);
    EXPECT_EQ(version->highlightColor(), (components::ColorList{0, 0, 0}));
    EXPECT_FALSE(version->shadowColor().has_value());
    EXPECT_EQ(logCount("Scene (scripts.scenes.title) Started"), 1u);
}

// The pictures are drawn for a 16:9 screen; on a 4:3 or 3:2 one each keeps its proportions, as
// wide as its row and centred in the row's height, where a stretched one would fill the row.
TEST_F(Title, ThePicturesKeepTheirProportionsOnEveryScreen) {
    for (const char* profile : {"desktop", "ipad", "iphone", "android-phone"}) {
        SCOPED_TRACE(profile);
        start(profile);
        toTitle();
        const double W = Screen::width(), H = Screen::height(), T = Screen::top();
        const double rowHeight = H * 0.75 / 3 - 10;
        const double restLefts[] = {50, 0, 50};
        for (int i = 0; i < 3; ++i) {
            const char* file = scenes::SPLASH_IMAGES[i].file;
            const platform::Rect r = find(file)->contentBounds();
            const auto pixels = h->runtime().resources()->images().pixelSize(file);
            ASSERT_TRUE(pixels.has_value()) << file;
            // The shape is checked twice: against the file's own pixels, loosely because those are
            // whole numbers, and below against the constant used by the layout. Together they tie
            // the constant to the shipped pictures, so replacing a picture with one of another
            // shape fails here.
            EXPECT_NEAR(r.width() / r.height(), double(pixels->width) / pixels->height, 0.01) << file;
            EXPECT_NEAR(r.width() / r.height(), scenes::SplashGeometry::PICTURE_ASPECT, 1e-9) << file;
            // As large as the row allows, and centred in it.
            const double rowTop = T + 10 + i * (rowHeight + 10);
            // One side must fill the row, and the next two checks keep the other from passing it.
            // Together they allow only the largest size that fits.
            EXPECT_TRUE(std::abs(r.width() - (W - 50)) < 1e-6 || std::abs(r.height() - rowHeight) < 1e-6) << file;
            EXPECT_LE(r.width(), W - 50 + 1e-6) << file;
            EXPECT_LE(r.height(), rowHeight + 1e-6) << file;
            EXPECT_NEAR((r.xMin + r.xMax) / 2, restLefts[i] + (W - 50) / 2, 1e-6) << file;
            EXPECT_NEAR((r.yMin + r.yMax) / 2, rowTop + rowHeight / 2, 1e-6) << file;
        }
        game.reset();
        h.reset();
    }
}

TEST_F(Title, TheVersionFollowsTheBuild) {
    const struct {
        const char* appVersion;
        bool dev;
        const char* shown;
    } cases[] = {{"2.5", true, "v2.5 (dev)"}, {"", false, "v0.0.0"}};
    for (const auto& c : cases) {
        // The build flag and the app version are both settled before the title is made, as its
        // text is built from them.
        Globals::dev() = c.dev;
        start("desktop", [&](platform::SystemInfo& info) { info.appVersion = c.appVersion; });
        toTitle();
        EXPECT_EQ(title().version()->getText(), c.shown);
        game.reset();
        h.reset();
    }
}

TEST_F(Title, EachButtonOpensItsScreenByMouseAndBackReturns) {
    const struct {
        const char* button;
        const char* scene;
    } cases[] = {{"buttons.play", "scripts.scenes.game_type"},
                 {"buttons.options", "scripts.scenes.options"},
                 {"buttons.stats", "scripts.scenes.stats"}};
    start();
    toTitle();
    for (const auto& c : cases) {
        click(c.button);
        settle();
        EXPECT_EQ(scene(), c.scene);
        // Each round must end on the title, because the next one clicks a button there.
        click("buttons.back");
        settle();
        EXPECT_EQ(scene(), "scripts.scenes.title");
    }
}

TEST_F(Title, TheKeyboardMovesTheFocusRoundAndEnterOpensTheScreen) {
    start();
    toTitle();
    EXPECT_EQ(focused(), "buttons.play") << "the simulator focuses the first button at once";
    const struct {
        const char* key;
        const char* focus;
    } steps[] = {{"Down", "buttons.options"}, {"Right", "buttons.stats"}, {"Down", "buttons.play"},
                 {"Up", "buttons.stats"},     {"Left", "buttons.options"}};
    // Down and Right go forward, Up and Left go back, and both directions wrap: Down from Stats
    // reaches Play, and Up from Play reaches Stats. The last step ends on Options, the screen that
    // Return then opens.
    for (const auto& s : steps) {
        press(s.key);
        EXPECT_EQ(focused(), s.focus) << s.key;
    }
    press("Return");
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.options");
    press("Backspace");  // the options screen's back key listener starts on its first frame
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.title");
}

TEST_F(Title, AControllerCyclesTheButtonsAndAOpensThem) {
    start("android-phone");
    // The pad has to be there before the title is checked: with touch alone this profile suspends
    // the focus, as ATouchOnlyDeviceShowsNoFocus shows.
    auto& pad = h->addController("Acme Gamepad");
    h->step();
    toTitle();
    EXPECT_EQ(focused(), "buttons.play");
    auto button = [&](int number) {
        // Press and release each get a frame of their own, so that the game can see both states.
        pad.setButton(number, true);
        h->step();
        pad.setButton(number, false);
        h->step();
    };
    constexpr int A = 0, B = 1, DPAD_DOWN = 12;
    // Four presses go once round the three buttons and one further, leaving the focus on Options
    // for the A button below.
    for (const char* expected : {"buttons.options", "buttons.stats", "buttons.play", "buttons.options"}) {
        button(DPAD_DOWN);
        EXPECT_EQ(focused(), expected);
    }
    button(B);
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.title") << "B does nothing on the title";
    EXPECT_FALSE(h->runtime().quitRequested());
    button(A);
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.options");
    // The same button that did nothing on the title goes back from here.
    button(B);
    settle();
    EXPECT_EQ(scene(), "scripts.scenes.title");
}

TEST_F(Title, TheBackKeyIsLeftToTheSystemOnTheTitleOnly) {
    start("android-phone");
    toTitle();
    click("buttons.stats");
    settle();
    // The same key is sent on two screens. The statistics screen uses it up to go back, while the
    // title lets it through to the system, which then asks to quit.
    press("AC Back");
    EXPECT_FALSE(h->runtime().quitRequested()) << "handled on the statistics screen";
    settle();
    ASSERT_EQ(scene(), "scripts.scenes.title");
    press("AC Back");
    EXPECT_TRUE(h->runtime().quitRequested()) << "Android leaves the app";
}

// On the desktop the system's answer to the back key is to close the game: Escape or Backspace
// on the title quits, as the window's close box does; elsewhere they go back.
struct DesktopTitle : Title {
    void expectQuitBy(const char* key) {
        start("desktop");
        toTitle();
        click("buttons.stats");
        settle();
        press(key);
        // Checked before the scene has changed, so that the quit seen at the end can only come
        // from the second press.
        EXPECT_FALSE(h->runtime().quitRequested()) << "handled on the statistics screen";
        settle();
        ASSERT_EQ(scene(), "scripts.scenes.title");
        press(key);
        EXPECT_TRUE(h->runtime().quitRequested());
    }
};

// Each key has a test and so a game of its own, and a quit asked for by one cannot count for the
// other.
TEST_F(DesktopTitle, EscapeOnTheTitleQuits) { expectQuitBy("Escape"); }
TEST_F(DesktopTitle, BackspaceOnTheTitleQuits) { expectQuitBy("Backspace"); }

TEST_F(Title, ATouchOnlyDeviceShowsNoFocus) {
    start("android-phone");
    toTitle();
    // focused() also returns nothing when there is no manager, so its existence is checked first.
    // The focus must be suspended, not absent.
    ASSERT_TRUE(title().focusManager());
    EXPECT_TRUE(title().focusManager()->isSuspended());
    EXPECT_EQ(focused(), std::nullopt);
}

TEST_F(Title, TurningToTheOtherLandscapeSideRebuildsTheTitle) {
    start();
    toTitle();
    // Counts the title's start lines in the log, one for each time the scene is entered, which
    // makes a rebuild visible though the scene's name stays the same.
    const auto entries = [&] { return logCount("Scene (scripts.scenes.title) Started"); };
    ASSERT_EQ(entries(), 1u);
    h->runtime().setOrientation(platform::Orientation::landscapeLeft);
    h->step();
    EXPECT_EQ(entries(), 2u) << "rebuilt";
    EXPECT_EQ(focused(), "buttons.play");
    // Portrait comes first on purpose: if it replaced the remembered side, the return to
    // landscapeLeft would look like a turn and rebuild the title.
    for (const auto same : {platform::Orientation::portrait, platform::Orientation::landscapeLeft}) {
        h->runtime().setOrientation(same);
        h->step();
    }
    EXPECT_EQ(entries(), 2u) << "portrait and the same side again do nothing";
}

}  // namespace
