#pragma once
// Level 1-6, Muddy Meadow: a meadow of mud pools where the hero must keep moving and firing.
// Nothing beyond the farm's shared parameters.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_6 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_6
