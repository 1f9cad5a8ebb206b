#pragma once
// The spare "old level 3": an earlier sketch of the barn's farm, a short walk to the exit with a
// hero of only 20 hit points. A level pack entry must name it for it to be played.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::old_level_3 {

inline constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-3/1-3.json";
inline constexpr double HERO_HPS = 20;

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::old_level_3
