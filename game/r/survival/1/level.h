#pragma once
// The survival level "The Last Stand": Vido Enthusiasts and fork throwers come at the hero from
// the arena's four spawn points ("SpawnPoint1" to "SpawnPoint4": north, east, south, west) in ten
// waves played over and over, faster and in greater numbers each pass; every tenth wave is
// Grimtrotter, the hero's evil double, with his health bar under the hero's. A player who has not
// been told where the controls are explained gets a one-line hint before the first countdown.
//
// The waves are worked out from the shown wave number n and the pass i through the list; the
// named values below are the ones the waves share.
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "scripts/engine/wave_definition.h"
#include "scripts/levels/factory.h"

namespace levels::survival {

inline constexpr const char* MAP_NAME = "r/survival/1/level.json";
inline constexpr double HERO_HPS = 500;
inline constexpr const char* BOSS_CAPTION = "Grimtrotter";
inline constexpr double BOSS_COLOR[3] = {134, 140, 139};
inline constexpr const char* HINT_PICTURE = "images/game_type/campaign.png";
inline constexpr double HINT_PICTURE_SIZE = 50;

inline constexpr double MINIMUM_GAP = 100;  // ms
inline constexpr double FIXED_GAP = 2500;   // ms
// 3000 ms, 300 less per pass and 10 less per wave, never under 250.
engine::PropertyModifier defaultGap();
// As the default gap from 5000 ms: the pause that closes a group.
engine::PropertyModifier groupEndGap();
// 2.75, 1.5 more per pass and 0.05 more per wave, at most 7.
engine::PropertyModifier mobVelocity();
// The pass, at most 10.
engine::PropertyModifier gemMultiplier();
// `first` in the first pass, `later` from the second on.
engine::PropertyModifier firstPassCount(double first, double later);

// The boss's hit points, 500 and 250 more each pass: his bar's total and his maximum alike.
engine::PropertyModifier bossHps();
// Where the boss of pass i comes in: "SpawnPoint" and (i mod 4) + 1.
std::string bossSpawnPoint(int waveItteration);

// The ten waves, the tenth the boss's.
std::vector<engine::WaveDefinition> waves();
LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::survival
