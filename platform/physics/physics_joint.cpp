/*
 * Implements the joint handles on top of Box2D. Getters of joint settings go through read() and
 * setters through change(); both look the handle up again on each call, check the joint's kind and
 * hand the concrete Box2D joint to a small lambda. The lambdas convert units: degrees and radians
 * for pivots, pixels and metres for pistons. A handle whose joint is gone reads as zero, false or
 * an empty body, and its setters do nothing.
 */
#include "platform/physics/physics_joint.h"

#include "platform/physics/physics_core.h"

namespace platform {

using detail::BodyAccess;
using detail::DEGREES_PER_RADIAN;
using detail::JointAccess;
using detail::JointKind;
using detail::JointRecord;
using detail::PhysicsCore;

namespace {

// The shared pointer keeps the world alive while the record, which lives inside it, is in use.
struct Resolved {
    std::shared_ptr<PhysicsCore> core;
    JointRecord* record = nullptr;
};

Resolved resolve(const PhysicsJoint& handle) {
    Resolved r{JointAccess::core(handle), nullptr};
    if (r.core) {
        const auto key = JointAccess::key(handle);
        r.record = r.core->joints.get(key.index, key.generation);
    }
    return r;
}

template <typename Joint>
constexpr JointKind kindOf() {
    // Any type other than the revolute joint counts as a piston, so a third kind of joint needs
    // its own case here.
    return std::is_same_v<Joint, b2RevoluteJoint> ? JointKind::pivot : JointKind::piston;
}

template <typename Joint, typename T, typename F>
T read(const PhysicsJoint& handle, T fallback, F&& f) {
    const Resolved r = resolve(handle);
    // The kind check makes the cast below valid. A joint still waiting to be made gives the
    // fallback too: after setMotorSpeed(90) on one, motorSpeed() reads 0 until the queued change
    // has run.
    if (!r.record || !r.record->joint || r.record->kind != kindOf<Joint>()) return fallback;
    return f(*r.core, *static_cast<Joint*>(r.record->joint));
}

// Joint settings are safe mid-step; only a joint still to be made waits.
template <typename Joint, typename F>
void change(const PhysicsJoint& handle, F f) {
    const Resolved r = resolve(handle);
    if (!r.record || r.record->kind != kindOf<Joint>()) return;
    if (r.record->joint) {
        f(*r.core, *static_cast<Joint*>(r.record->joint));
        return;
    }
    // The lambda copies the handle and f because both must outlive this call. When it runs it
    // looks the joint up again, so one removed meanwhile is skipped. One still not made would be
    // queued again, so the joint's creation has to run first.
    r.core->deferred.push_back([handle, f] { change<Joint>(handle, f); });
}

}  // namespace

// True as soon as the record exists, even while the Box2D joint waits to be made.
bool PhysicsJoint::valid() const { return resolve(*this).record != nullptr; }

PhysicsBody PhysicsJoint::bodyA() const {
    const Resolved r = resolve(*this);
    // The body keys sit in the record, so this works before the Box2D joint exists.
    return r.record ? BodyAccess::make(core_, r.record->bodyA) : PhysicsBody{};
}

PhysicsBody PhysicsJoint::bodyB() const {
    const Resolved r = resolve(*this);
    return r.record ? BodyAccess::make(core_, r.record->bodyB) : PhysicsBody{};
}

void PhysicsJoint::remove() const {
    const Resolved r = resolve(*this);
    // The handle itself is left unchanged, so this can be const; valid() turns false once the
    // record goes.
    if (r.record) r.core->destroyJoint(JointAccess::key(*this));
}

// Pivot joints: angles in degrees.

double PivotJoint::angle() const {
    // Box2D does not wrap this angle: two full turns read as about 720, not 0.
    return read<b2RevoluteJoint>(*this, 0.0,
                                 [](PhysicsCore&, b2RevoluteJoint& j) { return j.GetJointAngle() * DEGREES_PER_RADIAN; });
}

double PivotJoint::angularSpeed() const {
    return read<b2RevoluteJoint>(*this, 0.0,
                                 [](PhysicsCore&, b2RevoluteJoint& j) { return j.GetJointSpeed() * DEGREES_PER_RADIAN; });
}

bool PivotJoint::isLimitEnabled() const {
    return read<b2RevoluteJoint>(*this, false, [](PhysicsCore&, b2RevoluteJoint& j) { return j.IsLimitEnabled(); });
}

void PivotJoint::setLimitEnabled(bool enabled) {
    change<b2RevoluteJoint>(*this, [enabled](PhysicsCore&, b2RevoluteJoint& j) { j.EnableLimit(enabled); });
}

double PivotJoint::lowerLimit() const {
    return read<b2RevoluteJoint>(*this, 0.0,
                                 [](PhysicsCore&, b2RevoluteJoint& j) { return j.GetLowerLimit() * DEGREES_PER_RADIAN; });
}

double PivotJoint::upperLimit() const {
    return read<b2RevoluteJoint>(*this, 0.0,
                                 [](PhysicsCore&, b2RevoluteJoint& j) { return j.GetUpperLimit() * DEGREES_PER_RADIAN; });
}

void PivotJoint::setLimits(double lower, double upper) {
    change<b2RevoluteJoint>(*this, [lower, upper](PhysicsCore&, b2RevoluteJoint& j) {
        // Box2D takes radians and asserts that lower is not above upper; -90 and 90 become about
        // -1.571 and 1.571.
        j.SetLimits(static_cast<float>(lower / DEGREES_PER_RADIAN), static_cast<float>(upper / DEGREES_PER_RADIAN));
    });
}

bool PivotJoint::isMotorEnabled() const {
    return read<b2RevoluteJoint>(*this, false, [](PhysicsCore&, b2RevoluteJoint& j) { return j.IsMotorEnabled(); });
}

void PivotJoint::setMotorEnabled(bool enabled) {
    change<b2RevoluteJoint>(*this, [enabled](PhysicsCore&, b2RevoluteJoint& j) { j.EnableMotor(enabled); });
}

double PivotJoint::motorSpeed() const {
    return read<b2RevoluteJoint>(*this, 0.0,
                                 [](PhysicsCore&, b2RevoluteJoint& j) { return j.GetMotorSpeed() * DEGREES_PER_RADIAN; });
}

void PivotJoint::setMotorSpeed(double degreesPerSecond) {
    change<b2RevoluteJoint>(*this, [degreesPerSecond](PhysicsCore&, b2RevoluteJoint& j) {
        j.SetMotorSpeed(static_cast<float>(degreesPerSecond / DEGREES_PER_RADIAN));
    });
}

void PivotJoint::setMaxMotorTorque(double torque) {
    // Torque goes to Box2D unconverted. At zero the motor has no effect, even when enabled.
    change<b2RevoluteJoint>(*this,
                            [torque](PhysicsCore&, b2RevoluteJoint& j) { j.SetMaxMotorTorque(static_cast<float>(torque)); });
}

// Piston joints: lengths in pixels.

double PistonJoint::translation() const {
    // At 100 pixels per metre, a slide of 0.5 metres reads as 50.
    return read<b2PrismaticJoint>(*this, 0.0,
                                  [](PhysicsCore& c, b2PrismaticJoint& j) { return c.toPixels(j.GetJointTranslation()); });
}

double PistonJoint::speed() const {
    return read<b2PrismaticJoint>(*this, 0.0,
                                  [](PhysicsCore& c, b2PrismaticJoint& j) { return c.toPixels(j.GetJointSpeed()); });
}

bool PistonJoint::isLimitEnabled() const {
    return read<b2PrismaticJoint>(*this, false, [](PhysicsCore&, b2PrismaticJoint& j) { return j.IsLimitEnabled(); });
}

void PistonJoint::setLimitEnabled(bool enabled) {
    change<b2PrismaticJoint>(*this, [enabled](PhysicsCore&, b2PrismaticJoint& j) { j.EnableLimit(enabled); });
}

double PistonJoint::lowerLimit() const {
    return read<b2PrismaticJoint>(*this, 0.0,
                                  [](PhysicsCore& c, b2PrismaticJoint& j) { return c.toPixels(j.GetLowerLimit()); });
}

double PistonJoint::upperLimit() const {
    return read<b2PrismaticJoint>(*this, 0.0,
                                  [](PhysicsCore& c, b2PrismaticJoint& j) { return c.toPixels(j.GetUpperLimit()); });
}

void PistonJoint::setLimits(double lower, double upper) {
    change<b2PrismaticJoint>(*this, [lower, upper](PhysicsCore& c, b2PrismaticJoint& j) {
        // Conversion happens when the lambda runs, so a deferred change uses the pixels-per-metre
        // scale in force then.
        j.SetLimits(c.toMetres(lower), c.toMetres(upper));
    });
}

bool PistonJoint::isMotorEnabled() const {
    return read<b2PrismaticJoint>(*this, false, [](PhysicsCore&, b2PrismaticJoint& j) { return j.IsMotorEnabled(); });
}

void PistonJoint::setMotorEnabled(bool enabled) {
    change<b2PrismaticJoint>(*this, [enabled](PhysicsCore&, b2PrismaticJoint& j) { j.EnableMotor(enabled); });
}

double PistonJoint::motorSpeed() const {
    return read<b2PrismaticJoint>(*this, 0.0,
                                  [](PhysicsCore& c, b2PrismaticJoint& j) { return c.toPixels(j.GetMotorSpeed()); });
}

void PistonJoint::setMotorSpeed(double pixelsPerSecond) {
    change<b2PrismaticJoint>(*this, [pixelsPerSecond](PhysicsCore& c, b2PrismaticJoint& j) {
        j.SetMotorSpeed(c.toMetres(pixelsPerSecond));
    });
}

void PistonJoint::setMaxMotorForce(double force) {
    // Unlike the lengths, force is not scaled by pixels per metre.
    change<b2PrismaticJoint>(*this,
                             [force](PhysicsCore&, b2PrismaticJoint& j) { j.SetMaxMotorForce(static_cast<float>(force)); });
}

}  // namespace platform
