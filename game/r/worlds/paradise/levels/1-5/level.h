#pragma once
// Level 1-5, Orchard Patrol: Vido Enthusiasts walking their rounds between the fruit trees. The
// win that opens world 1's level 6 opens survival mode with it, and a toast says so; a win once
// level 6 is open says nothing.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_5 {

inline constexpr const char* SURVIVAL_UNLOCK_STRING = "phrases.survivalUnlock";
inline constexpr const char* SURVIVAL_IMAGE = "images/game_type/survival.png";
inline constexpr double SURVIVAL_IMAGE_SIZE = 30;

// Called before the win is counted and the next level unlocked.
void announceSurvival();

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_5
