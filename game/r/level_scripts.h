#pragma once
// The table of every level script the game ships, under the scene name its level pack (or the
// survival list) gives it. Start-up registers it; a new level adds its folder and one row here.
#include <vector>

#include "scripts/levels/level_scripts.h"

namespace r {

std::vector<levels::LevelScripts::Module> levelScripts();

}  // namespace r
