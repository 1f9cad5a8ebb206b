#pragma once
// Level 1-7, Apple Hill: fruit trees on a hill ringed by Vido Enthusiasts, with gems up its slopes.
// Nothing beyond the farm's shared parameters.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_7 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_7
