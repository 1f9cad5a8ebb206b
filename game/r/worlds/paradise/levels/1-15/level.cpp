/*
 * Runs a one-second timer whose tick lowers the time left, rewrites the text and then tries to
 * spawn enemies; the tick that reaches zero also opens the door. The level's hooks reset the
 * counters, make the text, start the timer, hold or resume it, and clear everything at the end.
 * The tick uses the text, so showCountdown has to come before startCountdown. Spawned enemies are
 * kept as handles in one list per kind, which the caps are checked against.
 */
#include "r/worlds/paradise/levels/1-15/level.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/health_bar.h"
#include "scripts/controls/hud_text.h"
#include "scripts/engine/world.h"
#include "scripts/entities/door_entity.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/services/sound.h"
#include "scripts/utils/screen.h"

namespace levels::paradise {

namespace {

namespace World = engine::World;

}  // namespace

platform::SceneManager::Factory CountdownLevel::build() { return CampaignFactory::build(params(std::make_shared<CountdownLevel>())); }

LevelParams CountdownLevel::params(const std::shared_ptr<CountdownLevel>& module) {
    LevelParams params = farmLevel("1-15");
    params.hasVegans.reset();
    params.onCreateScene = [module](Level&) { module->startPlay(); };
    params.onSceneCreated = [module](Level& level) { module->showCountdown(level); };
    params.onLevelStart = [module](Level& level, const std::function<void()>& onStart) {
        module->startCountdown(level);
        onStart();
    };
    params.onPause = [module](Level&) { module->hold(true); };
    params.onResume = [module](Level&) { module->hold(false); };
    params.onLevelEnd = [module](Level&) { module->endPlay(); };
    return params;
}

// A kind that has not spawned yet gets a reference to one shared empty list, so asking never adds
// a map entry.
const std::vector<engine::EntityHandle>& CountdownLevel::spawned(const std::string& entityName) const {
    static const std::vector<engine::EntityHandle> none;
    const auto found = spawnedLists_.find(entityName);
    return found == spawnedLists_.end() ? none : found->second;
}

bool CountdownLevel::counting() const { return components::services::timers().isActive(countdownTimer_); }

void CountdownLevel::startPlay() {
    timeLeft_ = MAX_TIME;
    // Starting from MAX_TIME makes the first pass wait out the cooldown: 89 and 88 are still above
    // 90 - 3, and 87 is the first value that spawns.
    lastSpawnedTime_ = MAX_TIME;
    totalSpawned_ = 0;
    spawnedLists_.clear();
}

void CountdownLevel::showCountdown(Level& level) {
    timeText_ = controls::hudText(std::to_string(timeLeft_), TEXT_SIZE, level.layout);
    timeText_->setLeft(level.headerLayout->getLeft() + level.playerHealthBar->getRight() + TEXT_GAP);
    timeText_->setTop(utils::Screen::top() + TEXT_TOP);
}

// The timer gets MAX_TIME repeats, one for each unit of timeLeft_, and its callback holds the
// level weakly so that it does not keep a finished play alive.
void CountdownLevel::startCountdown(Level& level) {
    // Made through the level's scope, so it ends with the play however the play ends.
    countdownTimer_ = level.scope.performWithDelay(
        TICK, [this, weak = level.weak_from_this()](const platform::TimerEvent&) {
            if (const LevelPtr l = weak.lock()) tick(*l);
        },
        MAX_TIME);
    // The World may already be paused when the timer is made, so it is held at once rather than
    // waiting for a pause hook.
    if (World::isPaused()) hold(true);
}

void CountdownLevel::hold(bool paused) {
    platform::Timers& timers = components::services::timers();
    if (paused) {
        timers.pause(countdownTimer_);
    } else {
        timers.resume(countdownTimer_);
    }
}

void CountdownLevel::tick(Level& level) {
    --timeLeft_;
    // A Text keeps its centre as it changes; the countdown keeps its left edge by the bar.
    const double left = timeText_->getLeft();
    timeText_->setText(std::to_string(timeLeft_));
    timeText_->setLeft(left);
    // The time falls by one per tick, so this branch is entered once in a play.
    if (timeLeft_ == 0) {
        auto* door = dynamic_cast<entities::DoorEntity*>(World::resolve(World::getEntityByMapName(DOOR)));
        components::require(door != nullptr, "The map has no door named Door.");
        door->open();
        if (services::SoundService* sound = services::SoundService::current()) sound->play(services::SoundService::SUCCESS);
    }
    spawnPass(level);
}

void CountdownLevel::spawnPass(Level& level) {
    // The cooldown runs from the last actual spawn, not the last pass. When both kinds are at
    // their caps lastSpawnedTime_ stays put, and the next ticks keep trying until a place is free.
    if (timeLeft_ > lastSpawnedTime_ - SPAWN_COOLDOWN_TIME) return;
    // Enemies that are gone leave the lists first, otherwise they would go on filling their kind's
    // cap.
    for (auto& [name, list] : spawnedLists_) {
        std::erase_if(list, [](const engine::EntityHandle& handle) {
            const engine::Entity* entity = World::resolve(handle);
            return !entity || !entity->exists();
        });
    }
    // The cooldown was checked once above, so both kinds can spawn in the same pass although the
    // first spawn already moves lastSpawnedTime_.
    for (const MobCap& cap : MAX_MOB_COUNTS)
        if (spawned(cap.entityName).size() < cap.most) spawnOne(level, cap.entityName);
}

void CountdownLevel::spawnOne(Level& level, const std::string& entityName) {
    // The running total picks the point in turn, across both kinds: totals 0, 1, 2 and 3 give
    // points 1, 2, 3 and 1 again.
    const std::string point = SPAWN_POINT_PREFIX + std::to_string(totalSpawned_ % NUMBER_OF_SPAWN_POINTS + 1);
    const std::optional<map::MapPoint> at = World::getCoordinatesByMapName(point);
    components::require(at.has_value(), "The map has no spawn point for the countdown's enemies.");
    engine::EntityParams params;
    params.values["x"] = at->x;
    params.values["y"] = at->y;
    const engine::EntityHandle handle = World::registerEntity(World::constructEntity(entityName, std::move(params)));
    spawnedLists_[entityName].push_back(handle);
    if (engine::Entity* mob = World::resolve(handle)) mob->prependOrder({.type = Enums::OrderType::ATTACK, .target = level.playerEntity});
    ++level.startingEnemies;
    ++totalSpawned_;
    lastSpawnedTime_ = timeLeft_;
}

// The module outlives the play through the hooks that capture it, so the timer, text and handles
// are let go here.
void CountdownLevel::endPlay() {
    components::services::timers().cancel(countdownTimer_);
    countdownTimer_ = {};
    timeText_.reset();
    spawnedLists_.clear();
}

}  // namespace levels::paradise
