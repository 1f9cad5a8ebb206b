#pragma once
// The engine side of the physics world: the Box2D world, the body and joint records that the
// handles resolve to, the contact buffer and the work deferred until the step ends. Only the
// physics sources include this header.
#include <box2d/box2d.h>

#include <any>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/signal.h"
#include "platform/display/display_object.h"
#include "platform/physics/physics_body.h"
#include "platform/physics/physics_debug.h"
#include "platform/physics/physics_events.h"
#include "platform/physics/physics_joint.h"
#include "platform/physics/slot_map.h"

namespace platform::detail {

constexpr double DEGREES_PER_RADIAN = 180.0 / M_PI;

struct BodyRecord final : DisplayAttachment {
    PhysicsCore* core = nullptr;
    SlotMap<BodyRecord>::Key key;
    // Null while its creation waits for the step to end.
    b2Body* body = nullptr;
    std::weak_ptr<DisplayObject> object;
    std::vector<b2Fixture*> fixtures;  // fixture number - 1
    Signal<const ContactEvent&> collision;
    Signal<PreCollisionEvent&> preCollision;
    std::any userData;

    void transformChanged(DisplayObject& object) override;
    void displayRemoved(DisplayObject& object) override;
};

enum class JointKind { pivot, piston };

struct JointRecord {
    SlotMap<JointRecord>::Key key;
    JointKind kind = JointKind::pivot;
    b2Joint* joint = nullptr;  // null while its creation waits for the step to end
    SlotMap<BodyRecord>::Key bodyA, bodyB;
};

// A shape checked and converted to metres, ready to become a fixture.
struct FixturePlan {
    std::variant<b2CircleShape, b2PolygonShape> shape;
    b2FixtureDef def;
};

struct PhysicsCore final : b2ContactListener, b2DestructionListener {
    PhysicsCore();
    ~PhysicsCore() override;

    b2World world{b2Vec2(0.0f, 9.8f)};
    double pixelsPerMetre = 100.0;
    double maxStepMs = 50.0;
    int velocityIterations = 8;
    int positionIterations = 3;
    bool running = false;
    bool stepping = false;
    bool contentCoordinates = false;
    DrawMode drawMode = DrawMode::normal;

    SlotMap<BodyRecord> bodies;
    SlotMap<JointRecord> joints;
    std::vector<std::function<void()>> deferred;
    std::exception_ptr listenerError;  // from a pre-collision listener; rethrown after the step

    struct BufferedContact {
        ContactPhase phase;
        SlotMap<BodyRecord>::Key a, b;
        int elementA, elementB;
        b2Vec2 point;
    };
    std::vector<BufferedContact> contacts;

    // Unit conversions.
    float toMetres(double pixels) const { return static_cast<float>(pixels / pixelsPerMetre); }
    b2Vec2 toMetres(Point p) const { return {toMetres(p.x), toMetres(p.y)}; }
    double toPixels(float metres) const { return static_cast<double>(metres) * pixelsPerMetre; }
    Point toPixels(b2Vec2 v) const { return {toPixels(v.x), toPixels(v.y)}; }

    BodyRecord* body(const PhysicsBody& handle) const;
    PhysicsBody handle(const BodyRecord& record);
    std::shared_ptr<PhysicsCore> self();
    std::weak_ptr<PhysicsCore> weakSelf;

    // Runs now, or right after the step when the engine is locked.
    void runUnlocked(std::function<void()> work);
    void step(double elapsedMs);

    PhysicsBody addBody(DisplayObject& object, const BodyDef& definition);
    void createBody(SlotMap<BodyRecord>::Key key, const BodyDef& definition, std::vector<FixturePlan> plans);
    void destroyBody(SlotMap<BodyRecord>::Key key);
    void moveBody(SlotMap<BodyRecord>::Key key);

    SlotMap<JointRecord>::Key addJoint(JointKind kind, const PhysicsBody& a, const PhysicsBody& b,
                                      std::function<b2Joint*(b2Body&, b2Body&)> make);
    void destroyJoint(SlotMap<JointRecord>::Key key);

    // Where the fixtures touch, in metres.
    b2Vec2 contactPoint(b2Contact& contact) const;
    Point reportedPoint(b2Vec2 point, const DisplayObject* self) const;

    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture*) override {}

private:
    void buffer(ContactPhase phase, b2Contact& contact);
    void preCollide(b2Contact& contact);
    void flushDeferred();
    void syncObjects();
    void dispatchContacts();
    void deliver(const BufferedContact& c, bool fromA);
};

// The handles' way in: they keep their fields private to everyone else.
struct BodyAccess {
    static PhysicsBody make(const std::weak_ptr<PhysicsCore>& core, SlotMap<BodyRecord>::Key key) {
        PhysicsBody handle;
        handle.core_ = core;
        handle.index_ = key.index;
        handle.generation_ = key.generation;
        return handle;
    }
    static std::shared_ptr<PhysicsCore> core(const PhysicsBody& handle) { return handle.core_.lock(); }
    static SlotMap<BodyRecord>::Key key(const PhysicsBody& handle) {
        return {handle.index_, handle.generation_};
    }
};

struct JointAccess {
    static void init(PhysicsJoint& handle, const std::weak_ptr<PhysicsCore>& core, SlotMap<JointRecord>::Key key) {
        handle.core_ = core;
        handle.index_ = key.index;
        handle.generation_ = key.generation;
    }
    static std::shared_ptr<PhysicsCore> core(const PhysicsJoint& handle) { return handle.core_.lock(); }
    static SlotMap<JointRecord>::Key key(const PhysicsJoint& handle) {
        return {handle.index_, handle.generation_};
    }
};

BodyRecord* recordOf(const b2Body& body);
int elementOf(const b2Fixture& fixture);
// The exact bounds of a fixture's shape, without the engine's margins.
b2AABB shapeBounds(const b2Fixture& fixture);

}  // namespace platform::detail
