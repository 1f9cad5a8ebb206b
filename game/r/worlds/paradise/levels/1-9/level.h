#pragma once
// Level 1-9, Duck Pond: the last bacon-only level before the Vegans, round a pond of reeds and
// jetties. Its results count every enemy as beaten: the pond is passed, not cleared.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_9 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_9
