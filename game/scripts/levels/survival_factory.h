#pragma once
// The survival level's scene: an endless loop of waves, each after a countdown from 3 and followed
// by a "wave complete" banner, for as long as the hero lives; the highest wave completed is kept as
// the level's record, and the survival results overlay comes when the hero falls. Pausing the World
// freezes the countdown and the banner where they are and hides the wave counter.
//
// One survival run at a time: its state is module state of the running game, and everything it
// shows or times belongs to the running Level.
#include "scripts/levels/factory.h"
#include "scripts/levels/results.h"

namespace levels::SurvivalFactory {

inline constexpr double BEFORE_SHOW_COMPLETE_DELAY = 1500;  // ms from a wave's end to its banner
inline constexpr int COUNTDOWN_FROM = 3;
inline constexpr const char* WAVE_COMPLETE_IMAGE = "images/survival/wave_complete.png";

// components::AssertionError "Survival maps must have waves" without waves.
platform::SceneManager::Factory build(LevelParams levelParams);

// The wave number the player sees: (pass - 1) x definitions + the definition's place (from 1).
int shownWaveNumber(int waveNumber, int waveItteration, int definitionCount);

// The results of the run as they stand now.
SurvivalResult survivalResult(const Level& level);

// The Level of the running survival run, for the level script's wave hooks; null outside a run.
LevelPtr runningLevel();

// What the running survival run shows now, for tests and tools; null outside a run.
struct SurvivalShown {
    int waveNumber = 0, waveItteration = 1;
    std::shared_ptr<components::Text> countdownNumber;
    std::shared_ptr<components::ComponentAPI> banner;
};
const SurvivalShown* shown();

}  // namespace levels::SurvivalFactory
