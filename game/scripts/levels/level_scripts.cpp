#include "scripts/levels/level_scripts.h"

#include <memory>
#include <utility>

#include "r/worlds/testering/levels/switch_test/switch_test.h"
#include "r/worlds/testering/levels/test_levels.h"
#include "r/worlds/testering/levels/x-1/x-1.h"
#include "scripts/levels/campaign_factory.h"

namespace levels::LevelScripts {

std::vector<Module> modules() {
    std::vector<Module> all;
    for (testering::PlainTestLevel& level : testering::plainTestLevels()) {
        all.push_back({level.sceneName, [params = std::move(level.params)] { return CampaignFactory::build(params); }});
    }
    all.push_back({"r/worlds/testering/levels/switch_test/switch_test", testering::SwitchTest::build});
    all.push_back({"r/worlds/testering/levels/x-1/x-1", testering::X1Level::build});
    return all;
}

void registerModules(platform::SceneManager& scenes, std::vector<Module> modules) {
    for (Module& module : modules) {
        auto loaded = std::make_shared<platform::SceneManager::Factory>();
        scenes.registerScene(module.sceneName, [load = std::move(module.load), loaded] {
            if (!*loaded) *loaded = load();
            return (*loaded)();
        });
    }
}

void registerAll(platform::SceneManager& scenes) { registerModules(scenes, modules()); }

}  // namespace levels::LevelScripts
