#pragma once
// The start-up sequence: installs the shared helpers, connects the platform's services, starts
// the menus at the splash scene. Its steps run once, in a fixed order; what they set up lives as
// long as the Game, which must end before its runtime.
#include <memory>

#include "platform/analytics/analytics.h"
#include "platform/core/signal.h"
#include "platform/files/files.h"
#include "platform/input/runtime_input.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_manager.h"

namespace startup {

inline constexpr double PIXELS_PER_METRE = 100;

class Game {
public:
    // Runs the whole sequence, ending with the splash scene.
    explicit Game(platform::Runtime& runtime);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::SceneManager& scenes() { return *scenes_; }
    platform::InputSystem& input() { return input_->input(); }
    const platform::Files& files() const { return files_; }
    platform::PhysicsWorld& physics() { return physics_; }

private:
    void loadServices();
    void registerScenes();

    platform::Runtime& runtime_;
    platform::Files files_;
    std::unique_ptr<platform::Analytics> analytics_;
    platform::PhysicsWorld physics_;
    std::unique_ptr<platform::SceneManager> scenes_;
    std::unique_ptr<platform::RuntimeInput> input_;
    platform::Subscription screenUpdates_, sceneResizes_;
};

}  // namespace startup
