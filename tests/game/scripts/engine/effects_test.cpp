// One-shot effects: where each sits and how it plays, when it leaves the display (on platform
// time, paused World or not), and that it leaves with the World, or with this module's own
// removals when no World runs. The test resources hold no effect sheets unless a test writes
// one, so the effects here play without pixels.
#include "scripts/engine/effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "game/scripts/engine/world_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/animation.h"

namespace {

using namespace worldtest;
namespace World = engine::World;
namespace Effects = engine::Effects;
using Effect = std::function<void(const Effects::EffectParams&)>;

// Plays effects and watches three things: the children of the display layer, whether the animation
// is still valid, and how many timers are active. The fixture starts a World for its tests, so
// effects without a parent land on the map's layout; the last test starts only the harness and
// passes a layer of its own. Each effect adds one child and one removal timer, and time advances
// solely through stepped frames of 1000 / 30 ms. A test therefore has to take its counts before it
// plays an effect and step frames before it expects a removal.
constexpr double FRAME_MS = 1000.0 / 30.0;

class EffectsOnTheMap : public testing::Test {
protected:
    EffectsOnTheMap() { run.init(); }

    const std::vector<components::Child>& onTheMap() const { return run.tileMap->getMapLayout()->children(); }
    // Relies on the effect just played being the last child, so the list must not be empty. The
    // shared pointer keeps the animation readable after it has left the display.
    std::shared_ptr<components::Animation> newest() const {
        return std::dynamic_pointer_cast<components::Animation>(onTheMap().back().component);
    }
    // Counts every active timer of the runtime, the World's tick timer included, so tests compare
    // against a count taken earlier.
    std::size_t timers() { return run.harness.runtime().timers().activeCount(); }

    // Steps frames while less than `ms` has passed since the call, then until it has.
    void expectRemovedAfter(const std::shared_ptr<components::Animation>& animation, double ms, const char* label) {
        // For 1000 ms this is floor(999 / 33.33) = 29 frames, or about 967 ms, when the effect
        // must still be there; two more frames reach about 1033 ms. The 1 taken off keeps a whole
        // number of frames, 30 here, from landing right on the deadline.
        const int before = static_cast<int>(std::floor((ms - 1) / FRAME_MS));
        run.step(before);
        EXPECT_TRUE(animation->isValid()) << label << ": gone before " << ms << " ms";
        run.step(2);
        EXPECT_FALSE(animation->isValid()) << label << ": still there after " << ms << " ms";
    }

