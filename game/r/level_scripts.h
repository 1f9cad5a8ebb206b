#pragma once
// The table of every level script the game ships, under the scene name its level pack (or the
// survival list) gives it. Start-up registers it; a new level adds its folder and one row here.
#include <vector>

#include "scripts/levels/level_scripts.h"

namespace r {

std::vector<levels::LevelScripts::Module> levelScripts();
// The spare scripts among them, which no pack names yet: a level is built from one only when a
// level pack entry names its scene.
std::vector<levels::LevelScripts::Module> spareLevelScripts();

}  // namespace r
