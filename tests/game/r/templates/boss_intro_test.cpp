// The boss introduction: the eight actions it is made of, and one played through the real cut
// scene over a test level and skipped part way.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/scripts/levels/level_game.h"
#include "r/templates/boss_intro.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/sound.h"
#include "scripts/utils/screen.h"

namespace {

using engine::CutSceneAction;
using engine::CutScene::ActionType;
using engine::CutScene::TransitionType;
using levels::templates::BossIntro;

// Each picture is a file, relative to levelFolder, then its width, height and left edge. No
// vertical position is given here: the actions supply it.
const BossIntro FARMER{.levelFolder = "r/worlds/paradise/levels/1-8/",
                       .portrait = {"boss01_intro/farmer.png", 150, 249, 10},
                       .namePlate = {"boss01_intro/farmer_name.png", 365, 62, 530},
                       .blurb = {"boss01_intro/farmer_blurb.png", 274, 76, 580}};

// A picture of the introduction as the actions should give it.
struct Panel {
    std::string image;
    double width, height, left;
    // Empty when the action is to leave the vertical position unset, as for the portrait.
    std::optional<double> y;
};

void expectPanel(const CutSceneAction& action, const Panel& panel) {
    SCOPED_TRACE(panel.image);
    // A failed ASSERT leaves only this helper, and the calling test goes on. It has to come before
    // std::get, which throws when the action holds another kind.
    ASSERT_EQ(action.actionType(), ActionType::IMAGE);
    const auto& image = std::get<engine::ImageAction>(action.kind);
    EXPECT_EQ(image.image, panel.image);
    EXPECT_EQ(image.width, panel.width);
    EXPECT_EQ(image.height, panel.height);
    EXPECT_EQ(image.left, panel.left);
    EXPECT_EQ(image.y, panel.y);
    EXPECT_EQ(image.transitionIn, TransitionType::THUNK);
    EXPECT_EQ(action.time, 1000);
    // The panel leaves pausing to the script, whose own pauseWorld covers the whole cut scene.
    EXPECT_EQ(action.pauseWorld, std::nullopt);
}

void expectThunk(const CutSceneAction& action) {
    ASSERT_EQ(action.actionType(), ActionType::SOUND);
    EXPECT_EQ(std::get<engine::SoundAction>(action.kind).soundId, services::SoundService::THUNK);
    // Unset and 0 both pass, since either way the sound takes no time of its own and its panel
    // appears with it.
    EXPECT_EQ(action.time.value_or(0), 0);
}

TEST(BossIntro, IsTheBackdropThenThreeThunkingPanelsThenAHold) {
    const std::vector<CutSceneAction> actions = levels::templates::bossIntroActions(FARMER);
    ASSERT_EQ(actions.size(), 8u);

    ASSERT_EQ(actions[0].actionType(), ActionType::ANIMATION);
    const auto& backdrop = std::get<engine::AnimationAction>(actions[0].kind);
    EXPECT_EQ(backdrop.images,
              (std::vector<std::string>{"images/cut_scene/bg1.png", "images/cut_scene/bg2.png", "images/cut_scene/bg3.png"}));
    EXPECT_EQ(backdrop.animationTime, 375);
    EXPECT_FALSE(backdrop.animationLoop) << "the last frame stays as the backdrop";
    EXPECT_EQ(actions[0].time, std::nullopt) << "the first thunk follows at once";
    EXPECT_FALSE(backdrop.autoRemove);

    const std::string folder = FARMER.levelFolder;
    // Sounds sit at the odd places and their panels at the even ones right after, so each thunk
    // starts just before its picture: 1 then 2, 3 then 4, 5 then 6.
    for (std::size_t i : {1u, 3u, 5u}) expectThunk(actions[i]);
    // The heights 100 and 240 are not in FARMER: they belong to the template and are the same for
    // whichever boss is introduced. The portrait gets none.
    expectPanel(actions[2], {folder + "boss01_intro/farmer.png", 150, 249, 10, std::nullopt});
    expectPanel(actions[4], {folder + "boss01_intro/farmer_name.png", 365, 62, 530, 100});
    expectPanel(actions[6], {folder + "boss01_intro/farmer_blurb.png", 274, 76, 580, 240});

    EXPECT_EQ(actions[7].actionType(), ActionType::PAUSE);
    // With three panels of 1000 ms before it, the hold brings the introduction to 6000 ms.
    EXPECT_EQ(actions[7].time, 3000);
}

TEST(BossIntro, TheCutSceneLeadsInPausesTheWorldAndLoadsEveryPictureFirst) {
    std::vector<CutSceneAction> leadIn;
    leadIn.push_back({.kind = engine::CameraPanAction{.pathName = "intro"}});
    leadIn.push_back({.kind = engine::PauseAction{}, .time = 5000});
    int completions = 0;
    engine::CutSceneScript script = levels::templates::bossIntroCutScene(FARMER, std::move(leadIn), [&] { ++completions; });

    // Two lead-in actions and the eight of the introduction make ten, so each of the latter moves
    // up by two: the backdrop from 0 to 2, the hold from 7 to 9.
    ASSERT_EQ(script.actions.size(), 10u);
    EXPECT_EQ(script.actions[0].actionType(), ActionType::CAMERA_PAN);
    EXPECT_EQ(script.actions[1].actionType(), ActionType::PAUSE);
    EXPECT_EQ(script.actions[2].actionType(), ActionType::ANIMATION);
    EXPECT_EQ(script.actions[9].actionType(), ActionType::PAUSE);
    EXPECT_TRUE(script.pauseWorld);
    EXPECT_FALSE(script.ignoreReanchoring);
    // The list holds the three backdrop frames and then the three panels with the level's folder
    // in front. The lead-in adds nothing, having no pictures.
    EXPECT_EQ(script.imagesFilesForPreload,
              (std::vector<std::string>{"images/cut_scene/bg1.png", "images/cut_scene/bg2.png", "images/cut_scene/bg3.png",
                                        "r/worlds/paradise/levels/1-8/boss01_intro/farmer.png",
                                        "r/worlds/paradise/levels/1-8/boss01_intro/farmer_name.png",
                                        "r/worlds/paradise/levels/1-8/boss01_intro/farmer_blurb.png"}));
    // Calling an empty std::function throws, so the test stops here if the callback was lost on
    // the way into the script.
    ASSERT_TRUE(script.onComplete);
    script.onComplete();
    EXPECT_EQ(completions, 1);
}

using BossIntroPlay = leveltest::LevelGame;

// Pictures the test build has, standing in for a boss's own.
BossIntro standIns() {
    return {.levelFolder = "images/",
            .portrait = {"dialog/hogsworth.png", 150, 150, 10},
            .namePlate = {"intros/paradise.png", 365, 62, levels::templates::fromScreenRight(370)},
            .blurb = {"intros/city.png", 274, 76, levels::templates::fromScreenRight(320)}};
}

TEST_F(BossIntroPlay, PlaysOverTheLevelAndASkipEndsItOnceTheCameraIsBack) {
    beginCampaign();
    enterAndPlay();
    ASSERT_EQ(levels::templates::fromScreenRight(370), utils::Screen::width() - 370);
    int laterSteps = 0, completions = 0;
    bool hudBack = false, worldPausedAtEnd = false;
    // A lead-in that takes the camera away, so that it has a way to come back.
    std::vector<CutSceneAction> leadIn;
    leadIn.push_back({.kind = engine::CameraPanAction{.path = std::vector<engine::CutScenePoint>{{hero()->x + 800, hero()->y}}}});
    engine::CutSceneScript script = levels::templates::bossIntroCutScene(standIns(), std::move(leadIn), [&] {
        // The flags are read inside the callback because what counts is the state at that moment;
        // by the time the test looks, the level may have moved on.
        ++completions;
        hudBack = !level().executingCutScene;
        worldPausedAtEnd = engine::World::isPaused();
    });
    // Added after the hold, this action is still to come when the cut scene is skipped, so
    // laterSteps shows whether a skip runs what remains.
    script.actions.push_back({.kind = engine::FunctionAction{[&] { ++laterSteps; }}});
    level().executeCutScene(std::move(script));
    EXPECT_TRUE(engine::World::isPaused());
    settle(1500);  // the pan is over, the backdrop and the portrait are up
    ASSERT_TRUE(engine::CutScene::isPlaying());
    EXPECT_EQ(completions, 0);

    engine::CutScene::stop();
    EXPECT_FALSE(engine::CutScene::isPlaying());
    // Stopping ends the playing at once but not the completion, which waits for the camera; a
    // single step is too short for it to return.
    h->step();
    EXPECT_EQ(completions, 0) << "the camera is still on its way back to the hero";
    settle(3000);
    EXPECT_EQ(laterSteps, 0) << "a skip runs none of the remaining actions";
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(hudBack) << "the level's own end of the cut scene has run first";
    EXPECT_TRUE(worldPausedAtEnd) << "the end leaves the World to the script";
    // More time passes so that a late second completion would be caught.
    settle(3000);
    EXPECT_EQ(completions, 1);
}

TEST_F(BossIntroPlay, PlayedToTheEndItCompletesOnceAfterTheHold) {
    beginCampaign();
    enterAndPlay();
    int completions = 0;
    // With an empty lead-in the backdrop comes first and no pan adds to the time, so the length is
    // that of the introduction alone, 6000 ms.
    level().executeCutScene(levels::templates::bossIntroCutScene(standIns(), {}, [&] { ++completions; }));
    settle(5500);  // three panels of a second each and the 3000 ms hold: half a second to go
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(engine::CutScene::isPlaying());
    // Now 6500 ms have passed, beyond the 6000 ms end.
    settle(1000);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_EQ(completions, 1);
}

}  // namespace
