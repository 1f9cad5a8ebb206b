// The level scene: its loading steps by the level's conditions, what it builds before play, the
// intro and the start chain, cut scenes over the level, replays, and leaving the level again and
// again with nothing left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/levels/level_game.h"
#include "scripts/components/assertion.h"
#include "scripts/controls/input.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/damageable.h"
#include "scripts/enums.h"
#include "scripts/levels/factory.h"
#include "scripts/levels/level_hud.h"
#include "scripts/overlays/level_intro.h"
#include "scripts/overlays/player_equip.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/services/settings.h"

namespace {

namespace World = engine::World;
using leveltest::LevelGame;
using levels::FactoryParams;
using levels::Level;
using levels::LevelParams;

using LevelScene = LevelGame;

// Takes the level scene from building its parameters to leaving it again, using LevelGame to
// enter, play and leave. Entering queues the loading steps behind the equip overlay, play() runs
// them, and the start chain or an intro may then hold the World paused. The cut scene tests
// interrupt a running level and check that input, HUD and level state come back or are torn down.
// The tests for leaving compare Holdings taken on the title before and after. This list is the
// full queue in order, and the cases below are cut from it.
const std::vector<std::string> EVERY_STEP{"Controllers",   "Initial State", "Ad",          "Event Listeners",
                                          "Map",           "Preload Graphics", "Viewport", "World",
                                          "Player",        "Enemies",       "Orientation Handling", "Input",
                                          "Grabber",       "Abilities",     "Pause Overlay", "Header",
                                          "Pause",         "Ammo",          "Health",      "Vegan Counter",
                                          "Gem Counter",   "Items",         "Stats",       "Sounds",
                                          "Lock On",       "Miscellaneous", "Final State"};

// Keeps the order of the steps that remain. A name that is not in the list removes nothing and
// raises no error, so a misspelt one shows up only as a failed comparison.
std::vector<std::string> without(std::vector<std::string> steps, const std::vector<std::string>& left) {
    std::erase_if(steps, [&](const std::string& s) { return std::find(left.begin(), left.end(), s) != left.end(); });
    return steps;
}

// Each flag governs its own steps: hooks the Initial State and Final State, enemies the Enemies,
// vegans the Vegan Counter, lockOn the Lock On and flavourHook the Miscellaneous step. With none
// met, six of the 27 steps drop out and 21 remain.
TEST_F(LevelScene, QueuesTheStepsWhoseConditionsHold) {
    struct Case {
        const char* name;
        bool hooks, enemies, vegans, lockOn, flavourHook;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"every condition met", true, true, true, true, true, EVERY_STEP},
        {"none met", false, false, false, false, false,
         without(EVERY_STEP, {"Initial State", "Enemies", "Vegan Counter", "Lock On", "Miscellaneous", "Final State"})},
        {"only the level script's hooks", true, false, true, false, false,
         without(EVERY_STEP, {"Enemies", "Lock On", "Miscellaneous"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelParams params = leveltest::arenaParams();
        if (c.hooks) {
            params.onCreateScene = [](Level&) {};
            params.onSceneCreated = [](Level&) {};
        }
        if (c.enemies) {
            params.onScreenEnemies = 1;
            params.totalEnemies = 2;
        }
        // Only the false case is set, as the level has Vegans unless told otherwise.
        if (!c.vegans) params.hasVegans = false;
        FactoryParams factory;
        if (c.flavourHook) factory.onSceneCreated = [](Level&) {};
        begin(levels::LevelFactory::build(std::move(factory), std::move(params)));
        // Saved once begin() has the game running but before enter(), which is when the steps are
        // queued.
        services::SettingsService::save(services::SettingsService::Setting::LOCK_ON, c.lockOn);
        enter();
        // Compares the order as well as the names; nothing has been loaded at this point.
        EXPECT_EQ(levelScene()->queuedSteps(), c.expected);
        EXPECT_EQ(services::ResourceLoader::getTotalSteps(), static_cast<int>(c.expected.size()));
        game.reset();
        h.reset();
    }
}

// The refusal comes from build() itself, so no game is started here.
TEST_F(LevelScene, AMapWithoutAnyNameIsRefusedWhenTheLevelIsBuilt) {
    EXPECT_THROW(levels::CampaignFactory::build(LevelParams{}), std::logic_error);
}

TEST_F(LevelScene, TheEquipOverlayComesFirstAndPlayLoadsTheLevelPausedThenStartsIt) {
    LevelParams params = leveltest::arenaParams();
    // Differs from the usual 100, so the checks on the hero's health show that the level's own
    // value reached him.
    params.hps = 500;
    beginCampaign(std::move(params));
    enter();
    EXPECT_EQ(overlayName(), overlays::PLAYER_EQUIP_OVERLAY);
    EXPECT_EQ(World::getMap(), nullptr) << "nothing loads before Play";
    play();
    Level& l = level();
    // The hero is dereferenced below, so the test has to stop here if he is not there.
    ASSERT_NE(hero(), nullptr);
    EXPECT_EQ(World::getAliveCount({std::string(Enums::EntityCategory::HERO)}), 1) << "the map's hero is the hero";
    EXPECT_DOUBLE_EQ(hero()->damageable()->getHps(), 500);
    EXPECT_EQ(hero()->damageable()->getTotalHps(), 500);
    EXPECT_FALSE(World::isPaused());
    EXPECT_FALSE(InputControl::isPaused());
    EXPECT_TRUE(levels::LevelHud::hasBackHandler());
    EXPECT_EQ(l.levelName, "Follow Test");
    EXPECT_EQ(l.levelCaption, "Campaign Follow Test");
    EXPECT_EQ(l.itemButtons.size(), 3u);
    EXPECT_NE(l.gemCounter, nullptr);
    EXPECT_NE(l.playerHealthBar, nullptr);
    EXPECT_NE(l.veganCounter, nullptr);
    EXPECT_NE(l.currentWeapon, nullptr);
}

TEST_F(LevelScene, ScatteredEnemiesStandOnWalkableGroundOfTheMap) {
    LevelParams params = leveltest::arenaParams();
    // All eight enemies are expected alive right after loading, so the on-screen number does not
    // limit how many are placed.
    params.onScreenEnemies = 3;
    params.totalEnemies = 8;
    beginCampaign(std::move(params));
    enterAndPlay();
    const std::vector<engine::EntityHandle> enemies = World::getAlive({std::string(Enums::EntityCategory::ENEMY)});
    ASSERT_EQ(enemies.size(), 8u) << "the probe is gone, every enemy placed";
    EXPECT_EQ(level().startingEnemies, 8);
    const map::MapDimensions size = World::getMap()->dimensions;
    for (const engine::EntityHandle& handle : enemies) {
        const engine::Entity& enemy = *World::resolve(handle);
        SCOPED_TRACE(std::to_string(enemy.x) + ", " + std::to_string(enemy.y));
        EXPECT_TRUE(enemy.x >= 0 && enemy.x <= size.width && enemy.y >= 0 && enemy.y <= size.height);
        // A tile for which the map gives no answer counts as walkable here.
        EXPECT_FALSE(World::getMap()->willCollide({World::getMap()->mapToCollisionTileCoordinates(enemy.x, enemy.y)}).value_or(false));
    }
}

// The script's hook comes first and decides when the rest goes on. Until it calls its
// continuation, neither the flavour's hook nor the play itself may start.
TEST_F(LevelScene, TheStartChainRunsTheScriptsHookThenTheFlavoursThenPlay) {
    std::vector<std::string> order;
    std::function<void()> heldContinuation;
    LevelParams params = leveltest::arenaParams();
    params.onLevelStart = [&](Level&, std::function<void()> next) {
        order.push_back("script");
        heldContinuation = std::move(next);  // a cut scene first, say
    };
    FactoryParams factory;
    factory.onLevelStart = [&](Level&, std::function<void()> next) {
        order.push_back("flavour");
        next();
    };
    begin(levels::LevelFactory::build(std::move(factory), std::move(params)));
    // The World stays paused, so play() runs through all of its 90 frames before it returns.
    enterAndPlay();
    EXPECT_EQ(order, std::vector<std::string>{"script"});
    EXPECT_TRUE(World::isPaused()) << "no intro: the World waits for the chain";
    EXPECT_TRUE(InputControl::isPaused());
    // The rest of the chain runs inside this call: the flavour's hook and the start of play are
    // checked with no frame in between.
    heldContinuation();
    EXPECT_EQ(order, (std::vector<std::string>{"script", "flavour"}));
    EXPECT_FALSE(World::isPaused());
    EXPECT_FALSE(InputControl::isPaused());
}

// The intro stands where the start chain would otherwise begin. The World stays paused and the HUD
// without its back handler until the overlay has gone.
TEST_F(LevelScene, ALevelWithAnIntroStartsOnlyOnceTheIntroHasClosed) {
    beginCampaign();
    enter({.intro = levels::LevelIntro{"images/level_chooser/testering.png", "Hi"}, .levelIndex = 1, .worldIndex = 4});
    play();
    EXPECT_EQ(overlayName(), overlays::LEVEL_INTRO_OVERLAY);
    EXPECT_TRUE(World::isPaused());
    EXPECT_FALSE(levels::LevelHud::hasBackHandler());
    scenes().hideOverlay("ZoomOut", 300);
    // Longer than the overlay's 300 ms closing effect, after which the level starts.
    settle(500);
    EXPECT_FALSE(World::isPaused());
    EXPECT_TRUE(levels::LevelHud::hasBackHandler());
}

TEST_F(LevelScene, ACutScenePutsTheHudAwayAndLeavingMidSceneStopsItBeforeTheEndHooks) {
    // Starts as true so that the test also fails if the end hook is not called at all.
    bool playingAtEnd = true;
    LevelParams params = leveltest::arenaParams();
    params.onLevelEnd = [&](Level&) { playingAtEnd = engine::CutScene::isPlaying(); };
    beginCampaign(std::move(params));
    enterAndPlay();
    engine::CutSceneScript script;
    // A minute's pause outlasts everything the test does, so the scene is sure to be playing when
    // the level is left.
    script.actions.push_back({.kind = engine::PauseAction{}, .time = 60000});
    level().executeCutScene(std::move(script));
    settle(100);
    EXPECT_TRUE(level().executingCutScene);
    EXPECT_TRUE(InputControl::isPaused());
    EXPECT_FALSE(levels::LevelHud::hasBackHandler());
    leave();
    EXPECT_FALSE(playingAtEnd);
    EXPECT_FALSE(engine::CutScene::isPlaying());
}

// However the level is left while its cut scene is on (mid-action, with no camera return to
// wait for, for a chooser that sets up its own camera, while the camera glides back), no later
// step of it runs, nor its onComplete, and the play leaves nothing of itself behind.
struct Leaving {
    // Becomes part of the test's name, so it must be unique and hold only characters GoogleTest
    // allows there.
    const char* how;
    bool ignoreReanchoring;
    bool toChooser;
    // Chooses a camera pan as the script and waits for it to finish, so that the level is left
    // during the way back.
    bool duringTheReturn;
};

struct LeavingACutScene : LevelGame, ::testing::WithParamInterface<Leaving> {};

// Holdings are read on the title before the level is entered and again after it is left. In
// between, the level is left at the point the case asks for, and both counters must stay at 0.
TEST_P(LeavingACutScene, RunsNoLaterStepOfIt) {
    const Leaving& c = GetParam();
    beginCampaign();
    const leveltest::Holdings before = holdings();
    enterAndPlay();
    int laterSteps = 0, completions = 0;
    engine::CutSceneScript script;
    if (c.duringTheReturn) {
        const engine::Entity* player = hero();
        ASSERT_NE(player, nullptr);
        // Pans 3000 to the right of the hero, so the camera has a long way back once the scene
        // itself is over.
        script.actions.push_back({.kind = engine::CameraPanAction{.path = std::vector<engine::CutScenePoint>{{player->x + 3000, player->y}}}});
    } else {
        script.actions.push_back({.kind = engine::PauseAction{}, .time = 500});
        // Due about 500 ms after the start, while leaving begins after only 100 ms; if it ran, it
        // would be a step the level should have dropped.
        script.actions.push_back({.kind = engine::FunctionAction{[&] { ++laterSteps; }}});
    }
    script.ignoreReanchoring = c.ignoreReanchoring;
    script.onComplete = [&] { ++completions; };
    level().executeCutScene(std::move(script));
    settle(100);
    if (c.duringTheReturn) {
        // Stops at the first frame on which the scene is over, or after 400 frames. From then on
        // CutScene no longer plays while the level still counts as executing one, which is the
        // moment this case needs.
        for (int frame = 0; frame < 400 && engine::CutScene::isPlaying(); ++frame) h->step();
        settle(100);
        ASSERT_FALSE(engine::CutScene::isPlaying());
        ASSERT_TRUE(level().executingCutScene) << "the camera is still on its way back";
    }
    // The chooser is visited first and leave() then goes on to the title, so every case ends in
    // the scene where the holdings were first read.
    if (c.toChooser) {
        scenes().gotoScene(SceneCommon::LEVEL_CHOOSER_SCENE,
                           {.effect = "zoomInOutFade", .time = 300, .params = scenes::LevelChooserParams{.worldIndex = 1, .levelIndex = 1}});
        settle(900);
    }
    leave();
    // Far longer than the 500 ms pause, so a step or completion that was still pending would have
    // fired by now.
    settle(5000);
    EXPECT_EQ(laterSteps, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(engine::CutScene::isPlaying());
    EXPECT_EQ(holdings(), before);
}

INSTANTIATE_TEST_SUITE_P(LevelScene, LeavingACutScene,
                         ::testing::Values(Leaving{"MidSceneToTheTitle", false, false, false},
                                           Leaving{"MidSceneWithoutACameraReturn", true, false, false},
                                           Leaving{"MidSceneToTheLevelChooser", false, true, false},
                                           Leaving{"WhileTheCameraGlidesBack", false, false, true}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.how); });

TEST_F(LevelScene, ACutSceneRefusedAtItsStartLeavesTheLevelPlaying) {
    beginCampaign();
    enterAndPlay();
    engine::CutSceneScript script;
    script.actions.push_back({.kind = engine::PauseAction{}, .time = 100});
    // The value that gets the script refused. The exception must leave no trace of the cut scene:
    // the level is not marked as executing one, input runs and the back handler is in place.
    script.reanchorTime = 0;
    EXPECT_THROW(level().executeCutScene(std::move(script)), components::AssertionError);
    EXPECT_FALSE(level().executingCutScene);
    EXPECT_FALSE(InputControl::isPaused());
    EXPECT_TRUE(levels::LevelHud::hasBackHandler());
    // The next cut scene plays and ends as any does.
    engine::CutSceneScript next;
    next.actions.push_back({.kind = engine::PauseAction{}, .time = 100});
    level().executeCutScene(std::move(next));
    EXPECT_TRUE(level().executingCutScene);
    // Leaves time for the camera's return as well as the 100 ms pause.
    settle(3000);
    EXPECT_FALSE(level().executingCutScene);
}

TEST_F(LevelScene, AReplayMakesAFreshLevelOfTheSameIndices) {
    beginCampaign();
    enterAndPlay();
    // Gives the first play a value that a fresh level would not have.
    level().killedEnemies = 4;
    // A weak pointer, so the test itself does not keep the first level alive.
    const std::weak_ptr<Level> first = levelScene()->level();
    scenes().reloadScene();
    settle(700);
    ASSERT_NE(levelScene(), nullptr);
    EXPECT_TRUE(first.expired()) << "the first play's level is emptied and gone";
    EXPECT_EQ(level().killedEnemies, 0);
    EXPECT_EQ(level().worldIndex, 4);
    EXPECT_EQ(level().levelIndex, 1);
    EXPECT_EQ(overlayName(), overlays::PLAYER_EQUIP_OVERLAY);
}

// The three rounds leave the level in different ways: in the middle of play, after a win and after
// a loss. The comparison is made after every round, so the trace shows which way of leaving held
// on to something.
TEST_F(LevelScene, LevelsEnteredPlayedAndLeftAgainAndAgainLeaveNothingBehind) {
    beginCampaign();
    const leveltest::Holdings before = holdings();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        enterAndPlay();
        EXPECT_GT(World::entityCount(), 0u);
        if (round == 1) level().userWon(0);
        if (round == 2) level().userLost(0);
        // Gives the results of a won or lost level time to appear, so leave() also has to close an
        // overlay.
        settle(3500);
        leave();
        EXPECT_EQ(holdings(), before);
    }
}

// Offers one kind that is already standard and one that is new. The offered "mob-01" has no
// sprite, so finding one proves that the standard entry was kept.
TEST(LevelEntityTypes, TheLevelsOwnKindsAddToTheStandardOnesButNeverReplaceThem) {
    engine::EntityTypeLookup extra;
    bool ownMobBuilt = false;
    extra["mob-01"] = {[&](engine::EntityParams) {
                           ownMobBuilt = true;
                           return std::unique_ptr<engine::Entity>();
                       },
                       nullptr};
    extra["boss-05"] = {[](engine::EntityParams) { return std::unique_ptr<engine::Entity>(); }, nullptr};
    const engine::EntityTypeLookup types = levels::levelEntityTypes(extra);
    EXPECT_TRUE(types.contains("boss-05"));
    ASSERT_TRUE(types.contains("mob-01"));
    EXPECT_TRUE(types.at("mob-01").sprite) << "the standard mob keeps its sprite";
    // Just one more than the standard kinds: "boss-05" is added, and the second "mob-01" adds
    // nothing.
    EXPECT_EQ(types.size(), levels::levelEntityTypes({}).size() + 1);
    // Putting the lookup together must not build any entity.
    EXPECT_FALSE(ownMobBuilt);
}

}  // namespace
