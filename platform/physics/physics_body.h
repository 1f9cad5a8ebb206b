#pragma once
// A handle to a physics body. It resolves to nothing once the body is gone (removed, its display
// object removed, or its world destroyed): then queries return neutral values and changes do
// nothing. Handles are cheap to copy and compare.
//
// Units: positions in pixels in the space the bodies' display objects share (their parent's
// coordinates), velocities in pixels per second, angles in degrees, angular velocity in degrees
// per second; forces (newtons), impulses (newton seconds) and torques (newton metres) go to the
// engine as they are.
//
// Changes that the engine cannot take in the middle of a step (type, active flag, sensor flag,
// filters, removal) are applied right after the step when asked for from a pre-collision
// listener; velocities, forces and damping apply at once.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/signal.h"
#include "platform/display/geometry.h"
#include "platform/physics/physics_shapes.h"

namespace platform {

class DisplayObject;
struct ContactEvent;
class PreCollisionEvent;

namespace detail {
struct PhysicsCore;
struct BodyAccess;
}  // namespace detail

class PhysicsBody {
public:
    PhysicsBody() = default;

    bool valid() const;
    explicit operator bool() const { return valid(); }
    bool operator==(const PhysicsBody& other) const {
        return index_ == other.index_ && generation_ == other.generation_ && sameWorld(other);
    }

    // The display object the body belongs to; null once the body is gone.
    std::shared_ptr<DisplayObject> object() const;

    BodyType type() const;
    void setType(BodyType type);

    Point position() const;
    double angle() const;

    Point linearVelocity() const;
    void setLinearVelocity(double vx, double vy);
    double angularVelocity() const;
    void setAngularVelocity(double degreesPerSecond);

    // The point is in world pixels, like position().
    void applyForce(double fx, double fy, double atX, double atY);
    void applyLinearImpulse(double ix, double iy, double atX, double atY);
    void applyTorque(double torque);
    void applyAngularImpulse(double impulse);
    double mass() const;

    double linearDamping() const;
    void setLinearDamping(double damping);
    double angularDamping() const;
    void setAngularDamping(double damping);
    bool isFixedRotation() const;
    void setFixedRotation(bool fixed);
    bool isBullet() const;
    void setBullet(bool bullet);
    bool isSleepingAllowed() const;
    void setSleepingAllowed(bool allowed);
    bool isAwake() const;
    void setAwake(bool awake);
    // An inactive body takes no part in the simulation, contacts or queries.
    bool isActive() const;
    void setActive(bool active);

    // Fixtures are numbered from 1; numbers out of range are ignored.
    int fixtureCount() const;
    bool isSensor(int fixture) const;
    void setSensor(int fixture, bool sensor);
    CollisionFilter filter(int fixture) const;
    void setFilter(int fixture, const CollisionFilter& filter);

    // Whatever the owner wants to find on the other body of a contact. Null once gone.
    std::any* userData() const;

    // Contact events of this body, dispatched after the step that produced them.
    [[nodiscard]] Subscription onCollision(std::function<void(const ContactEvent&)> listener) const;
    // Called during the step, before the engine resolves a contact of this body.
    [[nodiscard]] Subscription onPreCollision(std::function<void(PreCollisionEvent&)> listener) const;

    // Destroys the body and the joints on it. The display object stays.
    void remove() const;

private:
    friend struct detail::BodyAccess;
    bool sameWorld(const PhysicsBody& other) const {
        return !core_.owner_before(other.core_) && !other.core_.owner_before(core_);
    }
    std::weak_ptr<detail::PhysicsCore> core_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
