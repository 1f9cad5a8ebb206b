#pragma once
// Level x-1, two gates. Standing on the plate "gate" opens the first gate (its layer subsets
// "gate1closed" and "gate1open") and, the first time in a play, lets the swarm "swarm1" out at the
// hero; stepping off closes the gate again. Walking into the area "area2" opens the second gate
// for good and sends "swarm2" at whoever walked in. Each opening plays the gate's sound, or the
// success sound when it leaves no gate closed.
#include <memory>

#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::testering {

class X1Level {
public:
    static constexpr int GATES = 2;

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<X1Level>& module);

    int gatesClosed() const { return gatesClosed_; }
    bool gate1Open() const { return gate1Open_; }
    bool gate2Open() const { return gate2Open_; }
    bool swarm1Triggered() const { return swarm1Triggered_; }

private:
    void startPlay();
    void gateOpened();
    void plateDown(Level& level);
    void plateUp(Level& level);
    void enteredArea2(const utils::EventArgs& args);

    int gatesClosed_ = GATES;
    bool gate1Open_ = false, gate2Open_ = false, swarm1Triggered_ = false;
};

}  // namespace levels::testering
