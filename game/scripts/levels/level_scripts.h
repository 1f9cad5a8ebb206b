#pragma once
// Level modules, each under the scene name its level pack (or the survival list) gives it; the
// levels' own table of them is r/level_scripts. A module is loaded the first time its scene is
// entered: its scene definition, its parameters and its own state are made then and serve every
// later play of the run (replays, new starts from a chooser). They live with the scene registry,
// so they end with the game.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"

namespace levels::LevelScripts {

struct Module {
    std::string sceneName;
    // Builds the module's scene definition; called once, at the first entry.
    std::function<platform::SceneManager::Factory()> load;
};

// Registers each module's scene, loaded on its first entry.
void registerModules(platform::SceneManager& scenes, std::vector<Module> modules);

}  // namespace levels::LevelScripts
