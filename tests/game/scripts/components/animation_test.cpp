/*
 * Builds animations from a ready sheet, from an image file with its grid, and from frames made
 * elsewhere, then checks what their sprite shows. The harness clock drives playback: a test sets a
 * sequence, calls play, steps frames and reads the sheet frame. Steps are a thirtieth of a second,
 * so the expected frames follow from the sequence times. Bad parameters are checked through the
 * text of the assertion they raise.
 */
#include "scripts/components/animation.h"

#include <gtest/gtest.h>

#include "platform/display/display_test_support.h"
#include "platform/display/sprite.h"
#include "toolkit_fixture.h"

namespace components {
namespace {

using testing::assertionOf;
using AnimationTest = testing::ToolkitTest;

// A single row of frames 16 pixels square, numbered from 1; four frames make a sheet of 64 by 16.
platform::ImageSheetPtr grid(int frames) {
    return std::make_shared<const platform::ImageSheet>(
        "walk.png", platform::PixelSize{16 * frames, 16}, platform::ImageSheetOptions{.frameWidth = 16, .frameHeight = 16});
}

// The cast is unchecked and holds because the animations in these tests have a sprite as their
// primary object.
platform::Sprite& spriteOf(const Animation& a) { return static_cast<platform::Sprite&>(*a.display.primaryObject); }

// One sequence of each form: a run of consecutive frames that loops, a listed order played once
// under a number as its name, and a run that bounces back. The first is the one a new animation
// shows.
std::vector<AnimationSequence> walkAndTurn() {
    return {AnimationSequence{.name = "walk", .start = 1, .count = 4, .time = 400},
            AnimationSequence{.name = 112.5, .frames = {4, 3}, .time = 200, .loopCount = 1},
            AnimationSequence{.name = "sway", .start = 1, .count = 3, .time = 300, .loopDirection = "bounce"}};
}

TEST_F(AnimationTest, WithASheetNeedsNoGrid) {
    AnimationParams p;
    p.sheet = grid(4);
    p.sequences = walkAndTurn();
    auto a = Animation::create(p);
    EXPECT_EQ(spriteOf(*a).sequence(), "walk");
    EXPECT_EQ(a->getWidth(), 16);
    // The default position is written back into the caller's parameters.
    EXPECT_EQ(p.left, 0.0);
}

// Each case fills in enough to pass the checks before the one it expects, which fixes their order.
// The file never has to exist, as the assertion comes first.
TEST_F(AnimationTest, MissingParametersAreAssertedInOrder) {
    struct Case {
        const char* expected;
        std::function<void(AnimationParams&)> fill;
    };
    const Case cases[] = {
        {"A sprite needs sequence data (sequences).", [](AnimationParams&) {}},
        {"A sprite without a sheet needs a file.", [](AnimationParams& p) { p.sequences.emplace(); }},
        {"A sprite without a sheet needs a frameWidth.", [](AnimationParams& p) { p.sequences.emplace(), p.file = "x.png"; }},
        {"A sprite without a sheet needs a sheetHeight.",
         [](AnimationParams& p) {
             p.sequences.emplace(), p.file = "x.png", p.frameWidth = 1, p.frameHeight = 1, p.nbrOfFrames = 1, p.sheetWidth = 1;
         }},
    };
    for (const Case& c : cases) {
        AnimationParams p;
        c.fill(p);
        EXPECT_EQ(assertionOf([&] { Animation::create(p); }), c.expected);
    }
}

TEST_F(AnimationTest, SequencesRunByTimeLoopAndDirectionOnlyAfterPlay) {
    AnimationParams p;
    p.sheet = grid(4);
    p.sequences = walkAndTurn();
    auto a = Animation::create(p);
    harness.step(10);
    EXPECT_EQ(spriteOf(*a).frame(), 1);  // not playing until play()

    a->play();
    harness.step(7);  // about 233 ms of a 400 ms run of four frames
    // Four frames share 400 ms, 100 ms each, so 233 ms falls in the third.
    EXPECT_EQ(spriteOf(*a).sheetFrame(), 3);
    a->pause();
    harness.step(10);
    EXPECT_EQ(spriteOf(*a).sheetFrame(), 3);

    a->setSequence(112.5);  // a number names a direction sequence
    EXPECT_EQ(spriteOf(*a).sequence(), "112.5");
    a->play();
    // Thirty steps are about a second, well past the 200 ms that the single run takes.
    harness.step(30);
    // The sheet frame is the number on the sheet, not the place in the sequence: the list 4, 3
    // ends on sheet frame 3.
    EXPECT_EQ(spriteOf(*a).sheetFrame(), 3);  // ran once and stayed on its last frame
    EXPECT_FALSE(spriteOf(*a).isPlaying());

    a->setSequence("sway");
    a->play();
    std::vector<int> shown;
    // Three frames in 300 ms change every 100 ms. Fourteen steps are about 467 ms, enough to
    // bounce back to frame 1 but short of the next change at 500 ms. Repeats are dropped, so the
    // list holds only the changes.
    for (int i = 0; i < 14; ++i) {
        harness.step(1);
        if (shown.empty() || shown.back() != spriteOf(*a).sheetFrame()) shown.push_back(spriteOf(*a).sheetFrame());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 2, 1}));
}

