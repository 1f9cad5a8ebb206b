/*
 * Plays sprite sequences against a clock supplied by the test and compares the frame shown and the
 * events sent after each update. The fixture builds a sprite over a four-frame sheet and
 * subscribes a listener that gathers event phases into one string, which the step runner clears
 * before every update. Times are absolute milliseconds, and a sequence's clock starts at the first
 * update after play, not at play itself. The last test runs the sprite through a stage instead, to
 * remove it in the middle of an update.
 */
#include "platform/display/sprite.h"

#include <gtest/gtest.h>

#include "platform/display/stage.h"

namespace platform {
namespace {

// Four 10 x 10 frames in a row; no file is read.
ImageSheetPtr fourFrames() {
    ImageSheetOptions o;
    o.frameWidth = 10;
    o.frameHeight = 10;
    return std::make_shared<const ImageSheet>("walk.png", PixelSize{40, 10}, o);
}

// One update of the sprite and what must be seen right after it.
struct Step {
    double at;
    int frame;             // expected place in the sequence after the update
    std::string events;    // events sent by that update, space-separated
};

class SpriteTest : public ::testing::Test {
protected:
    // The listener writes into the fixture, so the events can still be read after the sprite is
    // gone. A second call in the same test would replace the subscription held in sub.
    std::shared_ptr<Sprite> make(std::vector<SpriteSequence> sequences) {
        auto sprite = std::make_shared<Sprite>(fourFrames(), std::move(sequences));
        sub = sprite->addSpriteListener([this](const SpriteEvent& e) { heard += (heard.empty() ? "" : " ") + e.phase; });
        return sprite;
    }
    void run(Sprite& sprite, const std::vector<Step>& steps) {
        for (const auto& step : steps) {
            // Cleared first, so that each step is compared with the events of its own update
            // alone.
            heard.clear();
            sprite.update(step.at);
            EXPECT_EQ(sprite.frame(), step.frame) << "at " << step.at;
            EXPECT_EQ(heard, step.events) << "at " << step.at;
        }
    }
    std::string heard;
    Subscription sub;
};

TEST_F(SpriteTest, ForwardRunsLoopCountTimesAndEndsOnItsLastFrame) {
    // Four frames in 400 ms are 100 ms each, and two runs last 800 ms. Started at 1000, the
    // sequence ends at 1800.
    auto sprite = make({{.name = "run", .start = 1, .count = 4, .time = 400, .loopCount = 2}});
    EXPECT_FALSE(sprite->isPlaying());
    sprite->update(500);  // paused until played
    EXPECT_EQ(sprite->frame(), 1);
    sprite->play();
    // One update can cross several frames and sends an event for each: from 1100 to 1350 the
    // sprite goes from frame 2 to 4, hence two nexts. At 1800 it stays on frame 4 instead of
    // wrapping to 1.
    run(*sprite, {{1000, 1, "began"},
                  {1099, 1, ""},
                  {1100, 2, "next"},
                  {1350, 4, "next next"},
                  {1400, 1, "loop"},
                  {1799, 4, "next next next"},
                  {1800, 4, "ended"},
                  {2500, 4, ""}});
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->sheetFrame(), 4);
}

TEST_F(SpriteTest, BounceGoesThereAndBackOverAFrameList) {
    // The 300 ms cover the three listed frames, 100 ms each. There and back shows places 1 2 3 2
    // 1, so the single run takes 500 ms.
    auto sprite = make({{.name = "sway", .frames = {2, 3, 4}, .time = 300, .loopCount = 1,
                         .loopDirection = LoopDirection::bounce}});
    sprite->play();
    run(*sprite, {{0, 1, "began"},
                  {100, 2, "next"},
                  {200, 3, "bounce"},
                  {300, 2, "next"},
                  {400, 1, "next"},
                  {499, 1, ""},
                  {500, 1, "ended"}});
    // frame() is the place in the sequence, while sheetFrame() is the frame of the sheet: place 1
    // of the list is sheet frame 2.
    EXPECT_EQ(sprite->sheetFrame(), 2);
}

TEST_F(SpriteTest, EndlessBounceLoopsBackToTheFirstFrame) {
    auto sprite = make({{.name = "idle", .start = 1, .count = 3, .time = 300, .loopDirection = LoopDirection::bounce}});
    sprite->play();
    // When it repeats, a run is the four steps 1 2 3 2; the return to frame 1 at 400 already
    // belongs to the next run and is sent as loop.
    run(*sprite, {{0, 1, "began"}, {200, 3, "next bounce"}, {400, 1, "next loop"}, {500, 2, "next"}});
    // A long stall reports recent runs only, and lands where the clock says.
    heard.clear();
    sprite->update(100'000);
    EXPECT_EQ(sprite->frame(), 1);  // step 1000 of a 4-step run
    // Some 995 steps were passed since the last update. At most nine spaces means at most ten
    // events.
    EXPECT_LE(std::count(heard.begin(), heard.end(), ' '), 9);
}

TEST_F(SpriteTest, PauseHoldsTheFrameAndPlayGoesOnFromIt) {
    auto sprite = make({{.name = "run", .start = 1, .count = 4, .time = 400}});
    sprite->play();
    run(*sprite, {{0, 1, "began"}, {150, 2, "next"}});
    sprite->pause();
    run(*sprite, {{1000, 2, ""}});
    sprite->play();
    // Play gives the held frame its full 100 ms again: the 50 ms it had already been shown before
    // the pause do not count, so the next frame comes at 5100 and not at 5050.
    run(*sprite, {{5000, 2, "began"}, {5099, 2, ""}, {5100, 3, "next"}});
    // Setting the frame while playing restarts the clock at the next update, so frame 4 lasts from
    // 6000 to 6100.
    sprite->setFrame(4);
    run(*sprite, {{6000, 4, ""}, {6100, 1, "loop"}});
}

TEST_F(SpriteTest, SetSequenceShowsItsFirstFramePausedAndUnknownNamesChangeNothing) {
    auto sprite = make({{.name = "walk", .start = 1, .count = 2, .time = 200},
                        {.name = "jump", .start = 3, .count = 2, .time = 200, .loopCount = 1}});
    EXPECT_EQ(sprite->sequence(), "walk");
    sprite->play();
    sprite->update(0);
    sprite->update(100);
    sprite->setSequence("jump");
    EXPECT_FALSE(sprite->isPlaying());
    EXPECT_EQ(sprite->sequence(), "jump");
    EXPECT_EQ(sprite->sheetFrame(), 3);
    EXPECT_THROW(sprite->setSequence("fly"), std::invalid_argument);
    EXPECT_EQ(sprite->sequence(), "jump");
    // Frames 3 to 5 are asked for, but the sheet has four.
    EXPECT_THROW(Sprite(fourFrames(), {{.name = "bad", .start = 3, .count = 3}}), std::invalid_argument);
    EXPECT_THROW(Sprite(fourFrames(), {}), std::invalid_argument);
}

TEST_F(SpriteTest, AListenerThatRemovesTheSpriteStopsTheUpdate) {
    Stage stage;
    auto sprite = make({{.name = "run", .start = 1, .count = 4, .time = 400}});
    stage.scenes()->insert(sprite);
    // At 350 ms three frame changes are due in one update. The sprite is removed on the first, so
    // the other two must not be sent, and the update must cope with the stage letting go of its
    // sprite midway.
    Subscription remover = sprite->addSpriteListener([&](const SpriteEvent& e) {
        if (e.phase == "next") {
            e.target->pause();
            e.target->removeSelf();
        }
    });
    sprite->play();
    // This first advance starts the clock at 0 and sends began.
    stage.advanceAnimations(0);
    sprite.reset();  // the stage holds the only reference now
    stage.advanceAnimations(350);
    EXPECT_EQ(stage.scenes()->numChildren(), 0u);
    EXPECT_EQ(heard, "began next");
}

}  // namespace
}  // namespace platform
