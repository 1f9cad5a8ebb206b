/*
 * Advances the engine and keeps records, engine bodies and display objects in line with each
 * other. While the engine steps it is locked: its callbacks only buffer contacts or ask
 * pre-collision listeners, and work that changes the world goes to a deferred queue. After the
 * step the queue is emptied, moving objects take over their bodies' transforms, and only then do
 * collision listeners run. Work that waits carries keys, not record pointers, because a record may
 * be erased before its turn.
 */
#include "platform/physics/physics_core.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::detail {

// Relies on createBody having stored the record's address in the body. The cast only makes
// GetUserData callable; nothing is written.
BodyRecord* recordOf(const b2Body& body) {
    return reinterpret_cast<BodyRecord*>(const_cast<b2Body&>(body).GetUserData().pointer);
}

// The number createBody stored, counted from 1.
int elementOf(const b2Fixture& fixture) {
    return static_cast<int>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

// The upright box around a fixture in world metres, which contactPoint uses when the engine offers
// no contact points.
b2AABB shapeBounds(const b2Fixture& fixture) {
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    b2AABB box;
    switch (fixture.GetType()) {
        case b2Shape::e_circle: {
            const auto* circle = static_cast<const b2CircleShape*>(fixture.GetShape());
            // Only the centre has to be rotated and shifted; a circle's extent is the same at
            // every angle.
            const b2Vec2 c = b2Mul(xf, circle->m_p);
            const b2Vec2 r(circle->m_radius, circle->m_radius);
            box.lowerBound = c - r;
            box.upperBound = c + r;
            return box;
        }
        case b2Shape::e_polygon: {
            // The engine pads polygons with a skin; the shape itself ends at its vertices.
            const auto* polygon = static_cast<const b2PolygonShape*>(fixture.GetShape());
            // Starts as a box of no size at the first vertex and grows to take in the others, so
            // no artificial starting limits are needed.
            box.lowerBound = box.upperBound = b2Mul(xf, polygon->m_vertices[0]);
            for (int i = 1; i < polygon->m_count; ++i) {
                const b2Vec2 v = b2Mul(xf, polygon->m_vertices[i]);
                box.lowerBound = b2Min(box.lowerBound, v);
                box.upperBound = b2Max(box.upperBound, v);
            }
            return box;
        }
        default:
            fixture.GetShape()->ComputeAABB(&box, xf, 0);
            return box;
    }
}

void BodyRecord::transformChanged(DisplayObject&) { core->moveBody(key); }

// Outside a step this erases the very record it is called on, so nothing here may touch a member
// after the call.
void BodyRecord::displayRemoved(DisplayObject&) { core->destroyBody(key); }

PhysicsCore::PhysicsCore() {
    world.SetContactListener(this);
    world.SetDestructionListener(this);
}

PhysicsCore::~PhysicsCore() {
    // Objects may outlive the world; they must not call back into it.
    bodies.forEach([](BodyRecord& record) {
        // The pointer is cleared only if it still leads to this record, so an attachment of
        // another kind is left alone.
        if (auto object = record.object.lock(); object && object->attachment() == &record)
            object->setAttachment(nullptr);
    });
    // Detached so that the engine has no listener to call while the core's members are being
    // destroyed.
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
}

std::shared_ptr<PhysicsCore> PhysicsCore::self() { return weakSelf.lock(); }

BodyRecord* PhysicsCore::body(const PhysicsBody& handle) const {
    // A key means something only in its own world: another world may hold a different body under
    // the same index and generation.
    if (BodyAccess::core(handle).get() != this) return nullptr;
    const auto key = BodyAccess::key(handle);
    return bodies.get(key.index, key.generation);
}

PhysicsBody PhysicsCore::handle(const BodyRecord& record) { return BodyAccess::make(weakSelf, record.key); }

// The work may run long after the caller has returned, so it must own what it captures and look
// its records up again.
void PhysicsCore::runUnlocked(std::function<void()> work) {
    if (stepping)
        deferred.push_back(std::move(work));
    else
        work();
}

void PhysicsCore::step(double elapsedMs) {
    // The stepping test stops a pre-collision listener from starting a step inside a step. The
    // negated comparison refuses NaN as well as zero and negative times.
    if (!running || stepping || !(elapsedMs > 0.0)) return;
    // Time above the limit is dropped, not caught up: with a maxStepMs of 50, a frame of 200 ms
    // moves the world by 0.05 seconds.
    const double seconds = std::min(elapsedMs, maxStepMs) / 1000.0;
    stepping = true;
    world.Step(static_cast<float>(seconds), velocityIterations, positionIterations);
    // Must be cleared before the queue is emptied: destroyBody and runUnlocked would otherwise
    // queue their work again, and flushDeferred would never finish.
    stepping = false;
    flushDeferred();
    // Comes after the queue, so bodies just made or moved are included, and before the contacts,
    // so listeners find the objects where this step put them.
    syncObjects();
    dispatchContacts();
    // An exception from a pre-collision listener is passed on only now, when the step's own work
    // is complete. The exchange clears it so that the next step does not throw it again.
    if (auto error = std::exchange(listenerError, nullptr)) std::rethrow_exception(error);
}

void PhysicsCore::flushDeferred() {
    while (!deferred.empty()) {
        // Work may queue more work, which would disturb a loop over the same list. Each batch is
        // therefore taken out first, and the outer loop goes on until nothing new has arrived.
        auto batch = std::exchange(deferred, {});
        for (auto& work : batch) work();
    }
}

void PhysicsCore::syncObjects() {
    // Destroying a body while walking the engine's list would break the walk, so the keys are
    // collected first.
    std::vector<SlotMap<BodyRecord>::Key> orphans;
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        BodyRecord* record = recordOf(*body);
        // The engine does not move static bodies, so nothing is written back to their objects;
        // only a lost object matters.
        if (body->GetType() == b2_staticBody) {
            if (record->object.expired()) orphans.push_back(record->key);
            continue;
        }
        auto object = record->object.lock();
        if (!object) {
            // Dropped without leaving the display: its body goes with it.
            orphans.push_back(record->key);
            continue;
        }
        const b2Vec2 p = body->GetPosition();
        object->setTransformFromAttachment(toPixels(p.x), toPixels(p.y), body->GetAngle() * DEGREES_PER_RADIAN);
    }
    for (const auto& key : orphans) destroyBody(key);
}

