/*
 * Turns level parameters into a scene factory for campaign levels by supplying the callbacks that
 * LevelFactory runs. One callback settles the world and level indices and the captions, one sets
 * the starting enemy count, and two end the level as won or lost. Both endings stop play, wait,
 * then pause input and show the results overlay. The indices must be settled before a win, since
 * recording progress dereferences them.
 */
#include "scripts/levels/campaign_factory.h"

#include <utility>

#include "platform/scene/scene_manager.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/input.h"
#include "scripts/engine/damageable.h"
#include "scripts/enums.h"
#include "scripts/levels/level_hud.h"
#include "scripts/scenes/common.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"
#include "scripts/utils/string.h"

namespace levels::CampaignFactory {

namespace {

namespace World = engine::World;

constexpr double RESULTS_EFFECT_TIME = 300;

// With scene params, both indices must be present and are copied to the level; without them, the
// level must already hold both. The checks come first because the caption lookup dereferences the
// indices. levelName keeps the bare caption, while levelCaption puts the capitalised campaign word
// in front.
void saveLevelDetails(Level& level, const std::optional<LevelSceneParams>& sceneParams) {
    if (sceneParams) {
        components::require(sceneParams->worldIndex.has_value(),
                            "A campaign level needs to have a worldIndex param (are you using the level_loader?).");
        components::require(sceneParams->levelIndex.has_value(),
                            "A campaign level needs to have a levelIndex param (are you using the level_loader?).");
        level.worldIndex = sceneParams->worldIndex;
        level.levelIndex = sceneParams->levelIndex;
    } else {
        components::require(level.worldIndex.has_value(),
                            "A campaign level needs to have a worldIndex member (are you using the level_loader?).");
        components::require(level.levelIndex.has_value(),
                            "A campaign level needs to have a levelIndex member (are you using the level_loader?).");
    }
    const std::string caption = services::LevelManagement::shared().getLevelCaption(*level.worldIndex, *level.levelIndex);
    level.levelCaption = utils::initcap(services::StringsService::getString("words.campaign")) + " " + caption;
    level.levelName = caption;
}

// Input is paused even when there is no scene manager and so no overlay to show.
void showResults(LevelResult result) {
    InputControl::pause();
    if (platform::SceneManager* scenes = SceneCommon::sceneManager())
        scenes->showOverlay(CAMPAIGN_RESULTS_OVERLAY, {.effect = "ZoomIn", .time = RESULTS_EFFECT_TIME, .params = std::move(result), .isModal = true});
}

}  // namespace

// Takes a snapshot of the level as it is at the call. Missing indices become 0, and a lostCaption
// passed with a win is dropped.
LevelResult levelResult(const Level& level, bool won, std::optional<std::string> lostCaption) {
    LevelResult result;
    result.worldIndex = level.worldIndex.value_or(0);
    result.levelIndex = level.levelIndex.value_or(0);
    result.won = won;
    if (!won) result.lostCaption = std::move(lostCaption);
    for (const ExtraResult& extra : level.extraResults) {
        ResultsItem item;
        item.caption = extra.caption;
        // Either getter may be unset; the item is still listed, with 0 in its place.
        item.outOf = extra.getOutOf ? extra.getOutOf() : 0;
        item.value = extra.getValue ? extra.getValue() : 0;
        result.results.push_back(std::move(item));
    }
    result.startingEnemies = level.startingEnemies;
    result.killedEnemies = level.killedEnemies;
    // The player entity is resolved only while a map exists. With no map, hero or damageable part,
    // the hit point fields keep their LevelResult defaults.
    if (const engine::Entity* hero = World::getMap() ? World::resolve(level.playerEntity) : nullptr) {
        if (const engine::Damageable* life = hero->damageable()) {
            result.totalHps = life->getTotalHps().value_or(0);
            result.remainingHps = life->getHps();
        }
    }
    // Milliseconds since the start: begun at 12000 and read at 95000 gives 83000. A level that
    // never started gives 0.
    result.playTime = level.startedTime ? components::services::clock().milliseconds() - *level.startedTime : 0;
    result.gemCounter = level.gemCounter;
    result.gemReward = level.gemReward;
    result.gemRewards = level.gemRewards;
    return result;
}

platform::SceneManager::Factory build(LevelParams levelParams) {
    FactoryParams factory;
    factory.saveLevelDetails = [](Level& level, const std::optional<LevelSceneParams>& sceneParams, const LevelParams&) {
        saveLevelDetails(level, sceneParams);
    };
    factory.onSceneCreated = [targetEnemies = levelParams.targetEnemies](Level& level) {
        // The test is for presence, not value, so a given target of 0 is kept; only without one
        // are the living enemies counted.
        level.startingEnemies = targetEnemies ? *targetEnemies : World::getAliveCount({std::string(Enums::EntityCategory::ENEMY)});
    };
    factory.userWon = [onWin = levelParams.onWin](Level& level, double waitTime) {
        if (onWin) onWin();
        level.won = true;
        services::LevelManagement& progress = services::LevelManagement::shared();
        progress.incrementLevelWonCount(*level.worldIndex, *level.levelIndex);
        progress.unlockNextLevel(*level.worldIndex, *level.levelIndex);
        // Taken before endPlay and moved into the timer callback, so nothing that changes during
        // the wait alters the results shown for a win.
        LevelResult result = levelResult(level, true);
        LevelHud::endPlay(level);
        level.scope.performWithDelay(waitTime, [result = std::move(result)](const platform::TimerEvent&) { showResults(result); });
    };
    factory.userLost = [](Level& level, double waitTime, std::optional<std::string> lostCaption) {
        const std::string caption = lostCaption ? *lostCaption : services::StringsService::getString("phrases.youDied");
        level.won = false;
        LevelHud::endPlay(level);
        // Here the result is built when the timer fires. The weak pointer keeps the callback from
        // holding the level alive, and if the level is gone no results are shown.
        level.scope.performWithDelay(waitTime, [weak = level.weak_from_this(), caption](const platform::TimerEvent&) {
            if (const LevelPtr l = weak.lock()) showResults(levelResult(*l, false, caption));
        });
    };
    // levelParams is moved last, after the callbacks above have copied targetEnemies and onWin out
    // of it.
    return LevelFactory::build(std::move(factory), std::move(levelParams));
}

}  // namespace levels::CampaignFactory
