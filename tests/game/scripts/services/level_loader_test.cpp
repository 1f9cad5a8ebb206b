// Launching levels: the loader reads the level's record and goes to the scene it names with the
// menus' zoom of 300 ms and the parameters the level's scene is entered with; a record naming a
// scene that nobody registered, or lacking what the scene needs, is an error naming the level,
// and the chooser stays where it is.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/game_folders.h"
#include "platform/input/runtime_input.h"
#include "platform/scene/scene_manager.h"
#include "scripts/levels/level_scene_params.h"
#include "scripts/scenes/common.h"
#include "scripts/services/level_loader.h"
#include "scripts/utils/running_game.h"
#include "support/game_harness.h"

namespace {

namespace LevelLoader = services::LevelLoader;
using levels::LevelIntro;
using levels::LevelSceneParams;

constexpr const char* CHOOSER = "tests.chooser";
constexpr const char* GATE = "r/worlds/meadow/levels/gate/level";
constexpr const char* BARN = "r/worlds/meadow/levels/barn/level";
constexpr const char* STAND = "r/survival/1/level";

// One world whose pack holds two good levels and three faulty ones, and a survival list of one
// good and two faulty levels.
void writeContent(const gametest::GameFolders& folders) {
    gametest::writeText(folders.resources() / "r/worlds/worlds.json",
                        R"([{"caption": "Meadow", "levelPack": "r/worlds/meadow.json"}])");
    // The tests launch these records by position, counted from 1, so their order matters: 3 names
    // a scene that is not registered, 4 names none, 5 has an intro without a text, and 6 is past
    // the end.
    gametest::writeText(folders.resources() / "r/worlds/meadow.json", R"([
        {"caption": "Gate", "sceneName": "r/worlds/meadow/levels/gate/level",
         "intro": {"image": "images/intros/gate.png", "text": "The gate is shut.<pause> Find the switch."}},
        {"caption": "Barn", "sceneName": "r/worlds/meadow/levels/barn/level"},
        {"caption": "Unbuilt", "sceneName": "r/worlds/meadow/levels/unbuilt/level"},
        {"caption": "Nameless"},
        {"caption": "Half an intro", "sceneName": "r/worlds/meadow/levels/gate/level",
         "intro": {"image": "images/intros/gate.png"}}])");
    gametest::writeText(folders.resources() / "r/survival/survival_levels.json", R"([
        {"sceneName": "r/survival/1/level", "caption": "Stand"},
        {"sceneName": "r/survival/9/level", "caption": "Unbuilt"},
        {"caption": "Nameless"}])");
}

// A level's scene as the loader meets it: it keeps what it was created and entered with.
struct Visit {
    // Both stay empty until the matching callback has run, which lets a test tell a scene that was
    // created from one that was also entered.
    std::optional<LevelSceneParams> created, entered;
    platform::GroupPtr view;
};

// Writes into the fixture's Visit through a reference, so the tests can read the record without
// holding the scene itself.
class StandIn : public platform::Scene {
public:
    explicit StandIn(Visit& visit) : visit_(visit) {}
    void create(const platform::SceneEvent& event) override {
        visit_.created = paramsOf(event);
        visit_.view = viewPtr();
    }
    void enter(const platform::SceneEvent& event) override { visit_.entered = paramsOf(event); }

private:
    // The pointer form of any_cast gives null instead of throwing when the event carries no
    // LevelSceneParams, so a wrong or missing parameter shows up as an empty optional in the
    // test's comparison.
    static std::optional<LevelSceneParams> paramsOf(const platform::SceneEvent& event) {
        const auto* params = std::any_cast<LevelSceneParams>(&event.params);
        return params ? std::optional(*params) : std::nullopt;
    }
    Visit& visit_;
};

struct LevelLaunch : ::testing::Test {
    gametest::GameFolders folders;
    harness::GameHarness h;
    platform::RuntimeInput input{h.runtime()};
    Visit visit;
    platform::SceneManager scenes{h.stage().scenes(), h.runtime().transitions(), 480, 320};

    LevelLaunch() {
        writeContent(folders);
        SceneCommon::init({.events = input.input().events(), .timers = h.runtime().timers(), .scenes = &scenes});
        scenes.registerScene(CHOOSER, [] { return std::make_unique<platform::Scene>(); });
        for (const char* level : {GATE, BARN, STAND})
            scenes.registerScene(level, [this] { return std::make_unique<StandIn>(visit); });
        toChooser();
    }
    // The module states first: they hold on to the scene manager and the input.
    ~LevelLaunch() override { utils::runningGame().reset(); }

    // The visit is cleared last, after the step, so that nothing from an earlier level can satisfy
    // the checks on the next one.
    void toChooser() {
        scenes.gotoScene(CHOOSER);
        h.step();
        visit = {};
    }
    // Past the scene change's effect.
    void settle() { h.step(15); }
};

