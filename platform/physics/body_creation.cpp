// Making bodies: shapes are checked and converted when the body is asked for, so a bad shape
// fails at the call even when the body itself is made after the step.
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/physics/physics_core.h"

namespace platform::detail {
namespace {

// The return after the switch covers a value outside the three enumerators, which then counts as
// dynamic.
b2BodyType engineType(BodyType type) {
    switch (type) {
        case BodyType::dynamic: return b2_dynamicBody;
        case BodyType::kinematic: return b2_kinematicBody;
        case BodyType::static_: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Throws on the first rule a polygon breaks: the number of points, the length of each edge, then
// the turn at each corner. Clockwise and counterclockwise lists both pass, as long as all corners
// turn the same way.
void checkPolygon(const std::vector<Point>& points, double pixelsPerMetre) {
    const std::size_t n = points.size();
    if (n < 3 || n > b2_maxPolygonVertices)
        throw std::invalid_argument("a physics polygon needs 3 to 8 points, not " + std::to_string(n));
    // The engine welds points nearer than this; a polygon that loses points would change shape.
    const double minEdge = 0.5 * b2_linearSlop * pixelsPerMetre;
    // Zero means that no corner has been measured yet; the first corner sets the direction the
    // others must share.
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = points[i];
        const Point& q = points[(i + 1) % n];
        const Point& r = points[(i + 2) % n];
        // The modulo closes the ring, so the last edge runs back to the first point. With Box2D's
        // usual slop of 0.005 and 30 pixels per metre, an edge must be longer than 0.5 * 0.005 *
        // 30 = 0.075 pixels.
        if (std::hypot(q.x - p.x, q.y - p.y) <= minEdge)
            throw std::invalid_argument("physics polygon points are too close together");
        // The cross product of the edges p-q and q-r gives the turn at q. For (0,0), (10,0),
        // (10,10) it is 10 * 10 - 0 * 0 = 100, so s is 1; for (0,0), (5,0), (10,0) it is 0, and a
        // point on a straight line is refused.
        const double cross = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
        const int s = cross > 1e-9 ? 1 : cross < -1e-9 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) throw std::invalid_argument("a physics polygon must be convex");
        sign = s;
    }
}

// The centre is relative to the body's origin and the angle is added to the body's own. Sizes
// arrive in pixels, the angle in degrees.
b2PolygonShape boxShape(const PhysicsCore& core, double halfWidth, double halfHeight, Point centre,
                        double degrees) {
    b2PolygonShape shape;
    shape.SetAsBox(core.toMetres(halfWidth), core.toMetres(halfHeight), core.toMetres(centre),
                   static_cast<float>(degrees / DEGREES_PER_RADIAN));
    return shape;
}

// Nothing when the object has no size and the shape was not asked for explicitly.
std::optional<std::variant<b2CircleShape, b2PolygonShape>> engineShape(const PhysicsCore& core,
                                                                       const DisplayObject& object,
                                                                       const FixtureShape& shape, bool implicit) {
    if (std::holds_alternative<BoundsShape>(shape)) {
        const Rect bounds = object.localBounds();
        // A mirrored object has a negative scale, but a box needs positive sizes, hence the
        // absolute values.
        const double w = bounds.width() * std::abs(object.xScale());
        const double h = bounds.height() * std::abs(object.yScale());
        // Written as a negated test so that NaN sizes are refused along with zero ones.
        if (!(w > 0.0 && h > 0.0)) {
            if (implicit) return std::nullopt;
            throw std::invalid_argument("a physics box from an object's bounds needs an object with a size");
        }
        // The scale keeps its sign here, so the box lands on the mirrored side. Bounds from 0 to
        // 100 with an xScale of -0.5 give a width of 50 and a centre at -25. Rotation is left out
        // because the body's angle carries it.
        const Point centre{(bounds.xMin + bounds.xMax) / 2 * object.xScale(),
                           (bounds.yMin + bounds.yMax) / 2 * object.yScale()};
        return boxShape(core, w / 2, h / 2, centre, 0.0);
    }
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        if (!(box->halfWidth > 0.0 && box->halfHeight > 0.0))
            throw std::invalid_argument("a physics box needs a positive half width and half height");
        return boxShape(core, box->halfWidth, box->halfHeight, {box->x, box->y}, box->angle);
    }
    if (const auto* circle = std::get_if<CircleShape>(&shape)) {
        if (!(circle->radius > 0.0)) throw std::invalid_argument("a physics circle needs a positive radius");
        b2CircleShape result;
        result.m_radius = core.toMetres(circle->radius);
        // The circle's centre is an offset from the body's origin, not a place in the world.
        result.m_p = core.toMetres(Point{circle->x, circle->y});
        return result;
    }
    const auto& polygon = std::get<PolygonShape>(shape);
    // Must come before the copy below: it limits the number of points to what the fixed array can
    // hold.
    checkPolygon(polygon.points, core.pixelsPerMetre);
    b2Vec2 vertices[b2_maxPolygonVertices];
    for (std::size_t i = 0; i < polygon.points.size(); ++i) vertices[i] = core.toMetres(polygon.points[i]);
    b2PolygonShape result;
    // Set builds a counterclockwise hull of its own from the points, which is why either winding
    // may be passed in.
    result.Set(vertices, static_cast<int>(polygon.points.size()));
    return result;
}

// Leaves def.shape unset: the shape still moves with its plan, so createBody fills in the address
// just before the fixture is made.
FixturePlan plan(std::variant<b2CircleShape, b2PolygonShape> shape, const FixtureDef& definition) {
    FixturePlan result{std::move(shape), {}};
    result.def.density = static_cast<float>(definition.density);
    result.def.friction = static_cast<float>(definition.friction);
    result.def.restitution = static_cast<float>(definition.bounce);
    result.def.isSensor = definition.isSensor;
    result.def.filter.categoryBits = definition.filter.categoryBits;
    result.def.filter.maskBits = definition.filter.maskBits;
    result.def.filter.groupIndex = definition.filter.groupIndex;
    return result;
}

// An empty fixture list means one default fixture. If the object has no size even that is left
// out, and the body is made without fixtures.
std::vector<FixturePlan> planFixtures(const PhysicsCore& core, const DisplayObject& object, const BodyDef& definition) {
    std::vector<FixturePlan> plans;
    if (definition.fixtures.empty()) {
        const FixtureDef defaults;
        if (auto shape = engineShape(core, object, defaults.shape, true)) plans.push_back(plan(*shape, defaults));
        return plans;
    }
    // With implicit false, engineShape returns a shape or throws, so the optional can be
    // dereferenced directly.
    for (const auto& fixture : definition.fixtures) plans.push_back(plan(*engineShape(core, object, fixture.shape, false), fixture));
    return plans;
}

}  // namespace

