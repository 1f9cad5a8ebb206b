#pragma once
// Level 1-11, Scarecrow Alley: the first farm level after the Vegans, with their counter shown,
// along an alley that winds through the corn past scarecrow posts and waiting Enthusiasts.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_11 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_11