// The sprite can still be reached after removal, which lets the test see that neither call changed
// it.
TEST_F(AnimationTest, RemovedAnimationIgnoresPlay) {
    AnimationParams p;
    p.sheet = grid(4);
    p.sequences = walkAndTurn();
    auto a = Animation::create(p);
    a->remove();
    a->play();
    a->setSequence("sway");
    EXPECT_FALSE(spriteOf(*a).isPlaying());
    EXPECT_EQ(spriteOf(*a).sequence(), "walk");
}

TEST_F(AnimationTest, SheetMadeFromAFileAndItsGrid) {
    platform::testing::TempRoot root("animation");
    // The image is 64 by 32, matching the sheet size given below, so it holds two frames of 32 by
    // 32.
    platform::testing::writeSolidPng(root / "hero.png", 64, 32, {200, 0, 0});
    AnimationParams p;
    p.file = (root / "hero.png").string();
    p.frameWidth = 32;
    p.frameHeight = 32;
    p.nbrOfFrames = 2;
    p.sheetWidth = 64;
    p.sheetHeight = 32;
    p.sequences = std::vector<AnimationSequence>{{.name = "idle", .start = 1, .count = 2, .time = 100}};
    auto a = Animation::create(p);
    EXPECT_EQ(spriteOf(*a).numFrames(), 2);
    EXPECT_EQ(a->getWidth(), 32);
}

// A direction sheet made by the rotatable sprite maker becomes a component the sprite states can
// show, play and hide, placed like any other.
TEST_F(AnimationTest, AdoptedFramesAreShownAndPlayedAsTheirOwn) {
    auto frames = std::make_shared<platform::Sprite>(
        grid(4), std::vector<platform::SpriteSequence>{{.name = "90", .start = 1, .count = 2, .time = 200},
                                                       {.name = "270", .start = 3, .count = 2, .time = 200}});
    ComponentParams p;
    p.x = 10;
    p.visible = false;
    auto a = Animation::adopt(frames, p);
    // The very sprite passed in is used, not a copy, so the checks below can watch it through the
    // caller's pointer.
    EXPECT_EQ(a->display.primaryObject.get(), frames.get());
    EXPECT_EQ(a->getX(), 10);
    EXPECT_FALSE(a->isVisible());
    a->setSequence("270");
    a->play();
    EXPECT_EQ(frames->sequence(), "270");
    EXPECT_TRUE(frames->isPlaying());
    EXPECT_EQ(assertionOf([] { Animation::adopt(nullptr, ComponentParams{}); }), "An adopted animation needs its frames.");
}

}  // namespace
}  // namespace components