    WorldRun run;
};

TEST_F(EffectsOnTheMap, EachEffectSitsByItsPointAndPlaysItsSheetOnceThenLeaves) {
    const struct {
        const char* label;
        Effect play;
        Effects::EffectParams params;
        // The expected y includes each effect's own shift: a puff sits 64 further down the axis,
        // an explosion 32 times its scale further up (128 at scale 4, 16 at scale 0.5), and
        // healing exactly on its point.
        double x, y, scale, alpha, frameSize;
        const char* sequence;
        int frames;
        // The time of one loop multiplied by the loops: 500 ms played 3 times lasts 1500.
        double lastsMs;
    } cases[] = {
        {"dust puff", Effects::dustPuff, {.x = 100, .y = 200}, 100, 264, 2, 1, 64, "puff", 90, 1000},
        {"explosion of a mine", Effects::explosion, {.x = 300, .y = 300, .alpha = 0.75, .scale = 4}, 300, 172, 4, 0.75, 128, "explosion", 64,
         1000},
        {"healing", Effects::healing, {.x = 40, .y = 50}, 40, 50, 1.5, 1, 64, "heal", 8, 1500},
        {"three loops of 500 ms", Effects::dustPuff, {.x = 0, .y = 0, .time = 500, .loopCount = 3}, 0, 64, 2, 1, 64, "puff", 90, 1500},
        {"a small explosion", Effects::explosion, {.x = 10, .y = 100, .scale = 0.5}, 10, 84, 0.5, 1, 128, "explosion", 64, 1000},
    };
    for (const auto& c : cases) {
        // The list is a live reference, so its size is copied before the effect adds to it.
        const std::size_t children = onTheMap().size();
        c.play(c.params);
        ASSERT_EQ(onTheMap().size(), children + 1) << c.label;
        auto animation = newest();
        ASSERT_TRUE(animation) << c.label;
        EXPECT_DOUBLE_EQ(animation->getX(), c.x) << c.label;
        EXPECT_DOUBLE_EQ(animation->getY(), c.y) << c.label;
        EXPECT_DOUBLE_EQ(animation->getXScale(), c.scale) << c.label;
        EXPECT_DOUBLE_EQ(animation->getYScale(), c.scale) << c.label;
        EXPECT_DOUBLE_EQ(animation->getAlpha(), c.alpha) << c.label;
        const auto& sprite = static_cast<const platform::Sprite&>(*animation->getPhysicsBody());
        EXPECT_TRUE(sprite.isPlaying()) << c.label;
        EXPECT_EQ(sprite.sequence(), c.sequence) << c.label;
        EXPECT_EQ(sprite.numFrames(), c.frames) << c.label;
        // The sprite's width stays at the size of one frame; the scale is kept apart, so a puff at
        // scale 2 still reports 64.
        EXPECT_DOUBLE_EQ(sprite.width(), c.frameSize) << c.label;
        expectRemovedAfter(animation, c.lastsMs, c.label);
        EXPECT_EQ(onTheMap().size(), children) << c.label;
    }
}

TEST_F(EffectsOnTheMap, APausedWorldNeitherHoldsNorDelaysAnEffect) {
    World::pause();
    Effects::explosion({.x = 50, .y = 50});
    auto animation = newest();
    run.step(3);
    // An explosion shows 64 frames in 1000 ms, so about 100 ms of stepping must have moved it on
    // although the World stands still.
    EXPECT_GT(static_cast<const platform::Sprite&>(*animation->getPhysicsBody()).frame(), 1);
    expectRemovedAfter(animation, 1000 - 3 * FRAME_MS, "paused");
}

TEST_F(EffectsOnTheMap, AnEffectLeavesWithTheWorldAndLeavesNoTimerBehind) {
    // Already includes the World's tick timer, which is why the count ends one below this value
    // after the World is destroyed.
    const std::size_t before = timers();
    Effects::dustPuff({.x = 100, .y = 100});
    Effects::healing({.x = 120, .y = 100});
    auto puff = newest();
    EXPECT_EQ(timers(), before + 2);
    run.step(5);
    World::destroy();  // its tick timer and both removals end
    EXPECT_FALSE(puff->isValid());
    EXPECT_EQ(timers(), before - 1);
    // 60 frames are 2000 ms, longer than the 1500 ms of the healing effect.
    run.step(60);  // past both removals: nothing is left to fire
    EXPECT_EQ(timers(), before - 1);
}

TEST_F(EffectsOnTheMap, AnEffectOnTheCallersParentAlsoEndsWithARunningWorld) {
    auto layer = components::AbsoluteLayout::create();
    Effects::healing({.x = 5, .y = 5, .parent = layer});
    ASSERT_EQ(layer->children().size(), 1u);
    auto animation = std::dynamic_pointer_cast<components::Animation>(layer->children().back().component);
    World::destroy();
    EXPECT_FALSE(animation->isValid());
    EXPECT_TRUE(layer->children().empty());
    // The World removed only its effect from this layer. The layer was created by the test, so the
    // test takes it away.
    layer->remove();
}

TEST_F(EffectsOnTheMap, AMissingSheetIsWarnedAboutOnceAndAPresentOneIsNot) {
    std::vector<std::string> lines;
    utils::log.setWriter([&](std::string_view line) { lines.emplace_back(line); });
    Effects::dustPuff({.x = 1, .y = 1});
    Effects::dustPuff({.x = 2, .y = 2});
    // Any picture stands in for the sheet: its pixels are scaled to the sheet's declared size.
    const auto resources = run.folders.folders.resources();
    std::filesystem::create_directories(resources / "images/effects");
    // The picture has to be in place before the healing effect is played. The single line expected
    // below then belongs to the two puffs, and healing added none.
    std::filesystem::copy_file(resources / "maps/review_tiles.png", resources / "images/effects/healing.png");
    Effects::healing({.x = 3, .y = 3});
    utils::log.setWriter(utils::Log::standardOutput());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("images/effects/dust_puff.png"), std::string::npos) << lines[0];
    expectRemovedAfter(newest(), Effects::HEALING_ANIMATION_TIME, "a present sheet");
}

TEST(EffectsWithoutAWorld, AnEffectOnAGivenParentEndsByItselfAndWithoutAParentIsSkipped) {
    maptest::MapFolders folders;
    // Only the runtime is started. No World is initialised, so there is no map to fall back on for
    // an effect without a parent.
    harness::GameHarness harness{harness::HarnessOptions{.resourceRoot = folders.folders.resources().string()}};
    auto layer = components::AbsoluteLayout::create();
    std::vector<std::string> lines;
    utils::log.setWriter([&](std::string_view line) { lines.emplace_back(line); });
    Effects::dustPuff({.x = 10, .y = 10});  // nowhere to go
    Effects::explosion({.x = 10, .y = 10, .parent = layer, .time = 100});
    utils::log.setWriter(utils::Log::standardOutput());
    ASSERT_EQ(layer->children().size(), 1u);
    // Only lines about the puff are counted, since the explosion may log something of its own,
    // such as its missing sheet.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("puff") != std::string::npos; }), 1);
    EXPECT_EQ(harness.runtime().timers().activeCount(), 1u);
    // Four frames are about 133 ms, past the 100 ms given; three would end right on the deadline.
    harness.step(4);
    EXPECT_TRUE(layer->children().empty());
    EXPECT_EQ(harness.runtime().timers().activeCount(), 0u);
    layer->remove();
}

}  // namespace
