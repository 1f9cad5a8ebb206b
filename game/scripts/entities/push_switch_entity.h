#pragma once
// The push switch ("push-switch"): a lever on a pivot that bodies push round from its start angle
// toward a target angle. The lever's joint stops it 2 degrees short of either end, so it never
// quite reaches them; within 5 degrees of the target the switch is triggered and fires
// "switch.<name>.triggered" under each of its event names, and once it is back within 5 degrees
// of its start it fires "switch.<name>.reset". `reset` swings it back at once: a strong motor on
// the joint for 100 ms (real time) while the lever passes through whatever stands in its way.
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/physics_joint.h"
#include "platform/core/subscription.h"
#include "scripts/engine/entity.h"

namespace entities {

class PushSwitchEntity : public engine::Entity {
public:
    static constexpr double BASE_SIZE = 50;
    static constexpr double PADDLE_WIDTH = 25;
    static constexpr double PADDLE_HEIGHT = 50;
    static constexpr double LEVER_DISTANCE = -25;  // the paddle's near end, along the lever
    static constexpr double PADDLE_TOP = -75;      // its far end
    static constexpr double DEFAULT_LEVER_ANGLE = 180;
    static constexpr double DEFAULT_TARGET_ANGLE = 0;
    static constexpr double LIMIT_MARGIN = 2;       // degrees the joint keeps from either end
    static constexpr double CLOSE_ENOUGH = 5;       // degrees
    static constexpr double RESET_TIME = 100;       // ms of motor
    static constexpr double RESET_MOTOR_SPEED = 10000;
    static constexpr double RESET_MOTOR_TORQUE = 10000;
    static constexpr const char* LEVER = "lever";
    static constexpr const char* TARGET = "target";
    static constexpr const char* TRIGGERED = "triggered";

    // Map properties: `event` (names separated by ","), `leverAngle` (the start, default 180) and
    // `targetAngle` (default 0), which must lie more than 4 degrees below the start so that the
    // lever has room to turn (std::invalid_argument otherwise, and for values of the wrong kind).
    explicit PushSwitchEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    // Swings the lever back to its start; the "reset" events come from the ticks that see it there.
    void reset();

    bool isTriggered() const { return hasState(TRIGGERED); }
    // The lever's angle as the sprite last read it from its body, and the target's.
    double leverAngle() const;
    double targetAngle() const;

    std::vector<std::string> eventNames;
    double defaultLeverAngle = DEFAULT_LEVER_ANGLE;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void endReset();
    // The joint the map made for the lever; none before the switch is on a map.
    std::optional<platform::PivotJoint> leverJoint() const;

    // The lever's pass through other bodies while the motor swings it back.
    platform::Subscription passThrough_;
};

// Whether two angles lie within CLOSE_ENOUGH degrees of each other, the short way round.
bool anglesClose(double a, double b);

}  // namespace entities