// All checks and shape conversions run before the record is added, so a call that throws leaves
// neither a record nor an attachment behind. The returned handle is valid at once, even when the
// engine's body has to wait for the end of the step.
PhysicsBody PhysicsCore::addBody(DisplayObject& object, const BodyDef& definition) {
    if (auto* attachment = object.attachment()) {
        throw std::logic_error(dynamic_cast<BodyRecord*>(attachment) ? "the display object already has a physics body"
                                                                     : "the display object already has an attachment");
    }
    if (!object.isOnDisplay()) throw std::logic_error("a physics body needs a display object that is on the display");
    // The lock is empty for an object that no shared_ptr owns; the record could then not tell
    // later whether the object still lives.
    auto shared = object.weak_from_this().lock();
    if (!shared) throw std::logic_error("a physics body needs a display object held by a shared_ptr");
    auto plans = planFixtures(*this, object, definition);

    BodyRecord& record = bodies.emplace([&](BodyRecord& r, SlotMap<BodyRecord>::Key key) {
        r.core = this;
        r.key = key;
        r.object = shared;
    });
    // The object now holds the record's raw address, and createBody gives the same address to the
    // engine, so a record must not move while it lives.
    object.setAttachment(&record);
    const auto key = record.key;
    // The work may run after this call has returned, so it owns copies of the definition and the
    // plans. It takes the key instead of the record's address because the body may be removed
    // before its turn comes.
    runUnlocked([this, key, definition, plans = std::move(plans)]() mutable { createBody(key, definition, std::move(plans)); });
    return BodyAccess::make(weakSelf, key);
}

void PhysicsCore::createBody(SlotMap<BodyRecord>::Key key, const BodyDef& definition, std::vector<FixturePlan> plans) {
    BodyRecord* record = bodies.get(key.index, key.generation);
    if (!record) return;  // removed before it could be made
    auto object = record->object.lock();
    if (!object) {
        // The object died while the body was waiting. There is no engine body yet, so dropping the
        // record is enough.
        bodies.erase(key);
        return;
    }
    b2BodyDef def;
    def.type = engineType(definition.type);
    // Position and angle are read when the body is made, not when it was asked for, so moves of
    // the object in between are included.
    def.position = toMetres(Point{object->x(), object->y()});
    def.angle = static_cast<float>(object->rotation() / DEGREES_PER_RADIAN);
    def.linearDamping = static_cast<float>(definition.linearDamping);
    def.angularDamping = static_cast<float>(definition.angularDamping);
    def.fixedRotation = definition.isFixedRotation;
    def.bullet = definition.isBullet;
    def.allowSleep = definition.isSleepingAllowed;
    def.enabled = definition.isActive;
    // recordOf turns this pointer back into the record in the contact callbacks and in
    // syncObjects.
    def.userData.pointer = reinterpret_cast<uintptr_t>(record);
    record->body = world.CreateBody(&def);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        FixturePlan& fixture = plans[i];
        // The address points into the plan, which stays in place during this loop. CreateFixture
        // clones the shape, so the plans may go afterwards.
        fixture.def.shape = std::visit([](const b2Shape& shape) { return &shape; }, fixture.shape);
        // Numbers start at 1, matching the order of record->fixtures: the first plan is fixture 1
        // and sits at index 0. Events report this number as the element.
        fixture.def.userData.pointer = i + 1;
        record->fixtures.push_back(record->body->CreateFixture(&fixture.def));
    }
}

}  // namespace platform::detail
