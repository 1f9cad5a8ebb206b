/*
 * Defines a survival level as data: nine regular waves and a boss wave, with the hooks that run
 * the boss's health bar and the opening hint. build() hands the result of params() to
 * SurvivalFactory, and params() takes its waves from waves(). Counts, gaps, speeds and hit points
 * are mostly modifiers rather than numbers, so the same ten waves grow harder with each pass
 * through them. The boss's hit points and his bar's total both come from bossHps(), which keeps
 * the two in step.
 */
#include "r/survival/1/level.h"

#include <utility>

#include "r/templates/boss_health_bar.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/wave_values.h"
#include "scripts/engine/world.h"
#include "scripts/entities/mini_boss01_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/entity_types.h"
#include "scripts/levels/survival_factory.h"
#include "scripts/services/settings.h"
#include "scripts/services/strings.h"
#include "scripts/sprites/mini_boss01_sprite.h"

namespace levels::survival {

namespace {

using engine::PropertyModifier;
using engine::WaveAction;
using engine::WaveDefinition;
using engine::WaveValue;
namespace Setting = services::SettingsService::Setting;
namespace BossHealthBar = templates::BossHealthBar;

// One name serves as the mob type in bossWave() and as the lookup key and event suffix in
// params(); the three must agree.
const std::string BOSS(Enums::EntityName::MINI_BOSS_01);

// A step left out stays an empty optional, and no limit is set here; withMin and withMax add
// those.
PropertyModifier incrementer(double base, std::optional<double> perItteration, std::optional<double> perWave = {}) {
    PropertyModifier modifier;
    modifier.baseValue = base;
    modifier.perItteration = perItteration;
    modifier.perWave = perWave;
    return modifier;
}

// Works on its own copy, so calls can be nested around incrementer().
PropertyModifier withMin(PropertyModifier modifier, double min) {
    modifier.min = min;
    return modifier;
}

PropertyModifier withMax(PropertyModifier modifier, double max) {
    modifier.max = max;
    return modifier;
}

// Carries only what differs between actions; speed and gems are set for the whole wave in
// regularWave(). For example, spawn(P, N, 2, d, f) sends two P from SpawnPoint1 with the gap d
// between them and f after the second.
WaveAction spawn(const std::string& mob, const char* spawnPoint, WaveValue count, WaveValue interval, WaveValue endInterval) {
    WaveAction action;
    action.mobType = mob;
    action.mobDetails = {{"spawnPointName", utils::Value(spawnPoint)}};
    action.spawningDetails = {.count = std::move(count), .interval = std::move(interval), .endInterval = std::move(endInterval)};
    return action;
}

// Waves 1 to 9, one action after another: the mob (P Vido Enthusiast, F fork thrower, H the fork
// thrower with faster, scattered forks), the spawn point (N, E, S, W), the count (cAtoB: A in the
// first pass, B from the second on), the gap between its mobs and the gap after its last one
// (m minimum, d default, g group end, f fixed, zero none).
std::vector<std::vector<WaveAction>> regularWaveActions() {
    const std::string P(Enums::EntityName::MOB_01), F(Enums::EntityName::MOB_03), H(Enums::EntityName::MOB_04);
    const char *N = "SpawnPoint1", *E = "SpawnPoint2", *S = "SpawnPoint3", *W = "SpawnPoint4";
    // Only these counts change between passes; a bare number in the table, such as 3, is the same
    // in every pass.
    const WaveValue c1to2 = firstPassCount(1, 2), c2to3 = firstPassCount(2, 3), c3to4 = firstPassCount(3, 4);
    const WaveValue m = utils::Value(MINIMUM_GAP), f = utils::Value(FIXED_GAP), zero = utils::Value(0);
    // Unlike m, f and zero, which are constants, these two shrink as the passes go by.
    const WaveValue d = defaultGap(), g = groupEndGap();
    // The position in this list sets the order of the waves, and waves() puts the boss after the
    // last one.
    return {
        // wave 1
        {spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, g),
         spawn(P, W, c1to2, m, d), spawn(P, W, c1to2, m, zero), spawn(P, S, c1to2, m, d), spawn(P, S, c1to2, m, g),
         spawn(P, N, 2, d, f), spawn(P, E, 1, d, m), spawn(F, E, c1to2, m, g), spawn(P, W, 1, d, m),
         spawn(F, W, c1to2, d, f), spawn(P, N, 3, d, g), spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, d),
         spawn(P, E, c1to2, m, g)},
        // wave 2
        {spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, g), spawn(P, E, c1to2, m, m),
         spawn(F, E, c1to2, m, d), spawn(P, E, c1to2, m, g), spawn(P, N, c2to3, m, g), spawn(P, S, c2to3, m, g),
         spawn(F, W, 2, m, g), spawn(P, E, c1to2, m, d), spawn(P, E, c1to2, m, m), spawn(F, N, 1, d, g),
         spawn(P, S, 2, d, m), spawn(F, W, c1to2, m, g), spawn(P, E, c2to3, m, zero), spawn(P, W, c2to3, m, g)},
        // wave 3
        {spawn(F, W, 1, d, m), spawn(P, W, c1to2, m, d), spawn(P, W, c1to2, m, g), spawn(P, N, 1, d, m),
         spawn(P, S, 2, m, g), spawn(P, W, c1to2, m, d), spawn(P, E, c2to3, m, d), spawn(P, E, c3to4, m, g),
         spawn(P, E, c2to3, m, m), spawn(F, E, 1, d, g), spawn(P, W, 3, m, f), spawn(F, W, 2, m, g),
         spawn(P, N, c3to4, m, m), spawn(F, N, 1, d, g), spawn(P, E, c2to3, m, f), spawn(P, W, c2to3, m, f),
         spawn(H, S, 1, d, g), spawn(P, N, 4, m, g)},
        // wave 4
        {spawn(F, W, 1, m, m), spawn(F, E, 1, m, g), spawn(P, N, 3, m, g), spawn(P, E, 2, m, g), spawn(P, N, 3, m, g),
         spawn(P, W, 1, m, m), spawn(H, W, 1, m, g), spawn(F, E, 2, m, g), spawn(P, E, 3, m, g), spawn(P, S, 4, m, g),
         spawn(P, W, 2, d, m), spawn(F, W, 1, m, g)},
        // wave 5
        {spawn(P, N, 3, m, m), spawn(F, N, 1, m, g), spawn(P, E, 1, m, m), spawn(F, E, 1, m, g), spawn(P, S, 3, m, m),
         spawn(H, S, 1, m, g), spawn(P, S, 2, m, g), spawn(F, S, 1, m, m), spawn(H, S, 1, m, g), spawn(P, W, 2, m, m),
         spawn(P, E, 2, m, d), spawn(H, W, 1, m, m), spawn(H, E, 1, m, g), spawn(P, W, 3, m, m), spawn(P, E, 3, m, g),
         spawn(H, N, 2, m, g)},
        // wave 6
        {spawn(P, E, 2, m, m), spawn(P, W, 2, m, m), spawn(F, N, 1, m, g), spawn(P, N, 4, m, m), spawn(H, N, 1, m, g),
         spawn(P, E, 2, m, m), spawn(H, N, 1, m, g), spawn(P, S, 3, m, d), spawn(P, S, 3, m, g), spawn(P, W, 3, m, d),
         spawn(F, W, 1, m, m), spawn(H, W, 1, m, g), spawn(P, N, 2, m, m), spawn(P, E, 2, m, d), spawn(P, E, 2, m, m),
         spawn(P, N, 3, m, g), spawn(F, W, 1, m, m), spawn(F, E, 1, m, d), spawn(F, N, 1, m, m), spawn(F, S, 1, m, g),
         spawn(P, S, 3, m, d), spawn(P, S, 3, m, d), spawn(P, S, 4, m, g)},
        // wave 7
        {spawn(F, E, 1, m, m), spawn(F, W, 1, m, d), spawn(P, S, 3, m, g), spawn(P, W, 3, m, d), spawn(H, W, 2, m, g),
         spawn(P, S, 2, m, m), spawn(P, E, 3, m, d), spawn(P, E, 2, m, m), spawn(P, S, 3, m, g), spawn(P, N, 3, m, d),
         spawn(H, S, 2, m, g), spawn(P, W, 3, m, d), spawn(P, W, 3, m, m), spawn(F, W, 1, m, d), spawn(P, W, 3, m, g),
         spawn(H, N, 1, m, m), spawn(H, E, 1, m, g)},
        // wave 8
        {spawn(P, W, 3, m, d), spawn(P, W, 3, m, m), spawn(F, W, 1, m, m), spawn(H, W, 1, m, d), spawn(P, W, 3, m, g),
         spawn(P, N, 4, m, d), spawn(F, N, 1, m, d), spawn(H, N, 1, m, g), spawn(P, S, 2, m, m), spawn(P, E, 3, m, d),
         spawn(P, E, 3, m, m), spawn(P, S, 3, m, d), spawn(P, W, 3, m, g), spawn(P, N, 2, m, d), spawn(F, S, 2, m, d),
         spawn(H, S, 2, m, g), spawn(F, E, 1, m, m), spawn(F, W, 1, m, d), spawn(P, S, 3, m, g)},
        // wave 9
        {spawn(P, W, 1, m, m), spawn(P, E, 1, m, m), spawn(F, W, 1, m, m), spawn(H, E, 1, m, d), spawn(P, N, 1, m, m),
         spawn(P, S, 1, m, m), spawn(F, N, 1, m, m), spawn(H, S, 1, m, g), spawn(P, W, 3, m, m), spawn(P, S, 3, m, d),
         spawn(P, E, 3, m, m), spawn(P, S, 3, m, d), spawn(P, S, 2, m, d), spawn(P, S, 3, m, d), spawn(P, S, 2, m, g),
         spawn(P, W, 2, m, m), spawn(F, W, 2, m, d), spawn(H, E, 2, m, d), spawn(F, N, 1, m, d), spawn(H, W, 2, m, g),
         spawn(P, N, 4, m, m), spawn(P, S, 4, m, d), spawn(P, N, 2, m, m), spawn(P, S, 2, m, g)},
    };
}

