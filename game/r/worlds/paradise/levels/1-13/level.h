#pragma once
// Level 1-13, Hay Bale Maze: corridors between hay bale walls, Enthusiasts waiting at their
// crossings; the Vegan counter shown.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_13 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_13
