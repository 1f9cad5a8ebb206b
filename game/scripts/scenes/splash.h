#pragma once
// The first screen of every run (and where the error handler restarts the menus): the game's
// name on its background for a moment, then on to the title by itself.
#include <optional>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"
#include "platform/timer/timers.h"

namespace scenes {

inline constexpr const char* SPLASH_SCENE = "scripts.scenes.splash";

class SplashScene : public platform::Scene {
public:
    static constexpr double SHOW_MS = 1500;
    static constexpr double LEAVE_EFFECT_MS = 300;

    explicit SplashScene(platform::Runtime& runtime) : runtime_(runtime) {}

    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;

private:
    platform::Runtime& runtime_;
    std::optional<platform::TimerScope> timers_;
};

}  // namespace scenes