// Speed and gem multiplier sit on the wave, so a change here reaches every regular mob without
// touching the table.
WaveDefinition regularWave(std::vector<WaveAction> actions) {
    WaveDefinition wave;
    wave.mobDetails = {{"velocity", mobVelocity()}, {"gemMultiplier", gemMultiplier()}};
    wave.actions = std::move(actions);
    return wave;
}

// Every row rolled on its own when the boss dies.
utils::Value bossLoot() {
    utils::Value rows = utils::Value::array();
    // Each pair is a probability and a quantity. Only the first spells out its type, which the
    // others take from it. The rows average 159.3 gems together (100 + 37.5 + 12.5 + 2.5 + 0.5 +
    // 0.05 + 6.25), and 441 if all of them hit.
    for (auto [probability, quantity] : {std::pair{1.0, 100}, {0.75, 50}, {0.5, 25}, {0.25, 10}, {0.1, 5}, {0.05, 1}, {0.025, 250}})
        rows.push_back({{"type", std::string(Enums::EntityName::GEM)}, {"probability", probability}, {"quantity", quantity}});
    return rows;
}

// A wave hook is given only the wave's numbers, so the level is looked up when the hook runs; with
// none running there is nothing to draw on.
void showBossBar(const engine::WaveInfo& info) {
    const LevelPtr level = SurvivalFactory::runningLevel();
    if (!level) return;
    // Evaluated from the same modifier as the boss's hit points, for the wave and pass just
    // started, so that the bar begins full in later passes too.
    const double total =
        engine::WaveValues::evaluate(bossHps(), "hps", {.waveNumber = info.waveNumber, .waveItteration = info.waveItteration}).get<double>();
    BossHealthBar::show(
        *level, {.red = BOSS_COLOR[0], .green = BOSS_COLOR[1], .blue = BOSS_COLOR[2], .total = total, .caption = BOSS_CAPTION});
}

