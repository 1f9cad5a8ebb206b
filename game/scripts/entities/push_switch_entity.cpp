/*
 * Watches the angle of a jointed lever and fires events when it comes near its target or back to
 * its start. The constructor lays out the base, the lever with its rotation limits and a target
 * part that only holds an angle. The tick compares angles and flips the triggered state, while
 * reset only drives the joint's motor and leaves the state and events to later ticks. A delayed
 * call ends the drive.
 */
#include "scripts/entities/push_switch_entity.h"

#include <cmath>
#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/entities/common/switch_events.h"
#include "scripts/enums.h"
#include "scripts/utils/number.h"

namespace entities {

namespace {

namespace G = Enums::CollisionGroups;

// The paddle lies off the origin, from y -75 to y -25, so it swings round the switch's centre. Its
// near end meets the rim of the base, whose radius is 50 / 2 = 25.
map::BodyElement paddle(std::string_view group, std::optional<double> density) {
    map::BodyElement element;
    constexpr double half = PushSwitchEntity::PADDLE_WIDTH / 2;
    element.shape = platform::PolygonShape{{{-half, PushSwitchEntity::PADDLE_TOP},
                                            {half, PushSwitchEntity::PADDLE_TOP},
                                            {half, PushSwitchEntity::LEVER_DISTANCE},
                                            {-half, PushSwitchEntity::LEVER_DISTANCE}}};
    element.collisionGroup = std::string(group);
    element.density = density;
    return element;
}

map::BodyElement base(std::string_view group) {
    map::BodyElement element;
    element.shape = platform::CircleShape{PushSwitchEntity::BASE_SIZE / 2, 0, 0};
    element.collisionGroup = std::string(group);
    element.density = 1;
    return element;
}

}  // namespace

// For 358 and 2 the difference of 356 becomes 360 - 356 = 4, which is close. Only one turn is
// taken off, so the two angles must not lie more than 360 degrees apart.
bool anglesClose(double a, double b) {
    double d = std::abs(a - b);
    if (d > 180) d = 360 - d;
    return d <= PushSwitchEntity::CLOSE_ENOUGH;
}

engine::EntityParams PushSwitchEntity::defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::PUSH_SWITCH));
    engine::fillMissing(params.values, "bodyType", "static");
    engine::fillMissing(params.values, "isFixedRotation", false);
    engine::fillMissing(params.values, "tickMod", 1);
    return params;
}

PushSwitchEntity::PushSwitchEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    eventNames = switchEventNames(*this);
    defaultLeverAngle = engine::numberField(*this, "leverAngle").value_or(DEFAULT_LEVER_ANGLE);
    const double target = engine::numberField(*this, "targetAngle").value_or(DEFAULT_TARGET_ANGLE);
    // Limits closer than that would cross or leave the lever no way to turn.
    if (target + LIMIT_MARGIN >= defaultLeverAngle - LIMIT_MARGIN)
        throw std::invalid_argument("The push switch's targetAngle [" + utils::Number::text(target) +
                                    "] must lie more than 4 degrees below its leverAngle [" +
                                    utils::Number::text(defaultLeverAngle) + "].");

    // The base stands in the two blocking groups only; the hit box belongs to the lever.
    bodies.physicsBodies = {base(G::UNWALKABLE), base(G::UNFLYABLE)};
    engine::EntityRotatable lever;
    lever.angle = defaultLeverAngle;
    lever.bodyType = "dynamic";
    lever.isFixedRotation = false;
    lever.linearDamping = 5;
    // With a start of 180 and a target of 0 the lever turns between 2 and 178. LIMIT_MARGIN must
    // stay below CLOSE_ENOUGH, or the lever would stop before either event could fire.
    lever.limits = map::RotationLimits{target + LIMIT_MARGIN, defaultLeverAngle - LIMIT_MARGIN};
    // Only the hit box has a density; the copy that stops fliers is given none.
    lever.physicsBodies = {paddle(G::HITBOX, 1), paddle(G::UNFLYABLE, std::nullopt)};
    bodies.rotatables[LEVER] = std::move(lever);
    engine::EntityRotatable shown;
    shown.angle = target;
    bodies.rotatables[TARGET] = std::move(shown);
}

double PushSwitchEntity::leverAngle() const { return bodies.rotatables.at(LEVER).angle.value_or(defaultLeverAngle); }

double PushSwitchEntity::targetAngle() const { return bodies.rotatables.at(TARGET).angle.value_or(DEFAULT_TARGET_ANGLE); }

void PushSwitchEntity::tick4realz(int tickNbr) {
    (void)tickNbr;
    const double lever = leverAngle();
    // Between the two zones, at 90 degrees say, neither branch runs and the last state holds, so a
    // lever that trembles near one end fires once and not again until it has reached the other.
    if (!isTriggered() && anglesClose(lever, targetAngle())) {
        state[TRIGGERED] = true;
        fireSwitchEvents(eventNames, utils::EventNames::SWITCH_TRIGGERED, handle());
        updated();
    } else if (isTriggered() && anglesClose(lever, defaultLeverAngle)) {
        state[TRIGGERED] = false;
        fireSwitchEvents(eventNames, utils::EventNames::SWITCH_RESET, handle());
        updated();
    }
}

// Empty as well when the joint is of another kind or no longer valid, so callers need only test
// the result.
std::optional<platform::PivotJoint> PushSwitchEntity::leverJoint() const {
    const engine::EntityRotatable& lever = bodies.rotatables.at(LEVER);
    const auto* joint = lever.joint ? std::get_if<platform::PivotJoint>(&*lever.joint) : nullptr;
    if (!joint || !joint->valid()) return std::nullopt;
    return *joint;
}

void PushSwitchEntity::reset() {
    std::optional<platform::PivotJoint> joint = leverJoint();
    if (!joint) return;  // not on a map: there is no lever to swing
    // Torque and speed are set before the motor is switched on, so it starts at full strength.
    joint->setMaxMotorTorque(RESET_MOTOR_TORQUE);
    joint->setMotorSpeed(RESET_MOTOR_SPEED);
    joint->setMotorEnabled(true);
    // Contacts are disabled one by one as they arise, for as long as `passThrough_` holds the
    // subscription.
    passThrough_ = joint->bodyB().onPreCollision([](platform::PreCollisionEvent& event) { event.disableContact(); });
    // On the switch's own scope: once the switch is gone nothing touches its joint again.
    scope().performWithDelay(RESET_TIME, [this](const platform::TimerEvent&) { endReset(); });
}

void PushSwitchEntity::endReset() {
    // The joint is looked up afresh because it may have gone during the delay; the subscription is
    // dropped in either case.
    if (std::optional<platform::PivotJoint> joint = leverJoint()) joint->setMotorEnabled(false);
    passThrough_.reset();
}

}  // namespace entities
