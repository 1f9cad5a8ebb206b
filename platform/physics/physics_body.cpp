/*
 * Reads and changes bodies through handles, looking the record up afresh in each call so that a
 * stale handle does nothing. Getters answer from the engine's body, or with a fallback while there
 * is none. Setters pass a closure to change, which runs it at once or puts it in the core's
 * deferred queue, emptied after the step. A record can exist before its engine body does: user
 * data and listeners live on the record and work from the start, while setters wait for the body.
 */
#include "platform/physics/physics_body.h"

#include "platform/physics/physics_core.h"

namespace platform {

using detail::BodyAccess;
using detail::BodyRecord;
using detail::DEGREES_PER_RADIAN;
using detail::PhysicsCore;

namespace {

// Holding the core by shared_ptr keeps the world, and with it the record, from being destroyed in
// the middle of a call.
struct Resolved {
    std::shared_ptr<PhysicsCore> core;
    BodyRecord* record = nullptr;
};

// If the world is gone both members are null; if only the body is gone, just the record is null.
Resolved resolve(const PhysicsBody& handle) {
    Resolved r{BodyAccess::core(handle), nullptr};
    if (r.core) {
        const auto key = BodyAccess::key(handle);
        r.record = r.core->bodies.get(key.index, key.generation);
    }
    return r;
}

// A value of the engine's body, or the fallback while there is none.
template <typename T, typename F>
T read(const PhysicsBody& handle, T fallback, F&& f) {
    const Resolved r = resolve(handle);
    // A removed body and one still to be made give the same fallback; valid() tells them apart.
    if (!r.record || !r.record->body) return fallback;
    return f(*r.core, *r.record->body);
}

// Changes the engine's body now, or after the step when it is still to be made or the change
// needs the engine unlocked.
template <typename F>
void change(const PhysicsBody& handle, bool needsUnlocked, F f) {
    const Resolved r = resolve(handle);
    if (!r.record) return;
    // The closures use the engine's body without a check, so a missing body forces the wait even
    // when needsUnlocked is false.
    if (r.record->body && !(needsUnlocked && r.core->stepping)) {
        f(*r.core, *r.record);
        return;
    }
    // The handle is resolved again when the work runs, so a change to a body removed meanwhile is
    // dropped. createBody was queued before the handle was given out, so the body is made before
    // changes to it get their turn. The handle refers to the core weakly, so the queue does not
    // keep its own world alive.
    r.core->deferred.push_back([handle, needsUnlocked, f] { change(handle, needsUnlocked, f); });
}

// With two fixtures, 1 and 2 give indexes 0 and 1, while 0 and 3 give null. A body still to be
// made has an empty list, so any number gives null.
b2Fixture* fixtureOf(BodyRecord& record, int fixture) {
    if (fixture < 1 || fixture > static_cast<int>(record.fixtures.size())) return nullptr;
    return record.fixtures[static_cast<std::size_t>(fixture - 1)];
}

}  // namespace

bool PhysicsBody::valid() const { return resolve(*this).record != nullptr; }

// Can also be null while the handle is valid: the record does not own the object, and the body
// stays until syncObjects finds the object gone.
std::shared_ptr<DisplayObject> PhysicsBody::object() const {
    const Resolved r = resolve(*this);
    return r.record ? r.record->object.lock() : nullptr;
}

// Until the engine's body is made the answer is dynamic, whatever type was asked for.
BodyType PhysicsBody::type() const {
    return read(*this, BodyType::dynamic, [](PhysicsCore&, b2Body& b) {
        switch (b.GetType()) {
            case b2_staticBody: return BodyType::static_;
            case b2_kinematicBody: return BodyType::kinematic;
            case b2_dynamicBody: break;
        }
        return BodyType::dynamic;
    });
}

void PhysicsBody::setType(BodyType type) {
    // The engine does not accept a new type while it is locked in a step.
    change(*this, true, [type](PhysicsCore&, BodyRecord& r) {
        r.body->SetType(type == BodyType::static_     ? b2_staticBody
                        : type == BodyType::kinematic ? b2_kinematicBody
                                                      : b2_dynamicBody);
    });
}

Point PhysicsBody::position() const {
    const Resolved r = resolve(*this);
    if (!r.record) return {};
    if (r.record->body) return r.core->toPixels(r.record->body->GetPosition());
    // A body still to be made starts where its object is, so the object's place is the answer
    // until then.
    auto object = r.record->object.lock();
    return object ? Point{object->x(), object->y()} : Point{};
}

double PhysicsBody::angle() const {
    const Resolved r = resolve(*this);
    if (!r.record) return 0.0;
    // The engine does not wrap the angle, so a body that has turned fully round reports more than
    // 360 degrees, or less than -360.
    if (r.record->body) return r.record->body->GetAngle() * DEGREES_PER_RADIAN;
    auto object = r.record->object.lock();
    return object ? object->rotation() : 0.0;
}

Point PhysicsBody::linearVelocity() const {
    return read(*this, Point{}, [](PhysicsCore& c, b2Body& b) { return c.toPixels(b.GetLinearVelocity()); });
}

void PhysicsBody::setLinearVelocity(double vx, double vy) {
    // The engine ignores a velocity on a static body; on others a velocity that is not zero wakes
    // a sleeping body.
    change(*this, false, [vx, vy](PhysicsCore& c, BodyRecord& r) { r.body->SetLinearVelocity(c.toMetres(Point{vx, vy})); });
}

double PhysicsBody::angularVelocity() const {
    return read(*this, 0.0, [](PhysicsCore&, b2Body& b) { return b.GetAngularVelocity() * DEGREES_PER_RADIAN; });
}

void PhysicsBody::setAngularVelocity(double degreesPerSecond) {
    change(*this, false, [degreesPerSecond](PhysicsCore&, BodyRecord& r) {
        // The engine counts in radians: 180 degrees per second becomes about 3.14.
        r.body->SetAngularVelocity(static_cast<float>(degreesPerSecond / DEGREES_PER_RADIAN));
    });
}

// Only the point is converted from pixels; a force off the centre of mass also turns the body. The
// final true wakes a sleeping body, which would otherwise ignore the force. By default the engine
// clears forces after each step, so a steady push needs a call for every step.
void PhysicsBody::applyForce(double fx, double fy, double atX, double atY) {
    change(*this, false, [=](PhysicsCore& c, BodyRecord& r) {
        r.body->ApplyForce(b2Vec2(static_cast<float>(fx), static_cast<float>(fy)), c.toMetres(Point{atX, atY}), true);
    });
}

// Unlike a force, an impulse changes the velocity at once, without waiting for a step to act over
// time.
void PhysicsBody::applyLinearImpulse(double ix, double iy, double atX, double atY) {
    change(*this, false, [=](PhysicsCore& c, BodyRecord& r) {
        r.body->ApplyLinearImpulse(b2Vec2(static_cast<float>(ix), static_cast<float>(iy)), c.toMetres(Point{atX, atY}),
                                   true);
    });
}

void PhysicsBody::applyTorque(double torque) {
    change(*this, false, [torque](PhysicsCore&, BodyRecord& r) { r.body->ApplyTorque(static_cast<float>(torque), true); });
}

void PhysicsBody::applyAngularImpulse(double impulse) {
    change(*this, false,
           [impulse](PhysicsCore&, BodyRecord& r) { r.body->ApplyAngularImpulse(static_cast<float>(impulse), true); });
}

// Static and kinematic bodies also have a mass of 0 in the engine, so 0 does not prove that the
// body is gone.
double PhysicsBody::mass() const {
    return read(*this, 0.0, [](PhysicsCore&, b2Body& b) { return static_cast<double>(b.GetMass()); });
}

double PhysicsBody::linearDamping() const {
    return read(*this, 0.0, [](PhysicsCore&, b2Body& b) { return static_cast<double>(b.GetLinearDamping()); });
}

void PhysicsBody::setLinearDamping(double damping) {
    change(*this, false,
           [damping](PhysicsCore&, BodyRecord& r) { r.body->SetLinearDamping(static_cast<float>(damping)); });
}

double PhysicsBody::angularDamping() const {
    return read(*this, 0.0, [](PhysicsCore&, b2Body& b) { return static_cast<double>(b.GetAngularDamping()); });
}

void PhysicsBody::setAngularDamping(double damping) {
    change(*this, false,
           [damping](PhysicsCore&, BodyRecord& r) { r.body->SetAngularDamping(static_cast<float>(damping)); });
}

bool PhysicsBody::isFixedRotation() const {
    return read(*this, false, [](PhysicsCore&, b2Body& b) { return b.IsFixedRotation(); });
}

void PhysicsBody::setFixedRotation(bool fixed) {
    // Recomputes the mass, which the solver must not see change mid-step.
    change(*this, true, [fixed](PhysicsCore&, BodyRecord& r) { r.body->SetFixedRotation(fixed); });
}

bool PhysicsBody::isBullet() const {
    return read(*this, false, [](PhysicsCore&, b2Body& b) { return b.IsBullet(); });
}

// A bullet is also checked for tunnelling through other moving bodies, at extra cost.
void PhysicsBody::setBullet(bool bullet) {
    change(*this, false, [bullet](PhysicsCore&, BodyRecord& r) { r.body->SetBullet(bullet); });
}

bool PhysicsBody::isSleepingAllowed() const {
    return read(*this, false, [](PhysicsCore&, b2Body& b) { return b.IsSleepingAllowed(); });
}

// Forbidding sleep also wakes a body that is asleep.
void PhysicsBody::setSleepingAllowed(bool allowed) {
    change(*this, false, [allowed](PhysicsCore&, BodyRecord& r) { r.body->SetSleepingAllowed(allowed); });
}

bool PhysicsBody::isAwake() const {
    return read(*this, false, [](PhysicsCore&, b2Body& b) { return b.IsAwake(); });
}

// Putting a body to sleep clears its velocities and the forces gathered on it; waking it later
// does not bring them back.
void PhysicsBody::setAwake(bool awake) {
    change(*this, false, [awake](PhysicsCore&, BodyRecord& r) { r.body->SetAwake(awake); });
}

bool PhysicsBody::isActive() const {
    return read(*this, false, [](PhysicsCore&, b2Body& b) { return b.IsEnabled(); });
}

void PhysicsBody::setActive(bool active) {
    // Enabling and disabling add and remove the body's entries in the collision structures, which
    // must not change during a step.
    change(*this, true, [active](PhysicsCore&, BodyRecord& r) { r.body->SetEnabled(active); });
}

// Counts fixtures already made, so it is 0 while the body waits for the end of the step.
int PhysicsBody::fixtureCount() const {
    const Resolved r = resolve(*this);
    return r.record ? static_cast<int>(r.record->fixtures.size()) : 0;
}

bool PhysicsBody::isSensor(int fixture) const {
    const Resolved r = resolve(*this);
    b2Fixture* f = r.record ? fixtureOf(*r.record, fixture) : nullptr;
    return f && f->IsSensor();
}

void PhysicsBody::setSensor(int fixture, bool sensor) {
    change(*this, true, [fixture, sensor](PhysicsCore&, BodyRecord& r) {
        // The number is checked when the change runs, not when it is asked for, because a waiting
        // body has no fixtures to check against.
        if (b2Fixture* f = fixtureOf(r, fixture)) f->SetSensor(sensor);
    });
}

CollisionFilter PhysicsBody::filter(int fixture) const {
    const Resolved r = resolve(*this);
    b2Fixture* f = r.record ? fixtureOf(*r.record, fixture) : nullptr;
    // An unknown fixture gives a default filter, which looks the same as a fixture that really has
    // the default one.
    if (!f) return {};
    const b2Filter& data = f->GetFilterData();
    return {data.categoryBits, data.maskBits, data.groupIndex};
}

// Replaces all three fields together; to change one, start from what filter() returns.
void PhysicsBody::setFilter(int fixture, const CollisionFilter& filter) {
    change(*this, true, [fixture, filter](PhysicsCore&, BodyRecord& r) {
        if (b2Fixture* f = fixtureOf(r, fixture)) {
            b2Filter data;
            data.categoryBits = filter.categoryBits;
            data.maskBits = filter.maskBits;
            data.groupIndex = filter.groupIndex;
            f->SetFilterData(data);
        }
    });
}

// The pointer leads into the record and dies with it, so it must not be kept past the removal of
// the body.
std::any* PhysicsBody::userData() const {
    const Resolved r = resolve(*this);
    return r.record ? &r.record->userData : nullptr;
}

Subscription PhysicsBody::onCollision(std::function<void(const ContactEvent&)> listener) const {
    const Resolved r = resolve(*this);
    // The listener is stored on the record, so it can be added before the engine's body exists.
    // For a body that is gone the subscription is empty.
    return r.record ? r.record->collision.add(std::move(listener)) : Subscription{};
}

Subscription PhysicsBody::onPreCollision(std::function<void(PreCollisionEvent&)> listener) const {
    const Resolved r = resolve(*this);
    return r.record ? r.record->preCollision.add(std::move(listener)) : Subscription{};
}

void PhysicsBody::remove() const {
    const Resolved r = resolve(*this);
    // destroyBody itself waits when a step is running, so until then the handle stays valid.
    if (r.record) r.core->destroyBody(BodyAccess::key(*this));
}

}  // namespace platform
