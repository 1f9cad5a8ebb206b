#pragma once
// The rigid-body world. Bodies belong to display objects and follow them both ways: after each
// step a body's position and angle are written to its object, and setting x, y or rotation of
// the object moves the body. An object that leaves the display takes its body (and the body's
// joints) with it.
//
// Stepping is time based: step(elapsedMs) advances by the elapsed time, clamped to a maximum so
// a long frame cannot tunnel bodies through walls. Contact events are buffered during the step
// and dispatched right after it; pre-collision listeners run inside the step, and what they ask
// for that the engine cannot take mid-step (making or removing bodies and joints, moving bodies,
// switching them on or off) happens right after the step, before the contact events.
#include <memory>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_debug.h"
#include "platform/physics/physics_events.h"
#include "platform/physics/physics_joint.h"
#include "platform/physics/physics_shapes.h"

namespace platform {

class DisplayObject;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The scale can change only while the world holds no bodies (std::logic_error otherwise).
    void setPixelsPerMetre(double pixelsPerMetre);
    double pixelsPerMetre() const;
    // Metres per second squared; (0, 9.8) at first.
    void setGravity(double gx, double gy);
    Point gravity() const;
    void setIterations(int velocityIterations, int positionIterations);
    // The longest time one step simulates (50 ms at first).
    void setMaxStepMs(double ms);
    double maxStepMs() const;
    // Continuous collision between dynamic and static bodies (bullets always have it).
    void setContinuous(bool continuous);
    bool isContinuous() const;
    // Contact and pre-collision positions in content coordinates rather than world pixels.
    void setReportCollisionsInContentCoordinates(bool content);
    void setDrawMode(DrawMode mode);
    DrawMode drawMode() const;

    // A new world is stopped; step() does nothing until it runs.
    void start();
    void pause();
    void resume();
    bool isRunning() const;
    void step(double elapsedMs);
    bool isStepping() const;

    // Gives the object a body (std::logic_error when it has one or another attachment;
    // std::invalid_argument for a bad shape). The object must be held by a shared_ptr.
    PhysicsBody addBody(DisplayObject& object, const BodyDef& definition = {});
    // The body of an object, or an invalid handle.
    PhysicsBody bodyOf(const DisplayObject& object) const;
    std::size_t bodyCount() const;

    // std::invalid_argument unless both bodies exist and differ (and, for a piston, the axis is
    // not zero).
    PivotJoint addPivotJoint(const PivotJointDef& definition);
    PistonJoint addPistonJoint(const PistonJointDef& definition);
    std::size_t jointCount() const;

    // Every fixture the segment crosses, nearest first.
    std::vector<RayHit> rayCast(Point from, Point to) const;
    // Every active body with a fixture whose shape bounds overlap the box (edges touching count).
    std::vector<PhysicsBody> queryRegion(const Rect& box) const;

    // The outlines to draw for the present draw mode: none in "normal".
    std::vector<DebugShape> debugShapes() const;

private:
    std::shared_ptr<detail::PhysicsCore> core_;
};

}  // namespace platform
