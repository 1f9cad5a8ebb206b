#pragma once
// One entry of a level's scene: it makes the Level, queues the loading steps, shows the equip
// overlay whose Play starts them, runs the intro and the start chain once they are done, plays cut
// scenes over the level, and tears the level down in its fixed order when it is left.
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene.h"
#include "scripts/levels/factory.h"

namespace levels {

// What every entry of one level's scene shares: the level script's and the flavour's parameters,
// and the scene parameters it was last entered with (a replay comes without any).
struct LevelDefinition {
    std::shared_ptr<const FactoryParams> factory;
    std::shared_ptr<LevelParams> params;
    std::optional<LevelSceneParams> sceneParams;
};

class LevelScene : public platform::Scene {
public:
    explicit LevelScene(std::shared_ptr<LevelDefinition> definition) : definition_(std::move(definition)) {}

    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    // From create until did-exit.
    const LevelPtr& level() const { return level_; }
    // The loading steps queued at create, in order.
    const std::vector<std::string>& queuedSteps() const { return queuedSteps_; }

private:
    std::shared_ptr<LevelDefinition> definition_;
    LevelPtr level_;
    std::vector<std::string> queuedSteps_;
};

}  // namespace levels