// Removes the object's attachment, the engine's body and the record, in that order. A key that is
// already gone is ignored, so asking twice does no harm.
void PhysicsCore::destroyBody(SlotMap<BodyRecord>::Key key) {
    if (stepping) {
        deferred.push_back([this, key] { destroyBody(key); });
        return;
    }
    BodyRecord* record = bodies.get(key.index, key.generation);
    if (!record) return;
    if (auto object = record->object.lock(); object && object->attachment() == record) object->setAttachment(nullptr);
    // The record forgets its body and fixtures before the engine frees them, so no pointer to
    // freed memory is left in it.
    if (b2Body* body = std::exchange(record->body, nullptr)) {
        record->fixtures.clear();
        world.DestroyBody(body);  // ends its contacts and says goodbye to its joints
    }
    // The record goes last: DestroyBody reports ended contacts, and buffer reads this record's key
    // through the body while it does.
    bodies.erase(key);
}

// Carries a change of the object's transform over to its body. The object is read when the work
// runs, so several moves during one step all end at the latest place.
void PhysicsCore::moveBody(SlotMap<BodyRecord>::Key key) {
    runUnlocked([this, key] {
        BodyRecord* record = bodies.get(key.index, key.generation);
        if (!record || !record->body) return;  // a body still to be made starts where its object is
        auto object = record->object.lock();
        if (!object) return;
        record->body->SetTransform(toMetres(Point{object->x(), object->y()}),
                                   static_cast<float>(object->rotation() / DEGREES_PER_RADIAN));
        // SetTransform does not wake a body, and a sleeping one would stay hanging where it was
        // put.
        record->body->SetAwake(true);
    });
}

