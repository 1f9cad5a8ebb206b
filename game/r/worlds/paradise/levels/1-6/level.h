#pragma once
// Level 1-6, Muddy Meadow: pools of mud with Vido Enthusiasts and fork throwers in them, crossed
// from the west path to the exit in the east. The farm's shared parameters and nothing more.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_6 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_6
