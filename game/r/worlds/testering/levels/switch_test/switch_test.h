#pragma once
// The switch test: each of the map's three push switches, turned on, calls up three Vido
// Enthusiasts at (-250, -250), without orders of their own; every turn adds three more.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::testering {

class SwitchTest {
public:
    static constexpr double SPAWN_X = -250, SPAWN_Y = -250;
    static constexpr int SPAWNED_PER_TURN = 3;

    static LevelParams params();
    static platform::SceneManager::Factory build();

private:
    static void callUpEnthusiasts(Level& level);
};

}  // namespace levels::testering
