/*
 * Plays one wave as a chain of timers: each action does its work, then starts a timer whose
 * callback runs the action after it. The wave under way is a shared Running record in the game's
 * State, where timer callbacks and event listeners look it up afresh. Mobs enter `spawned` as they
 * are made and leave it on death, on conversion or at the roll call of a World tick. The wave
 * completes at the later of two moments: the end of its actions or the departure of its last mob.
 * Code that calls out checks stillRunning before it goes on.
 */
#include "scripts/engine/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "scripts/components/display_services.h"
#include "scripts/components/scope.h"
#include "scripts/engine/wave_values.h"
#include "scripts/engine/world.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"

namespace engine::Wave {

namespace {

namespace Names = utils::EventNames;

// Counts the firings of a repeating timer, so that its entry can be dropped at the last one: with
// 3 iterations it goes when count reaches 3.
struct LiveTimer {
    platform::TimerHandle handle;
    int iterations = 1;
    int count = 0;
};

// What one SPAWN hands each of its mobs: the same worked-out details and target, copied per mob.
struct Spawn {
    std::string mobType;
    utils::Value details;
    Order order;
};

// Held by shared_ptr, so a function in the middle of its work keeps the record alive even after
// the state has let go of it or taken up another wave.
struct Running {
    WaveDefinition wave;
    std::size_t currentAction = 0;
    bool spawningComplete = false;
    int spawnedTotal = 0;
    // The wave's mobs still in it, by world index.
    std::map<int, EntityHandle> spawned;
    // Timers still to fire, by a number that is never given out twice.
    std::map<std::uint64_t, LiveTimer> timers;
    // Its timers and listeners: they end with the wave.
    components::Scope scope;
};

struct State {
    std::shared_ptr<Running> running;
    // Kept here and not in Running, so the numbers go on rising from wave to wave and a late
    // callback of an ended wave cannot match a timer of the next.
    std::uint64_t lastTimer = 0;
    // Stands while the running World's end is hooked: one hook per World, however many waves
    // it sees. The hook holds it weakly, so it does nothing once this state has gone.
    std::shared_ptr<const bool> worldHook;
};

State& state() { return utils::runningGame().state<State>(); }

// Callers hold the wave they work on; after calling out they go on only while it still runs.
bool stillRunning(const std::shared_ptr<Running>& r) { return r && state().running == r; }

// A snapshot: the spawned total is the one of this moment, so it is 0 when onStarted receives it.
WaveInfo infoOf(const Running& r) { return {r.wave.level, r.wave.waveItteration, r.wave.waveNumber, r.spawnedTotal}; }

// The result points into the wave's own namedModifiers, so it may be used only while that wave's
// record lives.
WaveValues::Progress progressOf(const Running& r) { return {r.wave.waveNumber, r.wave.waveItteration, &r.wave.namedModifiers}; }

void cleanUp() {
    // The wave is forgotten first, so nothing that its scope's end sets off finds it running.
    std::shared_ptr<Running> r = std::move(state().running);
    // The local pointer keeps the record alive while its scope ends. It is null when no wave runs,
    // so a second call does nothing.
    if (r) r->scope.end();
}

// A platform timer of the wave, held while the World is paused. `callback` reaches the wave
// through the state when it runs.
void startTimer(Running& r, double ms, std::function<void()> callback, int iterations = 1) {
    const std::uint64_t number = ++state().lastTimer;
    const platform::TimerHandle handle = r.scope.performWithDelay(
        std::max(0.0, ms),
        [number, callback = std::move(callback)](const platform::TimerEvent&) {
            // A callback that arrives after its wave has ended, or whose entry has gone, does
            // nothing.
            const std::shared_ptr<Running> running = state().running;
            if (!running) return;
            auto live = running->timers.find(number);
            if (live == running->timers.end()) return;
            // The entry goes before the callback runs, so a pause set off from within the callback
            // does not reach a timer that has fired for the last time.
            if (++live->second.count >= live->second.iterations) running->timers.erase(live);
            callback();
        },
        iterations);
    r.timers[number] = {handle, iterations, 0};
    // For a timer made during a pause the WORLD_PAUSED event has already passed, so it is held
    // here; WORLD_RESUMED then releases it with the others.
    if (World::isPaused()) components::services::timers().pause(handle);
}

void holdTimers(bool hold) {
    const std::shared_ptr<Running> r = state().running;
    if (!r) return;
    platform::Timers& timers = components::services::timers();
    for (const auto& [number, live] : r->timers) {
        if (hold)
            timers.pause(live.handle);
        else
            timers.resume(live.handle);
    }
}

// The event goes out while the wave still counts as running. The wave is then cleaned up before
// onComplete is called, because execute throws as long as a wave is in progress and onComplete may
// want to start one.
void complete(const std::shared_ptr<Running>& r) {
    const WaveInfo info = infoOf(*r);
    utils::EventBus::shared().fire(Names::WAVE_COMPLETE, info);
    if (!stillRunning(r)) return;  // a listener stopped it
    const auto onComplete = r->wave.onComplete;
    cleanUp();
    onComplete(info);
}

// A mob leaves the wave once, whatever events follow.
void entityRemoved(const EntityHandle& handle) {
    const std::shared_ptr<Running> r = state().running;
    if (!r) return;
    auto member = r->spawned.find(handle.worldIndex);
    // The index alone is not enough: a handle that has the same world index but is not equal to
    // the stored one belongs to another entity and leaves the wave untouched.
    if (member == r->spawned.end() || member->second != handle) return;
    r->spawned.erase(member);
    // Between two spawns or during a PAUSE the list may be empty while more mobs are to come, so
    // an empty list ends the wave only once spawningComplete is set.
    if (r->spawningComplete && r->spawned.empty()) complete(r);
}

// DEATH and CONVERTED both carry the entity's handle as their first argument; an event without
// arguments is ignored.
void heard(const utils::EventArgs& event) {
    if (event.has(0)) entityRemoved(event.get<EntityHandle>(0));
}

// Mobs that left the World without dying or being converted leave the wave too.
void rollCall() {
    const std::shared_ptr<Running> r = state().running;
    if (!r) return;
    // Collected first and removed afterwards, because entityRemoved erases from the very map this
    // loop walks.
    std::vector<EntityHandle> gone;
    for (const auto& [worldIndex, handle] : r->spawned) {
        const Entity* entity = World::resolve(handle);
        if (!entity || !entity->exists()) gone.push_back(handle);
    }
    for (const EntityHandle& handle : gone) {
        // Removing the last mob can complete the wave, and its onComplete may already have started
        // another one.
        if (!stillRunning(r)) return;
        entityRemoved(handle);
    }
}

// Makes one mob from the shared details and moves it by its own random offset: with x 100 and a
// variance of 32 it lands between 68 and 132. The x and y must be numbers by now, which `place`
// has seen to.
void spawnEnemy(const std::shared_ptr<Running>& r, const Spawn& spawn) {
    EntityParams params;
    params.values = spawn.details;
    const int variance = r->wave.spawnLocationVariance;
    utils::Random& random = utils::sharedRandom();
    for (const char* axis : {"x", "y"})
        params.values[axis] = params.values[axis].get<double>() + static_cast<double>(random.between(-variance, variance));
    const EntityHandle handle = World::registerEntity(World::constructEntity(spawn.mobType, std::move(params)));
    // Putting the mob into the World may set off code that stops the wave. The mob is then neither
    // counted nor given the wave's order.
    if (!stillRunning(r)) return;
    r->spawned[handle.worldIndex] = handle;
    ++r->spawnedTotal;
    if (Entity* mob = World::resolve(handle)) mob->prependOrder(spawn.order);
}

// Turns `spawnPointName` into `x` and `y`; false, with a warning, when the mobs have no place.
bool place(utils::Value& details, const std::string& mobType) {
    // A spawn point given as text goes before x and y and overwrites them, whichever layer of
    // details they came from.
    if (auto point = details.find("spawnPointName"); point != details.end() && point->is_string()) {
        const auto coordinates = World::getCoordinatesByMapName(point->get<std::string>());
        if (!coordinates) {
            utils::log.warn("The wave's spawn point [" + point->get<std::string>() + "] is not a point of the map: the " + mobType +
                            " spawn is skipped.");
            return false;
        }
        details["x"] = coordinates->x;
        details["y"] = coordinates->y;
        return true;
    }
    const bool placed = details.contains("x") && details["x"].is_number() && details.contains("y") && details["y"].is_number();
    if (!placed) utils::log.warn("A wave's " + mobType + " spawn has neither a spawnPointName nor an x and a y: it is skipped.");
    return placed;
}

// The action's own value hides the wave's altogether, and the fallback counts only when neither is
// set. Modifiers and functions are worked out here, so their result is checked to be a number only
// now.
double spawningValue(const Running& r, const std::optional<WaveValue>& own, const std::optional<WaveValue>& waves,
                     const std::string& key, double fallback) {
    const std::optional<WaveValue>& given = own ? own : waves;
    if (!given) return fallback;
    const utils::Value value = WaveValues::evaluate(*given, key, progressOf(r));
    if (!value.is_number()) throw std::logic_error("The spawning detail [" + key + "] of a wave's spawn is not a number.");
    return value.get<double>();
}

// Gaps become whole milliseconds and never negative: 250.7 gives 250 and -5 gives 0.
double wholeGap(double ms) { return std::max(0.0, std::floor(ms)); }

void executeNextAction(const std::shared_ptr<Running>& r, std::size_t index);

// Captures only the index and takes the wave from the state. startTimer has by then made sure that
// the timer belongs to the wave now running.
std::function<void()> continuation(std::size_t index) {
    return [index] {
        if (const std::shared_ptr<Running> r = state().running) executeNextAction(r, index + 1);
    };
}

// Works out the numbers, details and order once, puts the first mob in at once, leaves the others
// to a repeating timer and books the next action. Since the values are worked out once, a function
// among them is not asked again for each mob.
void executeSpawn(const std::shared_ptr<Running>& r, WaveAction& action, std::size_t index) {
    if (action.mobType.empty()) throw std::logic_error("No mobType provided for wave spawn.");
    const WaveDefinition& wave = r->wave;
    const SpawningDetails& own = action.spawningDetails;
    const double count = spawningValue(*r, own.count, wave.spawningDetails.count, "count", 1);
    // A worked-out count is checked as a written one is: it becomes a number of mobs.
    if (!(count >= 0 && count <= MAX_SPAWN_COUNT))
        throw std::logic_error("The spawning detail [count] of a wave's " + action.mobType + " spawn is " +
                               utils::valueText(utils::Value(count)) + ", outside 0 to " + std::to_string(MAX_SPAWN_COUNT) + ".");
    const double interval = wholeGap(spawningValue(*r, own.interval, wave.spawningDetails.interval, "interval", 0));
    const double endInterval = wholeGap(spawningValue(*r, own.endInterval, wave.spawningDetails.endInterval, "endInterval", 0));

    WaveDetails merged = action.mobDetails;  // the action's own win, then the kind's, then the wave's
    // insert leaves keys that are already there alone, so the order of these steps is the order of
    // precedence: with hps 50 in the action, 80 for the kind and 20 for the wave, the mobs get 50.
    if (auto byType = wave.mobDetailsByType.find(action.mobType); byType != wave.mobDetailsByType.end())
        merged.insert(byType->second.begin(), byType->second.end());
    merged.insert(wave.mobDetails.begin(), wave.mobDetails.end());
    // Shared with the repeating timer's callback, which still needs it after this function has
    // returned.
    auto spawn = std::make_shared<Spawn>();
    spawn->mobType = action.mobType;
    spawn->details = WaveValues::evaluate(merged, progressOf(*r));
    const bool placed = place(spawn->details, action.mobType);

    // The default is written into the wave's own action, where `current` shows it. Targets are
    // resolved on the spawn's copy only, so the action keeps the name it was given.
    if (!action.order) {
        Order attack;
        attack.type = Enums::OrderType::ATTACK;
        attack.relentless = true;
        action.order = attack;
    }
    spawn->order = *action.order;
    // An order's own target comes first, then the entity its targetName finds on the map, and the
    // hero when neither gives one.
    if (!spawn->order.target && spawn->order.targetName) spawn->order.target = World::getEntityByMapName(*spawn->order.targetName);
    if (!spawn->order.target) spawn->order.target = wave.level->playerEntity;

    // Rounded down, so a count of 2.5 makes 2 mobs. A spawn without a place makes none, yet its
    // waiting time below still passes before the next action.
    const int mobs = placed ? static_cast<int>(std::floor(count)) : 0;
    if (mobs > 0) {
        spawnEnemy(r, *spawn);
        if (!stillRunning(r)) return;
    }
    if (mobs > 1)
        startTimer(*r, interval, [spawn] {
            if (const std::shared_ptr<Running> running = state().running) spawnEnemy(running, *spawn);
        }, mobs - 1);
    // Counted from the first mob: with count 3, interval 500 and endInterval 1000 the mobs come at
    // 0, 500 and 1000 ms and the next action at 2000. With count 0 the sum can fall below 0, which
    // startTimer raises to 0.
    startTimer(*r, (count - 1) * interval + endInterval, continuation(index));
}

void executeNextAction(const std::shared_ptr<Running>& r, std::size_t index) {
    std::vector<WaveAction>& actions = *r->wave.actions;
    // Past the last action nothing more will spawn. The wave completes here if no mob is left, at
    // once for an empty list, and otherwise when entityRemoved takes out the last one.
    if (index >= actions.size()) {
        r->spawningComplete = true;
        if (r->spawned.empty()) complete(r);
        return;
    }
    r->currentAction = index;
    WaveAction& action = actions[index];
    switch (action.actionType) {
        case ActionType::SPAWN: executeSpawn(r, action, index); return;
        case ActionType::PAUSE:
            if (!action.time) throw std::logic_error("A PAUSE action must have a time.");
            startTimer(*r, *action.time, continuation(index));
            return;
    }
    // Reached only by a number cast to ActionType that is none of its members.
    throw std::logic_error("Action type [" + std::to_string(static_cast<int>(action.actionType)) +
                           "] does not have a registered actionExecutor.");
}

}  // namespace

void execute(WaveDefinition wave) {
    State& s = state();
    if (s.running) throw std::logic_error("There is already a wave in progress");
    if (!wave.level) throw std::logic_error("The wave must have level to interact with.");
    if (!wave.actions) throw std::logic_error("The wave must have actions to execute.");
    if (!wave.onComplete) throw std::logic_error("The wave must have an onComplete.");
    if (wave.spawnLocationVariance < 0) throw std::logic_error("The wave's spawnLocationVariance must be 0 or more.");
    // Fetched along with the checks, before the state is touched, so a call refused up to here
    // leaves no wave behind.
    components::Scope& world = World::scope();

    auto r = std::make_shared<Running>();
    r->wave = std::move(wave);
    // Set before the listeners and timers are made, since their callbacks look for the wave in the
    // state.
    s.running = r;
    utils::EventBus& bus = utils::EventBus::shared();
    r->scope.keep(bus.registerListener(Names::DEATH, heard));
    r->scope.keep(bus.registerListener(Names::CONVERTED, heard));
    r->scope.keep(bus.registerListener(Names::WORLD_PAUSED, [](const utils::EventArgs&) { holdTimers(true); }));
    r->scope.keep(bus.registerListener(Names::WORLD_RESUMED, [](const utils::EventArgs&) { holdTimers(false); }));
    r->scope.keep(bus.registerListener(Names::WORLD_TICK, [](const utils::EventArgs&) { rollCall(); }));
    // A wave outlives neither the World it spawns into nor, through it, the level.
    if (!s.worldHook) {
        s.worldHook = std::make_shared<const bool>(true);
        // The World's scope keeps this hook across waves. When it ends, the mark is cleared, so
        // the first wave of the next World hooks that one in turn.
        world.keep(platform::Subscription([hook = std::weak_ptr<const bool>(s.worldHook)] {
            if (hook.expired()) return;
            state().worldHook.reset();
            cleanUp();
        }));
    }

    if (r->wave.onStarted) {
        r->wave.onStarted(infoOf(*r));
        // onStarted may have stopped the wave, or stopped it and started another.
        if (!stillRunning(r)) return;
    }
    executeNextAction(r, 0);
}

void stop() { cleanUp(); }

bool isRunning() { return state().running != nullptr; }

const WaveDefinition* current() {
    const State& s = state();
    return s.running ? &s.running->wave : nullptr;
}

int aliveCount() {
    const State& s = state();
    return s.running ? static_cast<int>(s.running->spawned.size()) : 0;
}

// Does not fall when mobs leave, unlike aliveCount: 10 made and 4 gone give 10 here and 6 there.
int spawnedCount() {
    const State& s = state();
    return s.running ? s.running->spawnedTotal : 0;
}

bool isSpawningComplete() {
    const State& s = state();
    return s.running && s.running->spawningComplete;
}

// Stays at the last action once all have run, because executeNextAction sets it only for an index
// within the list.
std::size_t currentActionIndex() {
    const State& s = state();
    return s.running ? s.running->currentAction : 0;
}

}  // namespace engine::Wave
