// The level intro over a paused level: the picture and the typed text side by side, the first
// tap (or the controller's A button) showing the whole text and starting the pulsing "Tap to
// Continue", the next one closing the overlay, which resumes the World and runs onComplete; the
// typed part kept across a turn of the device; the required parameters and a picture path that
// leaves the resource folder refused.
#include "scripts/overlays/level_intro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/services/loading_game.h"
#include "platform/display/image.h"
#include "scripts/components/assertion.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/world.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace {

using Look = overlays::LevelIntroLook;
namespace Screen = utils::Screen;

constexpr const char* PICTURE = "images/intros/city.png";
constexpr const char* WORDS = "Hogsworth arrives in the city.<pause> The Vegans are said to live here.";
constexpr const char* SHOWN = "Hogsworth arrives in the city. The Vegans are said to live here.";
constexpr int PAD_A = 0;  // the OUYA pad's O button, its A

struct LevelIntro : loadingtest::LoadingGame {
    int completions = 0;
    // Whether the World was paused when onComplete ran.
    std::vector<bool> pausedAtCompletion;
    platform::VirtualController* pad = nullptr;

    // The game ends while the counts its intro's completion writes still exist: its exit, when
    // the game ends with the intro up, calls the completion.
    ~LevelIntro() override { game.reset(); }

    // The level scene as the intro finds it: the World paused by the loading steps.
    void begin(const char* profile = "desktop") {
        start(profile);
        scenes().registerScene(loadingtest::LEVEL_SCENE, [] { return std::make_unique<platform::Scene>(); });
        scenes().gotoScene(loadingtest::LEVEL_SCENE);
        h->step();
    }
    void plugInPad() {
        pad = &h->addController("OUYA Game Controller");
        h->step();
        GameController::detectControllers();
        ASSERT_TRUE(GameController::isControllerConnected());
    }
    void show(overlays::LevelIntroParams params) {
        scenes().showOverlay(overlays::LEVEL_INTRO_OVERLAY,
                             {.effect = "ZoomIn", .time = 300, .params = std::move(params), .isModal = true});
    }
    void showWords(const std::string& words = WORDS) {
        show({.image = PICTURE, .text = words, .onComplete = [this] {
                  ++completions;
                  pausedAtCompletion.push_back(engine::World::isPaused());
              }});
        h->step();
    }
    const overlays::LevelIntroOverlay* intro() {
        return dynamic_cast<const overlays::LevelIntroOverlay*>(scenes().overlay());
    }
    const overlays::LevelIntroParts& parts() {
        const overlays::LevelIntroOverlay* shown = intro();
        if (!shown || !shown->parts()) throw std::runtime_error("the intro is not shown");
        return *shown->parts();
    }
    std::string typed() { return parts().description->getText(); }
    double instructionAlpha() { return parts().continueInstruction->getAlpha(); }
    void skipByTap() {
        h->tap(Screen::centerX(), Screen::centerY());
        h->step();
    }
    void skipByButton() {
        pad->setButton(PAD_A, true);
        h->step();
        pad->setButton(PAD_A, false);
        h->step();
    }
};

TEST_F(LevelIntro, TheFirstSkipShowsTheWholeTextTheNextClosesResumesTheWorldAndRunsOnComplete) {
    struct Case {
        const char* name;
        const char* profile;
        bool controller;
    };
    for (const Case& c : {Case{"tap", "desktop", false}, Case{"A button", "ouya", true}}) {
        SCOPED_TRACE(c.name);
        begin(c.profile);
        if (c.controller) plugInPad();
        completions = 0;
        pausedAtCompletion.clear();
        const std::size_t listeners = GameController::listenerCount();
        showWords();
        stepMs(400);
        EXPECT_TRUE(engine::World::isPaused());
        const std::string early = typed();
        EXPECT_FALSE(early.empty());
        EXPECT_EQ(std::string(SHOWN).rfind(early, 0), 0u) << early;
        EXPECT_LT(early.size(), std::string(SHOWN).size());
        EXPECT_EQ(instructionAlpha(), 0);

        // The continue instruction: the A button's picture before "to Continue" with a controller.
        const components::ComponentPtr& instruction = parts().continueInstruction;
        if (c.controller) {
            const auto& group = dynamic_cast<const platform::Group&>(*instruction->display.primaryObject);
            ASSERT_EQ(group.children().size(), 2u);
            const auto& picture = dynamic_cast<const platform::Image&>(*group.children()[0]);
            EXPECT_TRUE(picture.file().ends_with("OUYA_O.png")) << picture.file();
            EXPECT_DOUBLE_EQ(picture.width(), 20);
            const auto& words = dynamic_cast<const platform::Text&>(*group.children()[1]);
            EXPECT_EQ(words.text(), Look::CONTROLLER_CAPTION);
            EXPECT_GE(words.contentBounds().xMin, picture.contentBounds().xMax - 1e-9);
        } else {
            const auto& words = dynamic_cast<const platform::Text&>(*instruction->display.primaryObject);
            EXPECT_EQ(words.text(), Look::TAP_CAPTION);
        }
        EXPECT_NEAR(instruction->getRight(), Screen::right() - 10, 1e-9);
        EXPECT_NEAR(instruction->getBottom(), Screen::bottom() - 10, 1e-9);

        c.controller ? skipByButton() : skipByTap();
        EXPECT_EQ(typed(), SHOWN);
        EXPECT_TRUE(intro()->typewriter()->isComplete());
        EXPECT_EQ(completions, 0) << "the first skip only completes the text";
        // The instruction pulses: in over three seconds, out over the next three, and again.
        stepMs(1500);
        const double rising = instructionAlpha();
        EXPECT_GT(rising, 0.5);
        stepMs(1500);
        EXPECT_NEAR(instructionAlpha(), 0.99, 0.02);
        stepMs(2900);
        EXPECT_LT(instructionAlpha(), 0.5);
        stepMs(1600);
        EXPECT_GT(instructionAlpha(), 0.3) << "fading in again";
        EXPECT_TRUE(engine::World::isPaused());

        c.controller ? skipByButton() : skipByTap();
        stepMs(400);
        EXPECT_EQ(scenes().overlay(), nullptr);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(pausedAtCompletion, std::vector<bool>{false}) << "the World runs before the level goes on";
        EXPECT_EQ(GameController::listenerCount(), listeners);
        c.controller ? skipByButton() : skipByTap();
        EXPECT_EQ(completions, 1);
        game.reset();
        h.reset();
    }
}