void removeBossBar(const engine::WaveInfo&) {
    if (const LevelPtr level = SurvivalFactory::runningLevel()) BossHealthBar::remove(*level);
}

// A single action with no spawning details, so its count and gaps stay at the defaults of the
// type. The boss is given a FOLLOW order.
WaveDefinition bossWave() {
    WaveAction boss;
    boss.mobType = BOSS;
    boss.order = engine::Order{.type = Enums::OrderType::FOLLOW};
    // A function rather than a fixed value, because the spawn point depends on the pass; the wave
    // number and the string argument are not needed.
    boss.mobDetails = {{"spawnPointName", engine::WaveFunction([](std::optional<int>, int waveItteration, const std::string&) {
                            return utils::Value(bossSpawnPoint(waveItteration));
                        })}};
    WaveDefinition wave;
    // His maximum follows his hit points: left at the entity's own, it would cut him down to that
    // at his first hit once his hit points pass it, while his bar counts from the full total.
    wave.mobDetails = {{"hps", bossHps()},
                       {"maximumHps", bossHps()},
                       {"velocity", withMax(incrementer(5, 0.5), 7)},
                       {"gemMultiplier", gemMultiplier()},
                       {"additionalLoot", bossLoot()}};
    wave.actions = std::vector<WaveAction>{boss};
    // The bar is shown and removed with the wave; between the two, updateBossBar() moves it on
    // damage events.
    wave.onStarted = showBossBar;
    wave.onComplete = removeBossBar;
    return wave;
}

