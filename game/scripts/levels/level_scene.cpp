/*
 * Runs one visit to a level from creation to teardown. Creation makes the Level, wires its win,
 * loss and cut-scene actions and queues the loading steps; entering shows the equip overlay, which
 * starts the loader. When loading completes, input is paused and a chain of hooks, after the intro
 * if there is one, leads to the running level. Leaving takes the controls, World, input and camera
 * down in an order that later steps depend on and logs the result last. The layout and the Level
 * itself go only at did-exit.
 */
#include "scripts/levels/level_scene.h"

#include <any>
#include <functional>
#include <utility>

#include "platform/scene/scene_manager.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/ammo.h"
#include "scripts/controls/game_controller.h"
#include "scripts/controls/grabber.h"
#include "scripts/controls/health_bar.h"
#include "scripts/controls/input.h"
#include "scripts/controls/pause.h"
#include "scripts/controls/vegan_counter.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/lock_on.h"
#include "scripts/levels/level_hud.h"
#include "scripts/levels/level_steps.h"
#include "scripts/levels/projectiles.h"
#include "scripts/overlays/level_intro.h"
#include "scripts/overlays/player_equip.h"
#include "scripts/services/analytics.h"
#include "scripts/services/resource_loader.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/format.h"
#include "scripts/utils/log.h"
#include "scripts/utils/sprite.h"

