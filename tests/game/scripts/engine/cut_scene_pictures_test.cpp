// The cut scene's pictures: frame animations stepping one frame at a time, full-screen pictures
// on their black letterbox, the strip that slides the next picture in (or slides one over the
// others), pictures that drop in, layered pictures with a layer of their own moving, and the
// fade and removal at an action's end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/engine/cut_scene_test_support.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"

namespace {

using namespace cutscenetest;
using engine::AnimationAction;
using engine::ImageAction;
using engine::LayerTransition;
using engine::PictureLayer;
using CutScene::TransitionType;

using CutScenePictures = CutSceneStage;

constexpr const char* CITY = "images/intros/city.png";
constexpr const char* PARADISE = "images/intros/paradise.png";
// The full-screen picture of a 480 x 320 screen: no higher than 0.6 times the width.
constexpr double FULL_HEIGHT = 288;

// Gives the place on the screen, with the strip's own movement included. That is how the sliding
// tests can follow a picture whose strip is moving.
platform::Rect bounds(const components::ComponentPtr& c) { return c->display.primaryObject->contentBounds(); }

// A macro and not a function, so that a failure is reported at the line of the test that uses it.
// The do-while makes it one statement, and the component expression is evaluated once.
#define EXPECT_BOUNDS(component, left, top, right, bottom) \
    do {                                                   \
        const platform::Rect b_ = bounds(component);       \
        EXPECT_NEAR(b_.xMin, (left), 0.01);                \
        EXPECT_NEAR(b_.yMin, (top), 0.01);                 \
        EXPECT_NEAR(b_.xMax, (right), 0.01);               \
        EXPECT_NEAR(b_.yMax, (bottom), 0.01);              \
    } while (false)

// The strip's children in order.
std::vector<components::ComponentPtr> strip() {
    std::vector<components::ComponentPtr> children;
    const auto& layout = CutScene::display().displayLayout;
    // getChild counts from 1, while the returned vector counts from 0. Without a layout the list
    // is empty, so a test that expects pictures fails on its size check or on at().
    for (std::size_t i = 1; layout && i <= layout->nbrOfChildren(); ++i) children.push_back(layout->getChild(i)->component);
    return children;
}

// Without a width or height the picture is a full-screen one and brings its letterbox with it, so
// each call adds two children to the strip. A time of 0 still lasts one frame.
CutSceneAction picture(const char* file, std::optional<TransitionType> in = std::nullopt, double time = 0) {
    return {.kind = ImageAction{.image = file, .transitionIn = in}, .time = time};
}

TEST_F(CutScenePictures, AnAnimationShowsOneFrameAtATimeAndTheLastStays) {
    startUp();
    // Three images share the 375 ms, so each is shown for 125. CITY appears twice, which is why
    // the test looks at the visibility of the children and not at file names.
    CutScene::execute(script({{.kind = AnimationAction{.images = {CITY, PARADISE, CITY}, .animationTime = 375}}, mark("next"), waitFor(10000)}));
    const auto frames = std::dynamic_pointer_cast<components::AbsoluteLayout>(strip().at(0));
    ASSERT_TRUE(frames);
    ASSERT_EQ(frames->nbrOfChildren(), 3u);
    const auto shown = [&frames] {
        std::vector<bool> visible;
        for (std::size_t i = 1; i <= 3; ++i) visible.push_back(frames->getChild(i)->component->isVisible());
        return visible;
    };
    // An animation frame fills the whole 480 x 320, unlike a full-screen picture, which is held to
    // a height of 288.
    EXPECT_BOUNDS(frames->getChild(1)->component, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(started.empty());
    after(FRAME_MS);
    EXPECT_EQ(started, std::vector<std::string>{"next"}) << "without a time the action lasts one frame";
    // The first wait is shortened by the frame that has already passed: FRAME_MS + (125 - FRAME_MS
    // - 1) = 124, still the first image. One more millisecond reaches 125 and the second image,
    // another 125 reach 250 and the third. The last step, at 1250, shows that it does not start
    // over.
    const struct Step {
        double ms;
        std::vector<bool> visible;
    } steps[] = {{125 - FRAME_MS - 1, {true, false, false}}, {1, {false, true, false}}, {125, {false, false, true}}, {1000, {false, false, true}}};
    for (const Step& s : steps) {
        after(s.ms);
        EXPECT_EQ(shown(), s.visible) << "at " << run.harness.runtime().milliseconds();
    }
    EXPECT_FALSE(frames->isRemoved()) << "the frames stay beneath what follows";
}

TEST_F(CutScenePictures, ALoopingAnimationCyclesUntilItsFramesAreRemoved) {
    startUp();
    // Taken before the scene starts, so the count at the end can tell whether the loop's timer
    // went away together with its frames.
    const std::size_t timersBefore = run.harness.runtime().timers().activeCount();
    CutScene::execute(script({{.kind = AnimationAction{.images = {CITY, PARADISE}, .animationTime = 200, .animationLoop = true, .autoRemove = true},
                               .time = 1000},
                              waitFor(10000)}));
    const auto frames = std::dynamic_pointer_cast<components::AbsoluteLayout>(strip().at(0));
    ASSERT_TRUE(frames);
    // Two images in 200 ms change every 100 ms, so the first is hidden after odd steps and visible
    // after even ones. The loop stops at step 9 because at 1000 ms the action's time is up and the
    // frames are removed.
    for (int step = 1; step <= 9; ++step) {
        after(100);
        EXPECT_EQ(frames->getChild(1)->component->isVisible(), step % 2 == 0) << step;
    }
    after(100);
    EXPECT_TRUE(frames->isRemoved());
    after(100);
    // The pause's timer and nothing more.
    EXPECT_EQ(run.harness.runtime().timers().activeCount(), timersBefore + 1);
}

TEST_F(CutScenePictures, AFullScreenPictureStandsOnABlackLetterboxOfTheScreensHeight) {
    startUp();
    CutScene::execute(script({picture(CITY), waitFor(10000)}));
    const auto children = strip();
    ASSERT_EQ(children.size(), 2u);
    ASSERT_TRUE(std::dynamic_pointer_cast<components::Rectangle>(children[0]));
    EXPECT_BOUNDS(children[0], 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    // The picture is centred in the height: (320 - 288) / 2 = 16 at the top and 304 at the bottom,
    // with the black rectangle showing above and below.
    EXPECT_BOUNDS(children[1], 0, (SCREEN_HEIGHT - FULL_HEIGHT) / 2, SCREEN_WIDTH, (SCREEN_HEIGHT + FULL_HEIGHT) / 2);

    CutScene::stop();
    runFor(500);
    // y is the picture's centre, so 60 with a height of 80 runs from 20 to 100. With neither x nor
    // left it takes the next free place in the strip, which is 0 when the strip is empty.
    CutScene::execute(script({{.kind = ImageAction{.image = CITY, .width = 100, .height = 80, .y = 60}}, waitFor(10000)}));
    ASSERT_EQ(strip().size(), 1u) << "a smaller picture has no letterbox";
    EXPECT_BOUNDS(strip()[0], 0, 20, 100, 100);
}

TEST_F(CutScenePictures, ThePictureThatSlidesInPushesTheEarlierOneOutOrComesOverIt) {
    startUp();
    const struct Case {
        const char* name;
        bool replacePrevious;
        // When the strip itself moves, the earlier picture travels a full screen to the left, from
        // 0 to -480, while the later one goes from 480 to 0. Otherwise only the later one moves
        // and the earlier stays at 0 beneath it.
        double earlierLeftAtEnd;
    } cases[] = {{"replacing", true, -SCREEN_WIDTH}, {"over the earlier", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The slide takes 2000 ms. The longer time of 3000 keeps the action running while both
        // pictures are measured at the end of the slide.
        CutSceneAction second = picture(PARADISE, TransitionType::FROM_RIGHT, 3000);
        std::get<ImageAction>(second.kind).replacePrevious = c.replacePrevious;
        CutScene::execute(script({picture(CITY), second}));
        after(0);  // the first picture's time of 0 lasts this frame
        const auto children = strip();
        ASSERT_EQ(children.size(), 4u);  // letterbox and picture, twice
        const components::ComponentPtr earlier = children[1], later = children[3];
        EXPECT_NEAR(bounds(earlier).xMin, 0, 0.01);
        EXPECT_NEAR(bounds(later).xMin, SCREEN_WIDTH, 2) << "from just right of the screen";
        after(1000);
        EXPECT_GT(bounds(later).xMin, 0);
        EXPECT_LT(bounds(later).xMin, SCREEN_WIDTH / 4) << "an exponential ease-out is nearly there";
        // One check for both cases: the earlier picture must have moved when it is replaced, and
        // must not have moved when it is covered.
        EXPECT_EQ(bounds(earlier).xMin < -1, c.replacePrevious);
        after(1000);
        EXPECT_NEAR(bounds(later).xMin, 0, 0.01) << "in 2000 ms";
        EXPECT_NEAR(bounds(earlier).xMin, c.earlierLeftAtEnd, 0.01);
        CutScene::stop();
        runFor(500);
    }
}

TEST_F(CutScenePictures, APictureDropsInFromFarAboveToItsPlace) {
    startUp();
    const struct Case {
        const char* name;
        // x names the centre and left the edge, and x wins when both are given: 300 with a width
        // of 100 puts the edge at 250, whatever left says. With neither, the picture lands in the
        // strip just behind the earlier one, at 480.
        std::optional<double> x, left;
        double placedLeft;
    } cases[] = {{"by its left edge", std::nullopt, 40, 40}, {"by its centre", 300, 40, 250}, {"unplaced", std::nullopt, std::nullopt, SCREEN_WIDTH}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutScene::execute(script({picture(CITY),
                                  {.kind = ImageAction{.image = PARADISE, .width = 100, .height = 50, .x = c.x, .y = 100, .left = c.left,
                                                       .transitionIn = TransitionType::THUNK},
                                   .time = 1000}}));
        after(0);
        // The dropped picture was added last. It has its own size and so no letterbox, which makes
        // it the back of the strip.
        const components::ComponentPtr dropped = strip().back();
        EXPECT_GT(dropped->getXScale(), 20);
        EXPECT_GT(dropped->getYScale(), 20);
        EXPECT_LT(dropped->getY(), -500);
        after(300);
        // Compared exactly: the drop must end on a scale of 1, since a remainder would leave the
        // picture slightly off in size. Its height of 50 around a y of 100 gives the 75 and 125
        // below.
        EXPECT_EQ(dropped->getXScale(), 1);
        EXPECT_BOUNDS(dropped, c.placedLeft, 75, c.placedLeft + 100, 125);
        EXPECT_NEAR(bounds(strip()[1]).xMin, 0, 0.01) << "the strip stays";
        CutScene::stop();
        runFor(500);
    }
}

TEST_F(CutScenePictures, ALayeredPictureCentresItsLayersAndMovesTheOneWithATransition) {
    startUp();
    CutScene::execute(script({{.kind = ImageAction{.layers = std::vector<PictureLayer>{{.image = CITY},
                                                                                       {.image = PARADISE,
                                                                                        .width = 40,
                                                                                        .height = 40,
                                                                                        .x = -100,
                                                                                        .y = -50,
                                                                                        .transition = LayerTransition{.x = 100, .time = 1000}},
                                                                                       {.image = CITY, .width = 10, .height = 10}},
                                                   .image = PARADISE}},
                              waitFor(10000)}));
    // The letterbox is child 0, so the layers come as one composite at 1.
    const auto composite = std::dynamic_pointer_cast<components::Composite>(strip().at(1));
    ASSERT_TRUE(composite) << "the layers win over the plain picture";
    // children() counts from 0, and the tests name the layers from 1.
    const auto layer = [&composite](std::size_t i) { return composite->children().at(i - 1).component; };
    ASSERT_EQ(composite->children().size(), 3u);
    const double cx = SCREEN_WIDTH / 2, cy = SCREEN_HEIGHT / 2;
    EXPECT_BOUNDS(layer(1), 0, cy - FULL_HEIGHT / 2, SCREEN_WIDTH, cy + FULL_HEIGHT / 2);
    // A layer's x and y are measured from the screen's centre to its own centre. For (-100, -50)
    // at 40 x 40 that is 240 - 100 = 140 and 160 - 50 = 110, so it spans 120 to 160 and 90 to 130.
    EXPECT_BOUNDS(layer(2), cx - 120, cy - 70, cx - 80, cy - 30);
    EXPECT_BOUNDS(layer(3), cx - 5, cy - 5, cx + 5, cy + 5);
    runFor(1000);
    // The transition's x is a destination, not a distance: the layer goes from -100 to 100 and
    // ends centred at 340. It gives no y, so the height stays. The drift runs on under the wait,
    // although the picture's own action had no time set.
    EXPECT_BOUNDS(layer(2), cx + 80, cy - 70, cx + 120, cy - 30);  // the moon drifted
}

TEST_F(CutScenePictures, AnActionEndsAfterItsTimeFadingAndGoingWhenAsked) {
    startUp();
    const struct Case {
        const char* name;
        bool fade, autoRemove;
        double endsAfter;
        bool removed;
        double alpha;
    } cases[] = {
        {"plain", false, false, 500, false, 1},
        {"removed", false, true, 500, true, 1},
        {"faded", true, false, 1500, false, 0},
        {"faded and removed", true, true, 1500, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by the cases, so the mark of the case before has to go first.
        started.clear();
        CutSceneAction shown = picture(CITY, std::nullopt, 500);
        auto& image = std::get<ImageAction>(shown.kind);
        if (c.fade) image.transitionOut = TransitionType::FADE;
        image.autoRemove = c.autoRemove;
        CutScene::execute(script({shown, mark("next"), waitFor(10000)}));
        // Held here because the display lets go of its layout when the picture is removed, and the
        // layout is still examined afterwards.
        const auto layout = CutScene::display().displayLayout;
        after(499);
        after(1);
        // A fade takes 1000 ms after the action's 500, and the next action has to wait for it
        // until 1500. Halfway through, the picture is still almost opaque.
        if (c.fade) {
            EXPECT_TRUE(started.empty()) << "fading";
            after(500);
            EXPECT_GT(layout->getAlpha(), 0.9) << "an exponential ease-in";
            after(500);
        }
        EXPECT_EQ(started, std::vector<std::string>{"next"});
        // Fading and removing are separate: a faded picture without autoRemove stays in place with
        // an alpha of 0, and the display keeps its layout.
        EXPECT_EQ(layout->isRemoved(), c.removed);
        EXPECT_EQ(CutScene::display().displayLayout == nullptr, c.removed);
        EXPECT_NEAR(layout->getAlpha(), c.alpha, 1e-9);
        CutScene::stop();
        runFor(500);
    }
}

TEST_F(CutScenePictures, APictureLeftUpStaysBeneathTheDialogueUntilTheEnd) {
    startUp();
    CutScene::execute(script({picture(CITY), {.kind = engine::DialogAction{.text = "Look."}}, picture(PARADISE, std::nullopt, 100)}));
    // These handles are kept through the whole scene, so the same pictures can be examined after
    // the dialogue and again after the end.
    const std::vector<components::ComponentPtr> pictures = strip();
    after(0);
    ASSERT_TRUE(CutScene::display().dialog.layout);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures[1]->isVisible());
    EXPECT_TRUE(pictures[1]->isValid());
    EXPECT_NEAR(bounds(pictures[1]).xMin, 0, 0.01);
    runFor(1500);  // typed out, and past the time taps are ignored
    tapOn(*CutScene::display().dialog.background);
    ASSERT_FALSE(CutScene::display().dialog.layout);
    EXPECT_TRUE(pictures[1]->isValid()) << "continuing the dialogue removes only its box";
    const std::vector<components::ComponentPtr> next = strip();
    ASSERT_EQ(next.size(), 2u) << "the next picture starts a strip of its own";
    // This is the last action's time, so the scene ends here. The end clears the pictures of both
    // strips, although neither asked to be removed.
    after(100);
    EXPECT_FALSE(CutScene::isPlaying());
    EXPECT_FALSE(pictures[1]->isValid());
    EXPECT_FALSE(next[1]->isValid());
}

}  // namespace
