#pragma once
// Joints between two bodies, reached by handles that resolve to nothing once the joint is gone
// (removed, or destroyed with one of its bodies). A pivot joint lets the bodies turn about an
// anchor; a piston joint lets them slide along an axis without turning.
#include <cstdint>
#include <memory>

#include "platform/display/geometry.h"
#include "platform/physics/physics_body.h"

namespace platform {

namespace detail {
struct JointAccess;
}

struct PivotJointDef {
    PhysicsBody bodyA;
    PhysicsBody bodyB;
    Point anchor;  // world pixels
    bool collideConnected = false;
    // Rotation of B relative to A, in degrees, counted from their angles when joined.
    bool isLimitEnabled = false;
    double lowerLimit = 0.0;
    double upperLimit = 0.0;
    bool isMotorEnabled = false;
    double motorSpeed = 0.0;  // degrees per second
    double maxMotorTorque = 0.0;
};

struct PistonJointDef {
    PhysicsBody bodyA;
    PhysicsBody bodyB;
    Point anchor;  // world pixels
    Point axis{1.0, 0.0};  // direction of travel of B relative to A, any length but zero
    bool collideConnected = false;
    // Translation of B along the axis in pixels, counted from where the bodies were when joined.
    bool isLimitEnabled = false;
    double lowerLimit = 0.0;
    double upperLimit = 0.0;
    bool isMotorEnabled = false;
    double motorSpeed = 0.0;  // pixels per second
    double maxMotorForce = 0.0;
};

class PhysicsJoint {
public:
    PhysicsJoint() = default;
    bool valid() const;
    explicit operator bool() const { return valid(); }
    PhysicsBody bodyA() const;
    PhysicsBody bodyB() const;
    // Removing a joint that is already gone does nothing.
    void remove() const;

protected:
    friend struct detail::JointAccess;
    std::weak_ptr<detail::PhysicsCore> core_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class PivotJoint : public PhysicsJoint {
public:
    double angle() const;          // degrees
    double angularSpeed() const;   // degrees per second
    bool isLimitEnabled() const;
    void setLimitEnabled(bool enabled);
    double lowerLimit() const;
    double upperLimit() const;
    void setLimits(double lower, double upper);
    bool isMotorEnabled() const;
    void setMotorEnabled(bool enabled);
    double motorSpeed() const;
    void setMotorSpeed(double degreesPerSecond);
    void setMaxMotorTorque(double torque);
};

class PistonJoint : public PhysicsJoint {
public:
    double translation() const;  // pixels
    double speed() const;        // pixels per second
    bool isLimitEnabled() const;
    void setLimitEnabled(bool enabled);
    double lowerLimit() const;
    double upperLimit() const;
    void setLimits(double lower, double upper);
    bool isMotorEnabled() const;
    void setMotorEnabled(bool enabled);
    double motorSpeed() const;
    void setMotorSpeed(double pixelsPerSecond);
    void setMaxMotorForce(double force);
};

}  // namespace platform