namespace levels {

namespace {

namespace World = engine::World;
namespace Loader = services::ResourceLoader;
namespace Analytics = services::AnalyticsService;
using Sounds = services::SoundService;

constexpr double OVERLAY_TIME = 300;

double now() { return components::services::clock().milliseconds(); }

void logMemory(const char* heading) {
    utils::log.debug(heading);
    utils::log.debugf("Memory = %.3f MB", Analytics::scriptMemoryBytes() / 1024.0 / 1024.0);
    utils::log.debugf("Texture Memory = %f MB", Analytics::textureMemoryBytes() / 1048576.0);
}

// The Level's own end before the flavour's: no back key, no item focus.
void closeLevelControls(Level& level) {
    LevelHud::removeBackHandler();
    LevelHud::destroyItemFocus(level);
}

// Either readout may be absent, and the other is still switched.
void setReadoutsVisible(Level& level, bool visible) {
    if (level.playerHealthBar) visible ? level.playerHealthBar->show() : level.playerHealthBar->hide();
    if (level.veganCounter) level.veganCounter->setVisible(visible);
}

// Cut scenes put the HUD away while they play and bring it back at their end; the item buttons
// stay, and whether the World pauses is the script's own choice. A level torn down mid-scene
// hears nothing more of it: neither the HUD nor the script's onComplete come back.
void playCutScene(Level& level, engine::CutSceneScript cutScene) {
    const std::weak_ptr<Level> weak = level.weak_from_this();
    // Taken out before the field is overwritten below; the wrapper calls it after the HUD is back.
    std::function<void()> kept = std::move(cutScene.onComplete);
    level.executingCutScene = true;
    // The HUD is put away when the scene reports its start, not here, so a scene refused before
    // that leaves the HUD as it was.
    cutScene.onStarted = [weak] {
        const LevelPtr l = weak.lock();
        if (!l) return;
        LevelHud::suspendPlay(*l);
        setReadoutsVisible(*l, false);
    };
    cutScene.onComplete = [weak, kept = std::move(kept)] {
        const LevelPtr l = weak.lock();
        // The exit clears the flag before it abandons the scene, so a completion that arrives
        // during or after teardown stops here.
        if (!l || !l->executingCutScene) return;
        LevelHud::resumePlay(*l);
        setReadoutsVisible(*l, true);
        // Cleared before the script's callback runs: that callback may start another cut scene,
        // whose flag would be wiped if this came after it.
        l->executingCutScene = false;
        if (kept) kept();
    };
    cutScene.parent = level.layout;
    try {
        engine::CutScene::execute(std::move(cutScene));
    } catch (...) {
        // If the refusal came because another scene is playing, the flag stays true and the exit
        // still abandons that one.
        level.executingCutScene = engine::CutScene::isPlaying();  // a refused one left nothing to stop
        throw;
    }
}

void logLevelComplete(const Level& level) {
    Analytics::Params params;
    params["completed"] = level.won.value_or(false);
    // The text "-1" stands for a level whose final health was never read, for example one left
    // before its map existed.
    params["finalHealth"] = level.finalHealth ? Analytics::normalizePercentage(*level.finalHealth) : std::string("-1");
    params["newRecord"] = level.newRecord;
    params["totalTime"] = Analytics::normalizeMillisecondsToMinutes(now() - level.startedTime.value_or(now()));
    params["wavesCompleted"] = level.wavesCompleted;
    params["won"] = level.won.value_or(false);
    Analytics::logEvent(utils::formatText("level.complete[%s]", level.levelName), params);
}

// Last link of the start chain: it gives back the input and the item focus that were held while
// the intro and the hooks ran.
void startLevel(Level& level, const LevelParams& params) {
    LevelHud::addBackHandler();
    LevelHud::resumeItemFocus(level);
    InputControl::resume();
    World::resume();
    if (Sounds* sound = Sounds::current()) sound->startMusic(params.backgroundSoundId.value_or(Sounds::BACKGROUND));
    logMemory("-=-=-=-=-=- After Level Created Statistics -=-=-=-=-=-=-=-");
}

void startOfPlay(const LevelPtr& running, const std::shared_ptr<LevelDefinition>& definition) {
    Level& level = *running;
    if (definition->sceneParams) level.intro = definition->sceneParams->intro;
    // Both stay held until the last link runs, so the player cannot act during the intro or while
    // a hook delays its next link.
    InputControl::pause();
    LevelHud::suspendItemFocus(level);
    std::weak_ptr<Level> weak = running;
    // The start chain: the level script's hook, then the flavour's, then the start itself; each
    // hook must call the next link for the level to go on.
    std::function<void()> chain = [weak, definition] {
        if (const LevelPtr l = weak.lock()) startLevel(*l, *definition->params);
    };
    if (const LevelStartHook& hook = definition->factory->onLevelStart) {
        chain = [weak, hook, next = std::move(chain)] {
            if (const LevelPtr l = weak.lock()) hook(*l, next);
        };
    }
    if (const LevelStartHook& hook = definition->params->onLevelStart) {
        chain = [weak, hook, next = std::move(chain)] {
            if (const LevelPtr l = weak.lock()) hook(*l, next);
        };
    }
    // With an intro, the chain waits for the overlay to complete; otherwise it runs at once.
    if (level.intro) {
        overlays::LevelIntroParams intro;
        intro.image = level.intro->image;
        intro.text = level.intro->text;
        intro.onComplete = chain;
        if (platform::SceneManager* scenes = SceneCommon::sceneManager())
            scenes->showOverlay(overlays::LEVEL_INTRO_OVERLAY,
                                {.effect = "ZoomIn", .time = OVERLAY_TIME, .params = std::move(intro), .isModal = true});
    } else {
        chain();
    }
    Analytics::Params loaded;
    // Counted from the scene's creation, so the time the player spends in the equip overlay is
    // part of it.
    loaded["loadTime"] = Analytics::normalizeMillisecondsToSeconds(now() - level.startedTime.value_or(now()));
    Analytics::logEvent(utils::formatText("level.started[%s]", level.levelName), loaded);
}

}  // namespace

void LevelScene::create(const platform::SceneEvent& event) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an entry
    // without parameters keeps those stored by an earlier one.
    if (const auto* given = std::any_cast<LevelSceneParams>(&event.params)) definition_->sceneParams = *given;
    const FactoryParams& factory = *definition_->factory;
    const LevelParams& params = *definition_->params;

    LevelActions actions;
    // The actions capture the flavour's parameters and not the scene, so they do not depend on the
    // scene object. The controls close first, before the flavour's own ending runs.
    actions.userWon = [factory = definition_->factory](Level& level, double waitTime) {
        closeLevelControls(level);
        if (factory->userWon) factory->userWon(level, waitTime);
    };
    actions.userLost = [factory = definition_->factory](Level& level, double waitTime, std::optional<std::string> caption) {
        closeLevelControls(level);
        if (factory->userLost) factory->userLost(level, waitTime, std::move(caption));
    };
    actions.executeCutScene = [](Level& level, engine::CutSceneScript cutScene) { playCutScene(level, std::move(cutScene)); };
    level_ = std::make_shared<Level>(std::move(actions));
    std::weak_ptr<Level> weak = level_;
    level_->view = viewPtr();
    level_->startedTime = now();
    logMemory("-=-=-=-=-=- Before Level Created Statistics -=-=-=-=-=-=-=-");
    level_->layout = components::SceneLayout::create({.group = viewPtr()});