// Sets the bar from the boss's current hit points instead of subtracting the damage, so an event
// that is skipped leaves no lasting error. Events without an argument, handles that no longer
// resolve and entities without a damageable part are ignored.
void updateBossBar(Level& level, const utils::EventArgs& args) {
    if (!args.has(0)) return;
    if (const engine::Entity* boss = engine::World::resolve(args.get<engine::EntityHandle>(0)); boss && boss->damageable())
        BossHealthBar::update(level, boss->damageable()->getHps());
}

// The first survival play of a player who has not been through the Campaign's controls tutorial
// starts with a pointer to it; closing or skipping it counts as told.
void startWithHint(Level& level, std::function<void()> onStart) {
    // A missing setting reads as false, so a new player gets the hint. On this path the level
    // starts at once.
    if (services::SettingsService::get<bool>(Setting::HAS_RECIEVED_INSTRUCTIONS, false)) {
        onStart();
        return;
    }
    engine::CutSceneScript hint;
    hint.actions.push_back({.kind = engine::DialogAction{.text = services::StringsService::getString("phrases.survivalInstructions"),
                                                         .image = engine::DialogImage{.file = HINT_PICTURE,
                                                                                      .width = HINT_PICTURE_SIZE,
                                                                                      .height = HINT_PICTURE_SIZE}}});
    // The cut scene finishes after this function has returned, so the closure must own onStart.
    // The setting is saved before the level starts, so the hint is already marked as seen when
    // play begins.
    hint.onComplete = [onStart = std::move(onStart)] {
        services::SettingsService::save(Setting::HAS_RECIEVED_INSTRUCTIONS, true);
        onStart();
    };
    level.executeCutScene(std::move(hint));
}

}  // namespace

// The pass step alone takes 3000 to 400 after 13 steps; the 14th would give 200 and is held at
// 250. The smaller step per wave brings that floor a little nearer.
PropertyModifier defaultGap() { return withMin(incrementer(3000, -200, -10), 250); }
// Falls at the same rate as defaultGap() from a higher start, so it reaches the floor about ten
// passes later.
PropertyModifier groupEndGap() { return withMin(incrementer(5000, -200, -10), 250); }
// Without the wave step, four pass steps give 6.75 and the fifth is cut from 7.75 to 7.
PropertyModifier mobVelocity() { return withMax(incrementer(2.75, 1, 0.05), 7); }
// Reaches its limit after nine steps, at 1 + 9 = 10.
PropertyModifier gemMultiplier() { return withMax(incrementer(1, 1), 10); }
// The step covers the whole difference at once and the maximum stops it there: for 2 and 3 the
// values run 2, 3, 3. The later count must not be below the first, or the maximum would cut the
// first pass as well.
PropertyModifier firstPassCount(double first, double later) { return withMax(incrementer(first, later - first), later); }
// Has no maximum, so it grows for as long as the player lasts: 500, 750, 1000 and so on.
PropertyModifier bossHps() { return incrementer(500, 250); }

// Goes round the four points: 0 gives SpawnPoint1, 3 gives SpawnPoint4 and 4 is back at
// SpawnPoint1. The pass number must not be negative, as the remainder would then give names such
// as SpawnPoint0.
std::string bossSpawnPoint(int waveItteration) { return "SpawnPoint" + std::to_string(waveItteration % 4 + 1); }

// The table is a temporary that lives until the loop ends, so its actions can be moved out instead
// of copied. The boss goes last and so closes each pass.
std::vector<WaveDefinition> waves() {
    std::vector<WaveDefinition> all;
    for (std::vector<WaveAction>& actions : regularWaveActions()) all.push_back(regularWave(std::move(actions)));
    all.push_back(bossWave());
    return all;
}

LevelParams params() {
    LevelParams params;
    params.mapName = MAP_NAME;
    params.hps = HERO_HPS;
    params.entityTypeLookup[BOSS] = kind<entities::MiniBoss01Entity, sprites::MiniBoss01Sprite>();
    // The event name ends in the boss's type name, so damage to the regular mobs does not reach
    // his bar.
    params.eventListeners.emplace_back("damage." + BOSS, updateBossBar);
    params.onLevelStart = startWithHint;
    params.waves = waves();
    return params;
}

// The parameters are put together afresh on each call, so no two factories share them.
platform::SceneManager::Factory build() { return SurvivalFactory::build(params()); }

}  // namespace levels::survival
