#pragma once
// The title screen: the menus start here. On this scene the back key is left to the system.
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace scenes {

inline constexpr const char* TITLE_SCENE = "scripts.scenes.title";

class TitleScene : public platform::Scene {
public:
    explicit TitleScene(platform::Runtime& runtime) : runtime_(runtime) {}

    void create(const platform::SceneEvent& event) override;

private:
    platform::Runtime& runtime_;
};

}  // namespace scenes
