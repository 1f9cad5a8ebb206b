#pragma once
// An earlier sketch of the three gates' farmyard, kept as a spare level: a small yard with its
// exit, nothing beyond the map. A level pack reaches it only by naming its scene.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::old_level_2 {

inline constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-2/1-2.json";

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::old_level_2
