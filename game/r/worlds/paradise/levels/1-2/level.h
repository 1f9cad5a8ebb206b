#pragma once
// Level 1-2, three gates. The farmyard is fenced off by three wooden gates of six door pieces
// each ("Door g-1" to "Door g-6"), and each gate has its own pressure plate ("DoorgSwitch",
// event "doorgSwitch"). The first gate whose plate is stepped on is shown opening in a cut scene
// over the still World: the view goes to the gate, the gate opens, the hero learns that a plate
// opens a gate, and the view comes back to the plate. The other two open at once. The gates stay
// open whatever the plates do afterwards; the third one open plays the success sound. The exit
// lies behind the third gate.
#include <array>
#include <memory>

#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise {

class ThreeGatesLevel {
public:
    static constexpr int GATES = 3;
    static constexpr int DOORS_PER_GATE = 6;
    static constexpr double GATE_SHOWN_PAUSE = 500;  // ms between the view reaching the gate and its opening

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<ThreeGatesLevel>& module);

    int gatesClosed() const { return gatesClosed_; }
    bool gateOpened(int gate) const { return gatesOpened_.at(static_cast<std::size_t>(gate - 1)); }
    bool firstDoorHasBeenOpened() const { return firstDoorHasBeenOpened_; }

private:
    void startPlay();
    void gateSwitched(Level& level, int gate);
    engine::CutSceneScript gateCutScene(int gate);
    // Every door piece of the gate that is not destroyed opens and shows it at once, the World
    // being paused under a cut scene; with the switch its plate shows itself pressed too.
    void openGate(int gate, bool withSwitch);

    bool firstDoorHasBeenOpened_ = false;
    int gatesClosed_ = GATES;
    std::array<bool, GATES> gatesOpened_{};
};

}  // namespace levels::paradise
