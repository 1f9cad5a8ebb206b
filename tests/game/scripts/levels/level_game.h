#pragma once
// The whole game on the manual clock with a test level registered: a campaign level of the test
// world on the arena map (or a survival level), entered as the level loader enters it, played
// through its equip overlay and loading steps, and left again. Counters of what the platform
// and the modules hold let a test check that leaving a level leaves nothing behind.
#include <any>
#include <string>
#include <utility>

#include "game/scripts/scenes/menu_game_fixture.h"
#include "platform/display/display_object.h"
#include "platform/scene/scene_manager.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/world.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/levels/level_scene.h"
#include "scripts/levels/survival_factory.h"
#include "scripts/scenes/common.h"
#include "scripts/services/resource_loader.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/random.h"

namespace leveltest {

inline constexpr const char* LEVEL_SCENE = "tests.levels.arena";
inline constexpr const char* ARENA_MAP = "r/worlds/testering/levels/arena_test/arena_test.json";
inline constexpr int TEST_WORLD = 4;
inline constexpr int TEST_LEVEL = 1;

inline levels::LevelParams arenaParams() {
    levels::LevelParams params;
    params.mapName = ARENA_MAP;
    return params;
}

// What the running game holds that a level must give back when it is left.
struct Holdings {
    std::size_t timers = 0, transitions = 0, runtimeListeners = 0, keyListeners = 0, axisListeners = 0;
    std::size_t busListeners = 0, controllerListeners = 0, backHandlers = 0, displayObjects = 0;
    std::size_t entities = 0, sprites = 0;
    bool operator==(const Holdings&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Holdings& h) {
    return out << "{timers " << h.timers << ", transitions " << h.transitions << ", runtime " << h.runtimeListeners << ", keys "
               << h.keyListeners << ", axes " << h.axisListeners << ", bus " << h.busListeners << ", controller "
               << h.controllerListeners << ", back " << h.backHandlers << ", display objects " << h.displayObjects
               << ", entities " << h.entities << ", sprites " << h.sprites << "}";
}

struct LevelGame : menutest::MenuGame {
    // The game on the title, then the level scene registered with the scene `factory` makes.
    void begin(platform::SceneManager::Factory factory) {
        start();
        toTitle();
        utils::sharedRandom().seed(7);
        scenes().registerScene(LEVEL_SCENE, std::move(factory));
    }
    void beginCampaign(levels::LevelParams params = arenaParams()) { begin(levels::CampaignFactory::build(std::move(params))); }

    platform::SceneManager& scenes() { return game->scenes(); }

    // Into the level's scene as the loader goes there: the equip overlay is up, nothing loaded.
    void enter(levels::LevelSceneParams params = {.levelIndex = TEST_LEVEL, .worldIndex = TEST_WORLD}) {
        scenes().gotoScene(LEVEL_SCENE, {.effect = "zoomInOutFade", .time = 300, .params = std::move(params)});
        settle(700);
    }
    // Play on the equip overlay (its back key plays too), then frames until the level runs (or,
    // when something holds its start, until the load is long over).
    void play() {
        services::ResourceLoader::start();
        for (int frame = 0; frame < 90 && !(engine::World::getMap() && !engine::World::isPaused()); ++frame) h->step();
    }
    void enterAndPlay() {
        enter();
        play();
    }
    // Ends the cut scene that plays now the way Skip does, until its last step has run.
    void skipCutScene() {
        ASSERT_TRUE(engine::CutScene::isPlaying());
        engine::CutScene::stop();
        settle(4000);
        ASSERT_FALSE(engine::CutScene::isPlaying());
    }
    // Into a level whose start is a cut scene (skipped), until the World runs.
    void playPastTheIntroduction() {
        enterAndPlay();
        skipCutScene();
        ASSERT_FALSE(engine::World::isPaused());
    }
    // Back to the title the way the pause overlay's Menu goes.
    void leave() {
        if (scenes().overlay()) scenes().hideOverlay();
        scenes().gotoScene(SceneCommon::TITLE_SCENE, {.effect = "zoomInOutFade", .time = 300});
        settle(900);
    }

    levels::LevelScene* levelScene() { return dynamic_cast<levels::LevelScene*>(scenes().currentScene()); }
    levels::Level& level() { return *levelScene()->level(); }
    engine::Entity* hero() { return engine::World::resolve(level().playerEntity); }
    std::string overlayName() { return scenes().overlay() ? scenes().overlay()->sceneName() : std::string(); }

    Holdings holdings() {
        Holdings now;
        platform::Runtime& runtime = h->runtime();
        now.timers = runtime.timers().activeCount();
        now.transitions = runtime.transitions().activeCount();
        now.runtimeListeners = runtime.listenerCount();
        now.keyListeners = game->input().events().keyListenerCount();
        now.axisListeners = game->input().events().axisListenerCount();
        now.displayObjects = platform::DisplayObject::liveCount();
        now.busListeners = utils::EventBus::shared().listenerCount();
        now.controllerListeners = GameController::listenerCount();
        now.backHandlers = SceneCommon::liveBackHandlerCount();
        now.entities = engine::World::entityCount();
        now.sprites = engine::World::spriteCount();
        return now;
    }
};

}  // namespace leveltest
