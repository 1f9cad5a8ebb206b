// The smaller habits levels share: the one-shot trigger that is meant for the hero, the step a
// skip must not lose, the held entity and the hero stopped before a cut scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/scripts/levels/level_game.h"
#include "r/templates/held_entity.h"
#include "r/templates/hero_stopped.h"
#include "r/templates/one_shot_trigger.h"
#include "r/templates/skip_safe_step.h"
#include "scripts/components/assertion.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/utils/event_bus.h"

namespace {

namespace T = levels::templates;
namespace World = engine::World;
using Habits = leveltest::LevelGame;

// A level with one trigger on the area "intro", reset as each play begins.
struct TriggerLevel {
    T::OneShotTrigger trigger;
    int acted = 0;

    levels::LevelParams params() {
        levels::LevelParams params = leveltest::arenaParams();
        params.onCreateScene = [this](levels::Level&) { trigger.reset(); };
        params.eventListeners.emplace_back("callback.intro", [this](levels::Level&, const utils::EventArgs& args) {
            trigger.fireForHero(args, [this] { ++acted; });
        });
        return params;
    }
};

engine::EntityHandle spawnMob(const engine::Entity& near) {
    engine::EntityParams params;
    params.values = {{"x", near.x + 200}, {"y", near.y}};
    return World::registerEntity(World::constructEntity("mob-01", std::move(params)));
}

TEST_F(Habits, AHeroTriggerIgnoresOtherEntitiesWithoutBeingUsedUpAndActsOncePerPlay) {
    TriggerLevel module;
    beginCampaign(module.params());
    enterAndPlay();
    const engine::EntityHandle mob = spawnMob(*hero());
    const engine::EntityHandle area;  // the area itself plays no part
    utils::EventBus::shared().fire("callback.intro", mob, area);
    EXPECT_EQ(module.acted, 0);
    EXPECT_FALSE(module.trigger.hasFired()) << "a mob in the area leaves the trigger armed for the hero";
    utils::EventBus::shared().fire("callback.intro", level().playerEntity, area);
    utils::EventBus::shared().fire("callback.intro", level().playerEntity, area);
    EXPECT_EQ(module.acted, 1);

    // A replay arms it again.
    scenes().reloadScene();
    settle(700);
    play();
    utils::EventBus::shared().fire("callback.intro", level().playerEntity, area);
    EXPECT_EQ(module.acted, 2);
}

TEST(OneShotTrigger, ActsOnlyTheFirstTimeUntilReset) {
    T::OneShotTrigger trigger;
    int acted = 0;
    for (int i = 0; i < 3; ++i) trigger.fire([&] { ++acted; });
    EXPECT_EQ(acted, 1);
    trigger.reset();
    trigger.fire([&] { ++acted; });
    EXPECT_EQ(acted, 2);
    trigger.fireForHero(utils::EventArgs{}, [&] { ++acted; });
    EXPECT_EQ(acted, 2) << "no entity, no hero";
}

// The step made by a FUNCTION action early in the cut scene and again in its onComplete: once,
// whether the cut scene plays through or is skipped before the action.
TEST_F(Habits, ASkipSafeStepIsMadeOnceWhetherTheCutSceneIsSkippedOrNot) {
    beginCampaign();
    enterAndPlay();
    for (const bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped before the step" : "played through");
        int changes = 0;
        T::SkipSafeStep doorOpened([&] { ++changes; });
        engine::CutSceneScript script;
        script.actions.push_back({.kind = engine::PauseAction{}, .time = 500});
        script.actions.push_back(doorOpened.action());
        script.actions.push_back({.kind = engine::PauseAction{}, .time = 500});
        script.onComplete = [&] { doorOpened.run(); };
        level().executeCutScene(std::move(script));
        settle(100);
        if (skipped) engine::CutScene::stop();
        settle(2000);
        EXPECT_FALSE(engine::CutScene::isPlaying());
        EXPECT_TRUE(doorOpened.isDone());
        EXPECT_EQ(changes, 1);
        doorOpened.reset();
        doorOpened.run();
        EXPECT_EQ(changes, 2) << "a new play makes it again";
    }
}

TEST_F(Habits, AHeldEntityIsFoundByItsMapNameAndLetGoOnce) {
    beginCampaign();
    enterAndPlay();
    T::HeldEntity boss;
    EXPECT_THROW(boss.hold("nobody"), components::AssertionError);
    EXPECT_FALSE(boss.isHeld());
    boss.hold("hero");
    ASSERT_TRUE(boss.isHeld());
    EXPECT_EQ(boss.entity(), level().playerEntity);
    boss.release();
    EXPECT_FALSE(boss.isHeld());
    boss.release();  // the skip-safe second call
    boss.hold("hero");
    boss.forget();
    EXPECT_FALSE(boss.isHeld());
}

TEST_F(Habits, TheHeroStopsBeforeTheCutSceneStarts) {
    beginCampaign();
    enterAndPlay();
    engine::Entity& player = *hero();
    player.movement()->startMovingAlongPath({{player.x + 300, player.y}});
    settle(200);
    ASSERT_TRUE(player.movement()->isMoving());
    engine::CutSceneScript script;
    script.actions.push_back({.kind = engine::PauseAction{}, .time = 100});
    T::executeWithHeroStopped(level(), std::move(script));
    EXPECT_FALSE(player.movement()->isMoving());
    EXPECT_TRUE(level().executingCutScene);
}

}  // namespace
