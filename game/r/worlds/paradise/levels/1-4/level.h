#pragma once
// Level 1-4, Cornfield Run: lanes cut through the corn where Vido Enthusiasts gather, and the
// exit beyond the field. The farm's shared parameters and nothing more.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_4 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_4
