// The camera pan and dialogue cut scene: its actions, and how its end hands the World back
// during play and at the level's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/levels/level_game.h"
#include "r/templates/pan_dialogue.h"
#include "scripts/engine/cut_scene.h"

namespace {

namespace T = levels::templates;
using engine::CutSceneAction;
using engine::CutScene::ActionType;

TEST(PanAndDialogue, PansByPathNameOrToOnePointAndSpeaksWithA50By50Portrait) {
    const CutSceneAction along = T::panAlong("intro");
    ASSERT_EQ(along.actionType(), ActionType::CAMERA_PAN);
    const auto& byName = std::get<engine::CameraPanAction>(along.kind);
    EXPECT_EQ(byName.pathName, "intro");
    // Only the name is set. Path, speed and time stay empty rather than zero, so the action itself
    // imposes none of them.
    EXPECT_FALSE(byName.path);
    EXPECT_FALSE(byName.speed);
    EXPECT_FALSE(along.time);

    const CutSceneAction to = T::panTo({120, 340});
    const auto& toPoint = std::get<engine::CameraPanAction>(to.kind);
    EXPECT_FALSE(toPoint.pathName);
    // A single point is passed as a path of one element, with the name left empty, so an action
    // carries either a name or a path.
    EXPECT_EQ(toPoint.path, (std::vector<engine::CutScenePoint>{{120, 340}}));

    const CutSceneAction line = T::dialogue("Oink!<pause>\nOink.", T::Speaker::VEGAN);
    ASSERT_EQ(line.actionType(), ActionType::DIALOG);
    const auto& dialog = std::get<engine::DialogAction>(line.kind);
    // The text goes through unchanged: the pause mark and the line break are still in it for the
    // dialogue box to deal with.
    EXPECT_EQ(dialog.text, "Oink!<pause>\nOink.");
    ASSERT_TRUE(dialog.image);
    EXPECT_EQ(dialog.image->file, "images/dialog/vegan.png");
    EXPECT_EQ(dialog.image->width, 50);
    EXPECT_EQ(dialog.image->height, 50);
    EXPECT_FALSE(dialog.animation);
    EXPECT_EQ(std::string(T::Speaker::HOGSWORTH), "images/dialog/hogsworth.png");
    EXPECT_EQ(std::string(T::Speaker::ANCIENT_RAZORBACK), "images/dialog/ancient_razorback.png");
}

using PanAndDialoguePlay = leveltest::LevelGame;

// The target is worked out from where the hero stands at the call, 400 to his right, so the level
// must already have its hero.
std::vector<CutSceneAction> panThenTalk(const engine::Entity& hero) {
    std::vector<CutSceneAction> actions;
    actions.push_back(T::panTo({hero.x + 400, hero.y}));
    actions.push_back(T::dialogue("Over here!", T::Speaker::HOGSWORTH));
    actions.push_back(T::dialogue("Coming.", T::Speaker::ANCIENT_RAZORBACK));
    return actions;
}

// Played during play and skipped in the dialogue, or shown as the level starts: the World is
// still when the follow-up comes, unless the cut scene's own end resumed it.
TEST_F(PanAndDialoguePlay, DuringPlayTheEndResumesTheWorldBeforeTheFollowUp) {
    beginCampaign();
    enterAndPlay();
    ASSERT_FALSE(engine::World::isPaused());
    // One entry is added per call, so comparing with {false} checks two things at once: the
    // follow-up came exactly once, and the World was already running then.
    std::vector<bool> pausedAtFollowUp;
    engine::CutSceneScript script = T::panAndDialogue(panThenTalk(*hero()), [&] { pausedAtFollowUp.push_back(engine::World::isPaused()); });
    EXPECT_TRUE(script.pauseWorld);
    level().executeCutScene(std::move(script));
    EXPECT_TRUE(engine::World::isPaused());
    settle(1500);
    ASSERT_TRUE(engine::CutScene::isPlaying()) << "the first line waits for the player";
    engine::CutScene::stop();
    // The follow-up does not come with the stop itself, so time is allowed for the cut scene to
    // finish.
    settle(2000);
    EXPECT_EQ(pausedAtFollowUp, std::vector<bool>{false});
    EXPECT_FALSE(engine::World::isPaused());

    // Without a follow-up the World is resumed all the same.
    level().executeCutScene(T::panAndDialogue(panThenTalk(*hero())));
    settle(500);
    engine::CutScene::stop();
    settle(2000);
    EXPECT_FALSE(engine::World::isPaused());
}

TEST_F(PanAndDialoguePlay, AtTheLevelsStartTheEndStartsThePlayInstead) {
    levels::LevelParams params = leveltest::arenaParams();
    int starts = 0;
    bool pausedAtStart = false;
    params.onLevelStart = [&](levels::Level& level, std::function<void()> onStartCallback) {
        // onStartCallback is captured by value because the hook has returned, and its parameter is
        // gone, long before the cut scene ends. The counters are captured by reference, as they
        // live as long as the test.
        level.executeCutScene(T::panAndDialogueAtStart(panThenTalk(*engine::World::resolve(level.playerEntity)), [&, onStartCallback] {
            ++starts;
            // This must be read before onStartCallback is called, since that call sets the World
            // running and would hide what the cut scene left behind.
            pausedAtStart = engine::World::isPaused();
            onStartCallback();
        }));
    };
    beginCampaign(std::move(params));
    enterAndPlay();
    ASSERT_TRUE(engine::CutScene::isPlaying());
    engine::CutScene::stop();
    settle(2000);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(pausedAtStart) << "the start of play resumes the World, not the cut scene";
    // Running again, now through onStartCallback: a follow-up at the level's start that left out
    // that call would leave the World paused.
    EXPECT_FALSE(engine::World::isPaused());
}

}  // namespace