    // The flavour sees the Level once its view, layout and start time are set and before any
    // loading step is queued.
    if (factory.saveLevelDetails) factory.saveLevelDetails(*level_, definition_->sceneParams, params);
    level_->extraResults = params.extraResults;
    level_->endConditions = params.endConditions;
    level_->killedEnemies = 0;

    Loader::init();
    queuedSteps_ = LevelSteps::queue(level_, definition_->factory, definition_->params);
    // The loader may outlive a scene left mid-load: the callback holds only what it needs, weakly.
    Loader::registerOnComplete([weak, definition = definition_] {
        if (const LevelPtr level = weak.lock()) startOfPlay(level, definition);
    });
}

void LevelScene::enter(const platform::SceneEvent& event) {
    overlays::PlayerEquipParams equip;
    equip.levelCaption = level_->captionOrName();
    // The steps queued at create wait for this call, so nothing loads until the player chooses to
    // play.
    equip.onPlay = [] { Loader::start(); };
    event.manager.showOverlay(overlays::PLAYER_EQUIP_OVERLAY, {.time = OVERLAY_TIME, .params = std::move(equip)});
}

// Needs the Level made at create, which it uses without a test. The Level must outlive this whole
// method, because the log at the end still reads from it.
void LevelScene::exit(const platform::SceneEvent&) {
    Level& level = *level_;
    closeLevelControls(level);
    if (Sounds* sound = Sounds::current()) sound->stopMusic();
    // The exchange lowers the flag before the scene is abandoned, so its completion callback
    // cannot bring the HUD back.
    if (std::exchange(level.executingCutScene, false)) engine::CutScene::abandon();
    // The flavour's hook runs before the level script's, and both while the World still stands, so
    // they can look at its entities.
    if (definition_->factory->onLevelEnd) definition_->factory->onLevelEnd(level);
    if (level.onLevelEnd) level.onLevelEnd(level);
    if (level.veganCounter) level.veganCounter->destroy();
    if (level.gemCounter) level.gemCounter->destroy();
    Projectiles::destroy();
    // Emptied before the World is destroyed, so that events from the remaining steps do not set
    // off the level's rules.
    utils::EventBus::shared().clear();
    level.orientationHandler = {};
    // The hero's health is read while the World still holds him.
    if (World::getMap()) {
        const engine::Entity* hero = World::resolve(level.playerEntity);
        const engine::Damageable* life = hero ? hero->damageable() : nullptr;
        // Stored as a fraction: 30 of 120 gives 0.25. The test for a total above zero guards the
        // division, and without it the value stays unset.
        if (life && life->getTotalHps() && *life->getTotalHps() > 0) level.finalHealth = life->getHps() / *life->getTotalHps();
    }
    engine::LockOn::destroy();
    controls::GrabberControl::destroy();
    World::destroy();
    utils::SpriteUtil::releaseImageSheets();
    InputControl::destroy();
    GameController::unregisterId(LevelFactory::CONTROLLER_ID);
    level.listeners.clear();
    engine::Camera::destroy(level.cameraOwner);
    if (level.cameraInputs) level.cameraInputs->destroy();
    controls::AmmoControl::destroy();
    controls::PauseControl::destroy();
    // Ends what the level's scope still keeps, such as the rules' delayed calls and the equipment
    // service's subscriptions.
    level.scope.end();
    logLevelComplete(level);
}

void LevelScene::didExit(const platform::SceneEvent&) {
    if (!level_) return;
    // The layout is removed here and not at exit, so the picture stays in place until the scene
    // has fully left.
    if (level_->layout) level_->layout->remove();
    level_.reset();
}

}  // namespace levels
