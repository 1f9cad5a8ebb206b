#pragma once
// Level 1-7, Apple Hill: fruit trees on a hill held by fork throwers, a road round it and the
// exit at its north end. The farm's shared parameters and nothing more.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_7 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_7
