/*
 * Wraps each module in a factory that loads on its first call and keeps the result behind a shared
 * pointer, so copies of the wrapper share one load.
 */
#include "scripts/levels/level_scripts.h"

#include <memory>
#include <utility>

namespace levels::LevelScripts {

void registerModules(platform::SceneManager& scenes, std::vector<Module> modules) {
    for (Module& module : modules) {
        auto loaded = std::make_shared<platform::SceneManager::Factory>();
        scenes.registerScene(module.sceneName, [load = std::move(module.load), loaded] {
            if (!*loaded) *loaded = load();
            return (*loaded)();
        });
    }
}

}  // namespace levels::LevelScripts
