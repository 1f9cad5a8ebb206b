#pragma once
// Level 1-4, Cornfield Run: Vido Enthusiasts gathered between the corn rows, and the exit beyond them.
// Nothing beyond the farm's shared parameters.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_4 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_4
