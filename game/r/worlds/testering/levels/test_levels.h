#pragma once
// The test levels that are parameters alone, one row each under its scene name: maps for trying
// single mechanics (followers, pistons, tints), two city maps, and a cave drawn at twice the
// tile size with the scattering of enemies asked for and none placed.
#include <string>
#include <vector>

#include "scripts/levels/factory.h"

namespace levels::testering {

struct PlainTestLevel {
    std::string sceneName;
    LevelParams params;
};

std::vector<PlainTestLevel> plainTestLevels();

}  // namespace levels::testering
