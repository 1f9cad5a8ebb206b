// Level 1-12's piston lesson on the level's own map, set off by the lesson area's event as the
// map's area fires it.
#include <gtest/gtest.h>

#include <memory>

#include "game/scripts/levels/level_game.h"
#include "r/worlds/paradise/levels/1-12/level.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/utils/event_bus.h"

namespace {

namespace World = engine::World;
using levels::paradise::PistonLessonLevel;

struct PistonLesson : leveltest::LevelGame {
    std::shared_ptr<PistonLessonLevel> module = std::make_shared<PistonLessonLevel>();

    void SetUp() override {
        beginCampaign(PistonLessonLevel::params(module));
        h->runtime().setDrawFrames(false);
        enterAndPlay();
    }
    void enterArea() { utils::EventBus::shared().fire(PistonLessonLevel::LESSON_AREA, level().playerEntity); }
    void untilCutSceneOver() {
        for (int frame = 0; frame < 300 && (engine::CutScene::isPlaying() || level().executingCutScene); ++frame) h->step();
    }
};

// The first entry stops the hero and shows the lesson over a still World; its end lets the World
// go on, and later entries show nothing until the next play.
TEST_F(PistonLesson, TheLessonShowsOncePerPlayOverAStillWorld) {
    for (int play = 1; play <= 2; ++play) {
        SCOPED_TRACE("play " + std::to_string(play));
        EXPECT_FALSE(module->pistonInstructionsShown());
        enterArea();
        EXPECT_TRUE(module->pistonInstructionsShown());
        EXPECT_TRUE(engine::CutScene::isPlaying());
        EXPECT_TRUE(World::isPaused());
        engine::CutScene::stop();
        untilCutSceneOver();
        EXPECT_FALSE(World::isPaused());
        enterArea();
        EXPECT_FALSE(engine::CutScene::isPlaying()) << "once a play";
        leave();
        enterAndPlay();
    }
}

}  // namespace