// Bad handles throw at the call, but the engine's joint may be made only after the step. The key
// is returned at once and stops resolving if the joint turns out to be impossible.
SlotMap<JointRecord>::Key PhysicsCore::addJoint(JointKind kind, const PhysicsBody& a, const PhysicsBody& b,
                                                std::function<b2Joint*(b2Body&, b2Body&)> make) {
    BodyRecord* recordA = body(a);
    BodyRecord* recordB = body(b);
    if (!recordA || !recordB) throw std::invalid_argument("a physics joint needs two bodies that exist");
    if (recordA == recordB) throw std::invalid_argument("a physics joint needs two different bodies");
    const auto key = joints
                         .emplace([&](JointRecord& joint, SlotMap<JointRecord>::Key k) {
                             joint.key = k;
                             joint.kind = kind;
                             joint.bodyA = recordA->key;
                             joint.bodyB = recordB->key;
                         })
                         .key;
    runUnlocked([this, key, make = std::move(make)] {
        JointRecord* joint = joints.get(key.index, key.generation);
        if (!joint) return;
        BodyRecord* bodyA = bodies.get(joint->bodyA.index, joint->bodyA.generation);
        BodyRecord* bodyB = bodies.get(joint->bodyB.index, joint->bodyB.generation);
        // A null body is checked as well as a missing record, because make needs both engine
        // bodies.
        if (!bodyA || !bodyB || !bodyA->body || !bodyB->body) {
            joints.erase(key);  // a body went before the joint could be made
            return;
        }
        joint->joint = make(*bodyA->body, *bodyB->body);
        // SayGoodbye finds the record through this pointer when the engine drops the joint.
        joint->joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(joint);
    });
    return key;
}

void PhysicsCore::destroyJoint(SlotMap<JointRecord>::Key key) {
    runUnlocked([this, key] {
        JointRecord* joint = joints.get(key.index, key.generation);
        if (!joint) return;
        // The engine does not call SayGoodbye for a joint destroyed on request, so the record is
        // erased here.
        if (joint->joint) world.DestroyJoint(joint->joint);
        joints.erase(key);
    });
}

// Called when a body is destroyed with joints still on it. The engine frees the joint itself, so
// only the record is erased and DestroyJoint must not be called.
void PhysicsCore::SayGoodbye(b2Joint* joint) {
    auto* record = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer);
    if (record) joints.erase(record->key);
}

// One point in world metres for the whole contact. Where the engine has contact points it is their
// average: (1,0) and (3,0) give (2,0).
b2Vec2 PhysicsCore::contactPoint(b2Contact& contact) const {
    const b2Manifold* manifold = contact.GetManifold();
    if (contact.IsTouching() && manifold->pointCount > 0) {
        b2WorldManifold worldManifold;
        contact.GetWorldManifold(&worldManifold);
        b2Vec2 sum(0.0f, 0.0f);
        for (int i = 0; i < manifold->pointCount; ++i) sum += worldManifold.points[i];
        return (1.0f / static_cast<float>(manifold->pointCount)) * sum;
    }
    // Sensors and parted shapes have no contact points: take the middle of their overlap.
    const b2AABB a = shapeBounds(*contact.GetFixtureA());
    const b2AABB b = shapeBounds(*contact.GetFixtureB());
    // The larger lower corner and the smaller upper corner bound the overlap. Spans of 0 to 4 and
    // 3 to 9 give 3 and 4, so the middle is 3.5. For parted spans of 0 to 2 and 3 to 9 the corners
    // cross, and 2.5 lies in the gap.
    const b2Vec2 lower = b2Max(a.lowerBound, b.lowerBound);
    const b2Vec2 upper = b2Min(a.upperBound, b.upperBound);
    return 0.5f * (lower + upper);
}

// Physics positions are in the coordinates of the objects' parent, so the parent, not the object
// itself, converts them to content coordinates. Without a parent the point stays in world pixels.
Point PhysicsCore::reportedPoint(b2Vec2 point, const DisplayObject* self) const {
    const Point p = toPixels(point);
    if (contentCoordinates && self && self->parent()) return self->parent()->localToContent(p);
    return p;
}

void PhysicsCore::BeginContact(b2Contact* contact) { buffer(ContactPhase::began, *contact); }

void PhysicsCore::EndContact(b2Contact* contact) { buffer(ContactPhase::ended, *contact); }