TEST_F(LevelIntro, ThePictureAndTheTextShareTheScreenByItsShape) {
    struct Case {
        const char* name;
        double width, height;  // of the content area; zero: the game's own landscape one
        double pictureDx, pictureDy, textDx, textDy, textWidth;  // in screen widths and heights
    };
    const Case cases[] = {
        // A quarter of the width left of centre, and the text as far right, half the width less 40.
        {"landscape", 0, 0, -0.25, 0, 0.25, 0, 0.5},
        // A quarter of the height above centre, and the text as far below, the whole width less 40.
        {"portrait", 320, 480, 0, -0.25, 0, 0.25, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        if (c.width > 0) Screen::update({.metrics = {.contentWidth = c.width, .contentHeight = c.height}});
        showWords();
        stepMs(400);
        const overlays::LevelIntroParts& shown = parts();
        const double w = Screen::width(), hgt = Screen::height();
        EXPECT_DOUBLE_EQ(shown.picture->getX(), Screen::centerX() + c.pictureDx * w);
        EXPECT_DOUBLE_EQ(shown.picture->getY(), Screen::centerY() + c.pictureDy * hgt);
        EXPECT_DOUBLE_EQ(shown.picture->getWidth(), 200);
        EXPECT_DOUBLE_EQ(shown.picture->getHeight(), 200);
        const auto& picture = dynamic_cast<const platform::Image&>(*shown.picture->display.primaryObject);
        EXPECT_TRUE(picture.file().ends_with(PICTURE)) << picture.file();

        const double width = c.textWidth * w - 40;
        EXPECT_DOUBLE_EQ(shown.description->getX(), Screen::centerX() + c.textDx * w);
        EXPECT_DOUBLE_EQ(shown.description->getY(), Screen::centerY() + c.textDy * hgt);
        EXPECT_DOUBLE_EQ(shown.description->getWidth(), width);
        EXPECT_DOUBLE_EQ(shown.description->getHeight(),
                         utils::TextUtil::getHeight(std::string(WORDS), width, 14, utils::Fonts::defaultFont) + 10);
        const auto& text = dynamic_cast<const platform::Text&>(*shown.description->display.primaryObject);
        EXPECT_DOUBLE_EQ(text.fontSize(), 14);

        // The dim rectangle covers the level beneath.
        const platform::DisplayObject& background = *shown.background->display.primaryObject;
        const platform::Rect covered = background.contentBounds();
        EXPECT_LE(covered.xMin, Screen::left());
        EXPECT_LE(covered.yMin, Screen::top());
        EXPECT_GE(covered.xMax, Screen::right());
        EXPECT_GE(covered.yMax, Screen::bottom());
        EXPECT_EQ(background.fill(), platform::Fill(platform::Color{0, 0, 0, 128.0 / 255}));
        game.reset();
        h.reset();
    }
}

TEST_F(LevelIntro, TurningToTheOtherLandscapeSideKeepsWhatWasTypedAndTypesOn) {
    begin();
    showWords();
    stepMs(400);
    const std::string before = typed();
    const auto first = parts().description;
    ASSERT_FALSE(before.empty());
    h->runtime().setOrientation(platform::Orientation::landscapeLeft);
    h->step();
    ASSERT_NE(parts().description, first) << "the description is made again";
    EXPECT_FALSE(first->isValid());
    const std::string after = typed();
    EXPECT_EQ(after.rfind(before, 0), 0u) << "nothing typed is lost: " << after;
    EXPECT_LE(after.size(), before.size() + 1);
    stepMs(200);
    EXPECT_GT(typed().size(), after.size()) << "typing goes on";
    EXPECT_FALSE(intro()->typewriter()->isComplete());

    // A text already complete shows whole again at once.
    skipByTap();
    h->runtime().setOrientation(platform::Orientation::landscapeRight);
    h->step();
    EXPECT_EQ(typed(), SHOWN);
    EXPECT_TRUE(intro()->typewriter()->isComplete());
    EXPECT_EQ(completions, 0);
}

TEST_F(LevelIntro, RefusesMissingParamsAndAPictureOutsideTheResourceFolder) {
    begin();
    const struct Case {
        overlays::LevelIntroParams params;
        const char* message;
    } cases[] = {
        {{.text = "words"}, "image is a required param for the intro overlay."},
        {{.image = PICTURE}, "text is a required param for the intro overlay."},
        {{.image = "../../outside.png", .text = "words"}, "The intro picture [../../outside.png] leads outside the resource folder."},
        {{.image = "/etc/passwd", .text = "words"}, "The intro picture [/etc/passwd] leads outside the resource folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            show(c.params);
            ADD_FAILURE() << "shown";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        scenes().hideOverlay();
        h->step();
        EXPECT_FALSE(engine::World::isPaused()) << "a refused intro pauses nothing";
    }
}

}  // namespace
