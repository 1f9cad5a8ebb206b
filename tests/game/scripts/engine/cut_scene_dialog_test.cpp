// The cut scene's dialogue box: its size and place for each kind of speaker, the text typed into
// it, the tap that is ignored at first, then completes the text, then moves on, the controller's
// A button, the continue blurb and its fade, and the box rebuilt on a device turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/engine/cut_scene_test_support.h"
#include "scripts/components/animation.h"
#include "scripts/components/image.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/text.h"

namespace {

using namespace cutscenetest;
using engine::DialogAction;
using engine::DialogAnimation;
using engine::DialogImage;

using CutSceneDialog = CutSceneStage;

constexpr const char* PORTRAIT = "images/dialog/hogsworth.png";
const std::string SPEECH = "Oink!<pause> Over here.";
// SPEECH without its pause tag, which holds the typing up but is not displayed. Both must change
// together, since the tests compare the box's text with this one, also as a prefix while it is
// being typed.
const std::string SPEECH_SHOWN = "Oink! Over here.";

CutSceneAction talk(std::string text) { return {.kind = DialogAction{.text = std::move(text), .image = DialogImage{PORTRAIT, 50, 50}}}; }

platform::Rect bounds(const components::ComponentAPI& c) { return c.display.primaryObject->contentBounds(); }

std::string textOf(const engine::DialogBox& box) { return box.text->getText(); }

TEST_F(CutSceneDialog, TheBoxFitsItsSpeakerAndTextAlongTheBottomOfTheScreen) {
    startUp();
    const struct Case {
        const char* name;
        DialogAction action;
        // The text starts 5 units right of the speaker, which itself stands 5 in from the box's
        // edge: 5 + 50 + 5 = 60 for the large portrait, 50 for the animation 40 wide, 30 for the
        // small portrait. Without a speaker only the 5 of the edge remain.
        double textLeft;  // in the box
        double speakerHeight;
    } cases[] = {
        {"a portrait beside one short line", {.text = "Hi", .image = DialogImage{PORTRAIT, 50, 50}}, 60, 50},
        {"no speaker", {.text = "Hi"}, 5, 0},
        {"a gesture's animation",
         {.text = "Hi",
          .animation = DialogAnimation{.file = PORTRAIT, .width = 40, .height = 40, .nbrOfFrames = 1, .sheetWidth = 40, .sheetHeight = 40}},
         50,
         40},
        {"a small portrait beside a long text", {.text = std::string(400, 'w'), .image = DialogImage{PORTRAIT, 20, 20}}, 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutScene::execute(script({{.kind = c.action}}));
        const engine::DialogBox& box = CutScene::display().dialog;
        ASSERT_TRUE(box.layout);
        // The box keeps 20 units free on either side of the screen. On a width of 480 it is 440
        // wide, and the text beside the large portrait gets 440 - 5 - 60 = 375.
        const double width = SCREEN_WIDTH - 40;
        const double textWidth = width - 5 - c.textLeft;
        const double textHeight = utils::TextUtil::getHeight(c.action.text, textWidth, 14, utils::Fonts::defaultFont);
        // The taller of text and speaker sets the height, and 25 units are added around it. The
        // last case has a low portrait and 400 letters so that the text decides instead of the
        // speaker.
        const double height = std::max(textHeight, c.speakerHeight) + 25;
        if (c.speakerHeight == 50) {
            EXPECT_EQ(height, 75) << "a portrait 50 high beside one short line";
        }
        const platform::Rect b = bounds(*box.background);
        EXPECT_NEAR(b.xMin, 20, 1.5);  // the outline reaches a unit over the edge
        EXPECT_NEAR(b.xMax, 20 + width, 1.5);
        EXPECT_NEAR(b.yMax, SCREEN_HEIGHT - 20, 1.5);
        // The outline may reach over both the top and the bottom edge, hence a wider tolerance
        // than for a single edge.
        EXPECT_NEAR(b.yMax - b.yMin, height, 2.5);
        EXPECT_EQ(box.text->getLeft(), c.textLeft);
        EXPECT_EQ(box.text->getTop(), 5);
        EXPECT_EQ(box.text->getWidth(), textWidth);
        EXPECT_EQ(box.portrait != nullptr, c.action.image.has_value());
        EXPECT_EQ(box.animation != nullptr, c.action.animation.has_value());
        // Portrait and animation are of different types, so the pointer goes through their common
        // base. It is null in the case without a speaker, which skips the position checks.
        const components::ComponentAPI* speaker = box.portrait ? static_cast<const components::ComponentAPI*>(box.portrait.get())
                                                               : box.animation.get();
        if (speaker) {
            EXPECT_NEAR(bounds(*speaker).xMin, 25, 1e-6);
            EXPECT_NEAR(bounds(*speaker).yMin, SCREEN_HEIGHT - 20 - height + 5, 1e-6);
        }
        // The blurb sits in the box's bottom right corner, unseen while the text is typed.
        const platform::Rect blurb = bounds(*box.blurb);
        EXPECT_NEAR(blurb.xMax, 20 + width - 5, 1e-6);
        EXPECT_NEAR(blurb.yMax, SCREEN_HEIGHT - 20 - 5, 1e-6);
        EXPECT_EQ(box.blurb->getAlpha(), 0);
        CutScene::stop();
        runFor(500);
    }
}

TEST_F(CutSceneDialog, ATapIsIgnoredAtFirstThenShowsTheWholeTextThenMovesOn) {
    startUp();
    CutScene::execute(script({talk(SPEECH), mark("next"), waitFor(10000)}));
    // A copy, not a reference: the display drops its dialogue when the scene moves on, and the
    // checks at the end still need the handles to the old box.
    const engine::DialogBox box = CutScene::display().dialog;
    // Accepts only a text caught in the middle of typing: not empty, shorter than the whole, and
    // equal to the beginning of what will be shown.
    const auto typedSoFar = [&box] {
        const std::string shown = textOf(box);
        EXPECT_FALSE(shown.empty());
        EXPECT_LT(shown.size(), SPEECH_SHOWN.size());
        EXPECT_EQ(SPEECH_SHOWN.substr(0, shown.size()), shown);
        return shown;
    };
    runFor(100);
    std::string shown = typedSoFar();
    EXPECT_TRUE(typingSoundPlays());
    tapOn(*box.background);
    EXPECT_EQ(textOf(box), shown) << "within 1500 ms of the start a tap does nothing";
    // Brings the clock to 1550 ms, just past the 1500 in which taps are ignored. The tap at (10,
    // 10) that follows therefore fails because of its place, left of the box's edge at 20, and not
    // because of its time.
    runFor(1450);
    shown = typedSoFar();  // the pause held the typing a second
    tap(10, 10);
    EXPECT_EQ(textOf(box), shown) << "a tap beside the box lands on the touch layer";

    // No time passes between this tap and the next, so the first must complete the text by itself,
    // stop the typing sound and leave the box standing. Only the second may remove the box and
    // start the next action.
    tapOn(*box.background);
    EXPECT_EQ(textOf(box), SPEECH_SHOWN);
    EXPECT_FALSE(typingSoundPlays());
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(box.layout->isRemoved());

    tapOn(*box.background);
    EXPECT_TRUE(box.layout->isRemoved());
    EXPECT_FALSE(CutScene::display().displayLayout);
    EXPECT_EQ(started, std::vector<std::string>{"next"});
}

TEST_F(CutSceneDialog, TheControllersAButtonContinuesWithoutWaiting) {
    startUp(controls_test::ANDROID, true);
    CutScene::execute(script({talk(SPEECH), mark("next"), waitFor(10000)}));
    const engine::DialogBox box = CutScene::display().dialog;
    // At 50 ms a tap would still be ignored, so completing the text here shows that the button is
    // not bound by that wait.
    after(50);
    release("buttonA");
    EXPECT_EQ(textOf(box), SPEECH_SHOWN);
    release("buttonA");
    EXPECT_TRUE(box.layout->isRemoved());
    EXPECT_EQ(started, std::vector<std::string>{"next"});
    release("buttonA");  // no dialogue now: nothing
    // The long wait after the mark keeps the scene going. A third release that was taken as
    // another continue could not go unnoticed if it ended the scene.
    EXPECT_TRUE(CutScene::isPlaying());
}

TEST_F(CutSceneDialog, AContinueAfterTheTypingRanOutMovesOnAtOnce) {
    startUp();
    CutScene::execute(script({talk("Hi"), mark("next"), waitFor(10000)}));
    // 2000 ms is enough to type two letters and to pass the time in which taps are ignored, so one
    // tap is enough to move on.
    runFor(2000);
    EXPECT_EQ(textOf(CutScene::display().dialog), "Hi");
    tapOn(*CutScene::display().dialog.background);
    EXPECT_EQ(started, std::vector<std::string>{"next"});
}

TEST_F(CutSceneDialog, TheBlurbSaysHowToContinueAndFadesInAndOutOnceTheTextIsOut) {
    const struct Case {
        const char* name;
        bool controller;
        const char* words;
        bool icon;
    } cases[] = {{"a touch screen", false, "Tap to Continue", false}, {"a controller", true, "to Continue", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startUp(c.controller ? controls_test::ANDROID : controls_test::DESKTOP, c.controller);
        CutScene::execute(script({talk("Hi"), waitFor(10000)}));
        const engine::DialogBox box = CutScene::display().dialog;
        EXPECT_EQ(box.blurbText->getText(), c.words);
        // With a controller the icon is the first child and the words are the second. getChild
        // counts from 1, and the words begin at 20 because the icon is 20 wide.
        EXPECT_EQ(box.blurb->nbrOfChildren(), c.icon ? 2u : 1u);
        if (c.icon) {
            const auto icon = std::dynamic_pointer_cast<components::Image>(box.blurb->getChild(1)->component);
            ASSERT_TRUE(icon);
            EXPECT_EQ(icon->getWidth(), 20);
            EXPECT_EQ(box.blurbText->getLeft(), 20);
            EXPECT_EQ(box.blurbText->getTop(), 2);
        }
        after(50);
        EXPECT_EQ(box.blurb->getAlpha(), 0);
        after(50);  // the text is out: the cycle begins
        // From here the alpha is read every 1500 ms of a cycle of 6000: halfway up, at the top of
        // 0.99, halfway down, at the bottom, halfway up again. A linear fade would stand near 0.5
        // at the halfway points, so the bound of 0.9 also checks the easing.
        after(1500);
        EXPECT_GT(box.blurb->getAlpha(), 0.9);
        after(1500);
        EXPECT_NEAR(box.blurb->getAlpha(), 0.99, 1e-9);
        after(1500);
        EXPECT_GT(box.blurb->getAlpha(), 0.9) << "an exponential ease-in leaves slowly";
        after(1500);
        EXPECT_NEAR(box.blurb->getAlpha(), 0, 1e-9);
        after(1500);
        EXPECT_GT(box.blurb->getAlpha(), 0.9) << "and round again";
        CutScene::stop();
        runFor(500);
    }
}

TEST_F(CutSceneDialog, ATurnOfTheDeviceRebuildsTheBoxAndTypesOnFromWhereItWas) {
    startUp();
    CutScene::execute(script({talk(SPEECH), mark("next"), waitFor(10000)}));
    const engine::DialogBox before = CutScene::display().dialog;
    runFor(150);
    const std::string typed = textOf(before);
    ASSERT_FALSE(typed.empty());
    ASSERT_LT(typed.size(), SPEECH_SHOWN.size());
    platform::ScreenMetrics wider;
    wider.contentWidth = 560;
    wider.contentHeight = SCREEN_HEIGHT;
    // The new metrics must be in place before the orientation changes, because the box is rebuilt
    // from the screen's size at that moment. The other way round it could still be laid out for
    // the old width.
    utils::Screen::update({.metrics = wider});
    run.harness.runtime().setOrientation(platform::Orientation::landscapeLeft);
    after(0);
    const engine::DialogBox after_ = CutScene::display().dialog;
    EXPECT_TRUE(before.layout->isRemoved());
    ASSERT_TRUE(after_.layout && after_.layout != before.layout);
    EXPECT_NEAR(bounds(*after_.background).xMax, 560 - 20, 1.5) << "built for the new screen";
    // The new box must not start typing from the first letter again, so it is compared with the
    // text read before the turn.
    EXPECT_EQ(textOf(after_), typed) << "what was typed is there at once";
    EXPECT_EQ(CutScene::display().skipButton->getLeft(), 560 - 105);
    EXPECT_TRUE(typingSoundPlays());
    // Leaves time for the one-second pause in the speech as well as for the remaining letters. The
    // single tap below then moves on, since the text is complete.
    runFor(2000);
    EXPECT_EQ(textOf(after_), SPEECH_SHOWN);
    tapOn(*after_.background);
    EXPECT_EQ(started, std::vector<std::string>{"next"});
}

}  // namespace