// Keeps keys, numbers and the point instead of the contact, which the engine may free before
// delivery. destroyBody can also lead here outside a step; such events wait for the next dispatch.
void PhysicsCore::buffer(ContactPhase phase, b2Contact& contact) {
    const b2Fixture& a = *contact.GetFixtureA();
    const b2Fixture& b = *contact.GetFixtureB();
    contacts.push_back({phase, recordOf(*a.GetBody())->key, recordOf(*b.GetBody())->key, elementOf(a),
                        elementOf(b), contactPoint(contact)});
}

void PhysicsCore::PreSolve(b2Contact* contact, const b2Manifold*) {
    // An exception must not unwind through the engine, which would stay locked.
    try {
        preCollide(*contact);
    } catch (...) {
        // Only the first exception of a step is kept, for step to throw again; later ones are
        // dropped.
        if (!listenerError) listenerError = std::current_exception();
    }
}

void PhysicsCore::preCollide(b2Contact& contact) {
    const b2Fixture& fixtureA = *contact.GetFixtureA();
    const b2Fixture& fixtureB = *contact.GetFixtureB();
    BodyRecord* a = recordOf(*fixtureA.GetBody());
    BodyRecord* b = recordOf(*fixtureB.GetBody());
    const bool listensA = a->preCollision.size() > 0;
    const bool listensB = b->preCollision.size() > 0;
    // Most of the work below is for listeners, so a contact without them costs only two lookups.
    if (!listensA && !listensB) return;
    const b2Vec2 point = contactPoint(contact);
    bool enabled = true;
    // Records cannot go during the step: removals wait for it to end.
    auto offer = [&](BodyRecord& self, BodyRecord& other, int selfElement, int otherElement) {
        PreCollisionEvent event;
        event.self = handle(self);
        event.other = handle(other);
        event.selfObject = self.object.lock();
        event.otherObject = other.object.lock();
        event.selfElement = selfElement;
        event.otherElement = otherElement;
        const Point p = reportedPoint(point, event.selfObject.get());
        event.x = p.x;
        event.y = p.y;
        // The second body's listeners see what the first body's decided.
        event.contactEnabled_ = enabled;
        self.preCollision.emit(event);
        // The flag only ever goes from true to false: once one side has disabled the contact, the
        // other cannot enable it again.
        if (!event.contactEnabled_) enabled = false;
    };
    if (listensA) offer(*a, *b, elementOf(fixtureA), elementOf(fixtureB));
    if (listensB) offer(*b, *a, elementOf(fixtureB), elementOf(fixtureA));
    // The engine enables the contact again at its next update, so listeners have to decide anew in
    // each step.
    if (!enabled) contact.SetEnabled(false);
}

void PhysicsCore::dispatchContacts() {
    if (contacts.empty()) return;
    // Events that listeners cause (removing a body ends its contacts) wait for the next step.
    const auto batch = std::exchange(contacts, {});
    for (const auto& contact : batch) {
        // Body A hears of a contact before body B, and both hear of it before the next contact is
        // delivered.
        deliver(contact, true);
        deliver(contact, false);
    }
}

// Each body sees itself as self, so fromA decides which half of the contact fills the self fields
// and which the other fields.
void PhysicsCore::deliver(const BufferedContact& contact, bool fromA) {
    const auto selfKey = fromA ? contact.a : contact.b;
    const auto otherKey = fromA ? contact.b : contact.a;
    // Either body may have gone since the step, also from an earlier listener of this batch.
    BodyRecord* self = bodies.get(selfKey.index, selfKey.generation);
    BodyRecord* other = bodies.get(otherKey.index, otherKey.generation);
    if (!self || !other || self->collision.size() == 0) return;
    ContactEvent event;
    event.phase = contact.phase;
    event.self = handle(*self);
    event.other = handle(*other);
    event.selfObject = self->object.lock();
    event.otherObject = other->object.lock();
    // The shared pointers keep both objects alive while listeners run; if either object is already
    // gone, the event is dropped.
    if (!event.selfObject || !event.otherObject) return;
    event.selfElement = fromA ? contact.elementA : contact.elementB;
    event.otherElement = fromA ? contact.elementB : contact.elementA;
    // Converted for each receiver separately, because the two objects may have different parents.
    const Point p = reportedPoint(contact.point, event.selfObject.get());
    event.x = p.x;
    event.y = p.y;
    self->collision.emit(event);
}

}  // namespace platform::detail