TEST_F(LevelLaunch, ACampaignLevelIsEnteredWithItsIndicesAndThePacksIntro) {
    const struct {
        int level;
        const char* scene;
        std::optional<LevelIntro> intro;
    } levels[] = {
        {1, GATE, LevelIntro{"images/intros/gate.png", "The gate is shut.<pause> Find the switch."}},
        {2, BARN, std::nullopt},
    };
    // Going back to the chooser at the end of each round gives the second level the same starting
    // point as the first.
    for (const auto& level : levels) {
        SCOPED_TRACE(level.scene);
        LevelLoader::launchLevel(1, level.level);
        settle();
        // The manager reports scenes under their canonical name, with dots for slashes:
        // r/survival/1/level becomes r.survival.1.level.
        EXPECT_EQ(scenes.currentSceneName(), platform::SceneManager::canonicalName(level.scene));
        const LevelSceneParams expected{.intro = level.intro, .levelIndex = level.level, .worldIndex = 1};
        EXPECT_EQ(visit.created, expected);
        EXPECT_EQ(visit.entered, expected);
        toChooser();
    }
}

TEST_F(LevelLaunch, ASurvivalLevelIsEnteredWithItsIndexAlone) {
    LevelLoader::launchSurvivalLevel(1);
    settle();
    EXPECT_EQ(scenes.currentSceneName(), "r.survival.1.level");
    // The members not named here keep their defaults, so a world or level index passed along by
    // mistake would not go unnoticed.
    EXPECT_EQ(visit.entered, (LevelSceneParams{.survivalLevelIndex = 1}));
}

TEST_F(LevelLaunch, TheChangeZoomsAndFadesTheChooserOutAndTheLevelInOverThreeHundredMilliseconds) {
    // The chooser's view is fetched before the launch, because the current scene is a different
    // one once the change is over.
    const platform::GroupPtr chooser = scenes.currentScene()->viewPtr();
    const double launched = h.clock().milliseconds();
    LevelLoader::launchLevel(1, 2);
    // No step has run yet, so this also requires the level's scene to be created within the launch
    // call itself. The loop below reads its view from the first step on.
    ASSERT_TRUE(visit.view);
    bool chooserZoomedOut = false, levelZoomedIn = false;
    while (!visit.entered) {
        // The limit is 300 ms plus a thirtieth of a second, about 333.3 ms, as slack for the step
        // that ends the change. It also stops the loop if the level is never entered.
        ASSERT_LT(h.clock().milliseconds() - launched, 300 + 1000.0 / 30) << "the change lasts longer";
        h.step();
        // Scale and alpha must be off their resting values in the same step, and before the level
        // is entered, so the state after the change cannot count as the effect.
        if (!visit.entered && chooser->xScale() > 1 && chooser->alpha() < 1) chooserZoomedOut = true;
        if (!visit.entered && visit.view->xScale() > 1 && visit.view->alpha() < 1) levelZoomedIn = true;
    }
    EXPECT_GE(h.clock().milliseconds() - launched, 300);
    EXPECT_TRUE(chooserZoomedOut);
    EXPECT_TRUE(levelZoomedIn);
    // The effect has to leave the level's view at its resting scale and alpha, or the level would
    // be played enlarged or half transparent.
    EXPECT_DOUBLE_EQ(visit.view->xScale(), 1);
    EXPECT_DOUBLE_EQ(visit.view->alpha(), 1);
}

TEST_F(LevelLaunch, ALevelThatCannotBeEnteredIsAnErrorNamingItAndTheChooserStays) {
    const struct {
        std::function<void()> launch;
        const char* message;
    } faults[] = {
        {[] { LevelLoader::launchLevel(1, 3); },
         "The scene [r/worlds/meadow/levels/unbuilt/level] of level [3] in world [1] is not registered."},
        {[] { LevelLoader::launchLevel(1, 4); }, "Level [4] in world [1] names no scene."},
        {[] { LevelLoader::launchLevel(1, 5); }, "The intro of level [5] in world [1] needs an image and a text."},
        {[] { LevelLoader::launchLevel(1, 6); }, "The level [6] is not available in world [1]."},
        {[] { LevelLoader::launchSurvivalLevel(2); },
         "The scene [r/survival/9/level] of survival level [2] is not registered."},
        {[] { LevelLoader::launchSurvivalLevel(3); }, "Survival level [3] names no scene."},
        {[] { LevelLoader::launchSurvivalLevel(4); },
         "The survival level [4] is not available in survival_levels.json."},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.message);
        try {
            fault.launch();
            // Reached only when the launch did not throw. An exception that is not a logic_error
            // passes the handler below and fails the test as well.
            ADD_FAILURE() << "launched";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), fault.message);
        }
        // The error has to come before a scene change is begun. Settling afterwards gives a change
        // that was started anyway the time to show itself, and the empty created record proves
        // that no level scene was even built.
        EXPECT_FALSE(scenes.isChanging());
        settle();
        EXPECT_EQ(scenes.currentSceneName(), CHOOSER);
        EXPECT_FALSE(visit.created.has_value());
    }
}

}  // namespace
