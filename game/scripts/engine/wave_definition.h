#pragma once
// The records of a survival wave: what a wave spawns and when (WaveDefinition and its
// WaveActions), and the values in them that grow with the wave's number and the pass through
// the level's list of waves (PropertyModifier). A survival level writes them in code or reads
// them from JSON (wave_reader.h); `Wave::execute` plays one.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scripts/engine/entity_handle.h"
#include "scripts/engine/order.h"
#include "scripts/utils/value_text.h"

namespace engine {

enum class ActionType { SPAWN = 0, PAUSE = 1 };

enum class PropertyModifierType { NAMED_REFERENCE = 0, LINEAR_INCREMENTER = 1, MOD_RANGE = 2 };

inline constexpr int DEFAULT_SPAWN_LOCATION_VARIANCE = 32;
// The most mobs one SPAWN makes: far above any wave, low enough that a broken count cannot fill
// the World.
inline constexpr int MAX_SPAWN_COUNT = 1000;

// A value that is worked out for the running wave. A field is present when it is set at all: 0
// counts as present.
struct PropertyModifier {
    PropertyModifierType type = PropertyModifierType::LINEAR_INCREMENTER;
    // NAMED_REFERENCE: the key in the wave's namedModifiers.
    std::string name;
    // LINEAR_INCREMENTER: baseValue + (waveNumber - 1) x perWave + (waveItteration - 1) x
    // perItteration, raised to min, then lowered to max.
    std::optional<double> baseValue, perWave, perItteration;
    // LINEAR_INCREMENTER: optional bounds. MOD_RANGE: the range, min 1 when unset, max required.
    std::optional<double> min, max;
    // MOD_RANGE: the pass cycles unless byWave is present or byItteration is present and false;
    // then the wave's number does.
    std::optional<bool> byItteration, byWave;
};

// A value worked out by code: called with the wave's number (unset when the wave has none), its
// pass and the key it stands under.
using WaveFunction = std::function<utils::Value(std::optional<int> waveNumber, int waveItteration, const std::string& key)>;

// One value of a details table: plain, a modifier, or a function.
using WaveValue = std::variant<utils::Value, PropertyModifier, WaveFunction>;

// Entity parameters of the mobs (velocity, hps, gemMultiplier, ...), plus where they appear:
// `spawnPointName` (a point object of the map) or `x` and `y`.
using WaveDetails = std::map<std::string, WaveValue>;

// How many mobs a SPAWN makes and its gaps, in ms; unset here falls back on the wave's, then on
// count 1 and gaps of 0.
struct SpawningDetails {
    std::optional<WaveValue> count, interval, endInterval;
};

struct WaveAction {
    ActionType actionType = ActionType::SPAWN;
    // SPAWN: the entity name of the mobs, their details (these win over the wave's) and the order
    // each gets its own copy of (ATTACK, relentless, when unset). An order's target may be an
    // entity, a map name in `targetName`, or unset: the level's hero.
    std::string mobType;
    WaveDetails mobDetails;
    SpawningDetails spawningDetails;
    std::optional<Order> order;
    // PAUSE: ms to wait.
    std::optional<double> time;
};

// What the wave needs of the running level: the hero its mobs go after by default.
struct WaveLevel {
    EntityHandle playerEntity;
};

// What the wave tells its callers when it starts and completes. `spawned` counts the mobs it
// put into the World.
struct WaveInfo {
    std::shared_ptr<WaveLevel> level;
    int waveItteration = 1;
    std::optional<int> waveNumber;
    int spawned = 0;
};

struct WaveDefinition {
    // Required.
    std::shared_ptr<WaveLevel> level;
    // Required; run in order.
    std::optional<std::vector<WaveAction>> actions;
    // The overall number of the wave, from 1: required when a value uses it.
    std::optional<int> waveNumber;
    // The pass through the level's list of waves, from 1.
    int waveItteration = 1;
    // The largest random offset added to each coordinate of a spawn position.
    int spawnLocationVariance = DEFAULT_SPAWN_LOCATION_VARIANCE;
    // Details of every mob (used last), and of the mobs of one entity kind (used second).
    WaveDetails mobDetails;
    std::map<std::string, WaveDetails> mobDetailsByType;
    // Spawning details of every SPAWN (used after the action's own).
    SpawningDetails spawningDetails;
    // What a NAMED_REFERENCE points at.
    std::map<std::string, WaveValue> namedModifiers;
    std::function<void(const WaveInfo&)> onStarted;
    // Required.
    std::function<void(const WaveInfo&)> onComplete;
};

}  // namespace engine
