#pragma once
// The piston ("piston"): a pusher on a turning block. Fired, it shoves everything standing in the
// sensing square on the side facing away from its handle (the block's angle minus 180), and
// holds any self-propelled thing it shoves paralysed for a few ticks so that its own steering
// does not cancel the push. It fires at most once per firing period, which ends 3 ticks later or
// at `reset`. Bound to a switch it fires on "down" and "triggered" and resets on "up" and
// "reset". It blocks the walk grid under itself for good, and the hero may grab it by its handle
// and turn it; a `rotatable` piston's handle is also solid, so bodies turn it by pushing it.
#include "scripts/engine/entity.h"

namespace entities {

class PistonEntity : public engine::Entity {
public:
    static constexpr int DEFAULT_STOP_TICKS = 4;
    static constexpr double DEFAULT_POWER = 50;
    static constexpr double SIZE = 64;
    static constexpr int RESET_TICKS = 3;
    static constexpr const char* BLOCK = "block";
    static constexpr const char* FIRING = "firing";

    // Fields: `power`, `stopTicks`, `enabled`; the parameter `rotatable`; the map property
    // `angle` (the handle's side; unset, the sprite turns it north).
    explicit PistonEntity(engine::EntityParams params);

    // Does nothing while disabled or firing.
    void fire();
    void reset();
    double getPower() const { return power; }
    void setPower(double value) { power = value; }
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    bool isFiring() const { return hasState(FIRING); }
    // Where the handle points, as the sprite last read it from the block's body.
    double blockAngle() const;

    void switchDown() override { fire(); }
    void switchTriggered() override { fire(); }
    void switchUp() override { reset(); }
    void switchReset() override { reset(); }

    bool enabled = true;
    double power = DEFAULT_POWER;
    int stopTicks = DEFAULT_STOP_TICKS;
    bool rotatable = false;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void pushFront();
};

}  // namespace entities
