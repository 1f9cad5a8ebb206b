/*
 * Configures and drives the rigid-body simulation by passing the work to one shared core, which
 * holds the Box2D world, the scale, the run flag and the records of bodies and joints. Handles
 * given to callers combine that core with a record's key. The scale has to be chosen before the
 * first body is added, because it is locked while bodies exist. Joint definitions arrive in pixels
 * and degrees and are converted to metres and radians on their way to Box2D.
 */
#include "platform/physics/physics_world.h"

#include <cmath>
#include <stdexcept>

#include "platform/physics/physics_core.h"

namespace platform {

using detail::BodyAccess;
using detail::BodyRecord;
using detail::DEGREES_PER_RADIAN;
using detail::JointAccess;
using detail::JointKind;
using detail::PhysicsCore;

// The core cannot learn its owning pointer while it is being constructed, so the link to itself is
// set straight afterwards.
PhysicsWorld::PhysicsWorld() : core_(std::make_shared<PhysicsCore>()) { core_->weakSelf = core_; }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setPixelsPerMetre(double pixelsPerMetre) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(pixelsPerMetre > 0.0)) throw std::invalid_argument("pixels per metre must be positive");
    // Setting the present scale again is accepted even while bodies exist.
    if (pixelsPerMetre == core_->pixelsPerMetre) return;
    // Bodies already made keep their sizes in metres: they would all change size.
    if (core_->bodies.size() > 0)
        throw std::logic_error("pixels per metre can only change while the physics world has no bodies");
    core_->pixelsPerMetre = pixelsPerMetre;
}

double PhysicsWorld::pixelsPerMetre() const { return core_->pixelsPerMetre; }

void PhysicsWorld::setGravity(double gx, double gy) {
    // Gravity goes to the engine as it is, in metres, without the pixel scale.
    core_->world.SetGravity(b2Vec2(static_cast<float>(gx), static_cast<float>(gy)));
}

Point PhysicsWorld::gravity() const {
    const b2Vec2 g = core_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setIterations(int velocityIterations, int positionIterations) {
    if (velocityIterations < 1 || positionIterations < 1)
        throw std::invalid_argument("physics iterations must be at least 1");
    core_->velocityIterations = velocityIterations;
    core_->positionIterations = positionIterations;
}

void PhysicsWorld::setMaxStepMs(double ms) {
    if (!(ms > 0.0)) throw std::invalid_argument("the longest physics step must be positive");
    core_->maxStepMs = ms;
}

double PhysicsWorld::maxStepMs() const { return core_->maxStepMs; }

void PhysicsWorld::setContinuous(bool continuous) { core_->world.SetContinuousPhysics(continuous); }

bool PhysicsWorld::isContinuous() const { return core_->world.GetContinuousPhysics(); }

void PhysicsWorld::setReportCollisionsInContentCoordinates(bool content) { core_->contentCoordinates = content; }

void PhysicsWorld::setDrawMode(DrawMode mode) { core_->drawMode = mode; }

DrawMode PhysicsWorld::drawMode() const { return core_->drawMode; }

void PhysicsWorld::start() { core_->running = true; }

void PhysicsWorld::pause() { core_->running = false; }

void PhysicsWorld::resume() { core_->running = true; }

bool PhysicsWorld::isRunning() const { return core_->running; }

void PhysicsWorld::step(double elapsedMs) {
    auto keepAlive = core_;  // a listener may destroy the world
    keepAlive->step(elapsedMs);
}

bool PhysicsWorld::isStepping() const { return core_->stepping; }

PhysicsBody PhysicsWorld::addBody(DisplayObject& object, const BodyDef& definition) { return core_->addBody(object, definition); }

PhysicsBody PhysicsWorld::bodyOf(const DisplayObject& object) const {
    // Gives null both for an object without an attachment and for one whose attachment is
    // something other than a body.
    const auto* record = dynamic_cast<const BodyRecord*>(object.attachment());
    // A key has meaning only within its own core, so a body of another world counts as none here.
    if (!record || record->core != core_.get()) return {};
    return BodyAccess::make(core_, record->key);
}

std::size_t PhysicsWorld::bodyCount() const { return core_->bodies.size(); }

std::size_t PhysicsWorld::jointCount() const { return core_->joints.size(); }

PivotJoint PhysicsWorld::addPivotJoint(const PivotJointDef& definition) {
    PhysicsCore& core = *core_;
    // The definition is captured by value: during a step joints are made only after the step, when
    // the caller's argument may be gone.
    const auto key = core.addJoint(JointKind::pivot, definition.bodyA, definition.bodyB, [&core, definition](b2Body& a, b2Body& b) {
        b2RevoluteJointDef def;
        // Takes the anchor as a world point and the bodies' present pose as the zero angle, so the
        // limits below are measured from there.
        def.Initialize(&a, &b, core.toMetres(definition.anchor));
        def.collideConnected = definition.collideConnected;
        def.enableLimit = definition.isLimitEnabled;
        // Degrees become radians by division: 90 / 57.2958 is about 1.5708.
        def.lowerAngle = static_cast<float>(definition.lowerLimit / DEGREES_PER_RADIAN);
        def.upperAngle = static_cast<float>(definition.upperLimit / DEGREES_PER_RADIAN);
        def.enableMotor = definition.isMotorEnabled;
        def.motorSpeed = static_cast<float>(definition.motorSpeed / DEGREES_PER_RADIAN);
        def.maxMotorTorque = static_cast<float>(definition.maxMotorTorque);
        return core.world.CreateJoint(&def);
    });
    PivotJoint joint;
    JointAccess::init(joint, core_, key);
    return joint;
}

PistonJoint PhysicsWorld::addPistonJoint(const PistonJointDef& definition) {
    const double length = std::hypot(definition.axis.x, definition.axis.y);
    // The check comes before the division by length below, and its negated form also refuses NaN.
    if (!(length > 0.0)) throw std::invalid_argument("a piston joint needs an axis that is not zero");
    PhysicsCore& core = *core_;
    const auto key = core.addJoint(JointKind::piston, definition.bodyA, definition.bodyB, [&core, definition, length](b2Body& a, b2Body& b) {
        b2PrismaticJointDef def;
        // Box2D wants an axis of length 1: (3, 4) has length 5 and becomes (0.6, 0.8).
        const b2Vec2 axis(static_cast<float>(definition.axis.x / length), static_cast<float>(definition.axis.y / length));
        def.Initialize(&a, &b, core.toMetres(definition.anchor), axis);
        def.collideConnected = definition.collideConnected;
        def.enableLimit = definition.isLimitEnabled;
        // Limits are distances along the axis in pixels: at 30 pixels per metre, 60 becomes 2
        // metres. The motor speed is scaled the same way, while the force is passed on unscaled.
        def.lowerTranslation = core.toMetres(definition.lowerLimit);
        def.upperTranslation = core.toMetres(definition.upperLimit);
        def.enableMotor = definition.isMotorEnabled;
        def.motorSpeed = core.toMetres(definition.motorSpeed);
        def.maxMotorForce = static_cast<float>(definition.maxMotorForce);
        return core.world.CreateJoint(&def);
    });
    PistonJoint joint;
    JointAccess::init(joint, core_, key);
    return joint;
}

}  // namespace platform
