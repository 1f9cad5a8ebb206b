#pragma once
// Level 1-14, Tractor Yard: a yard of parked machines where Enthusiasts work the lanes and fork
// throwers stand behind the troughs; the Vegan counter shown.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_14 {

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_14
