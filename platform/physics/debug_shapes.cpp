// Outlines in the colours physics debuggers commonly use: green static, blue kinematic, pink
// awake dynamic, grey asleep, olive inactive; joints in cyan. Sensors are filled more lightly.
#include "platform/physics/physics_core.h"
#include "platform/physics/physics_world.h"

namespace platform {

using detail::PhysicsCore;

namespace {

// The enabled flag is tested before the type, so a disabled static body is olive, not green. Sleep
// changes the colour of dynamic bodies only.
Color outlineOf(const b2Body& body) {
    if (!body.IsEnabled()) return {0.5, 0.5, 0.3, 1.0};
    switch (body.GetType()) {
        case b2_staticBody: return {0.5, 0.9, 0.5, 1.0};
        case b2_kinematicBody: return {0.5, 0.5, 0.9, 1.0};
        case b2_dynamicBody: break;
    }
    return body.IsAwake() ? Color{0.9, 0.7, 0.7, 1.0} : Color{0.6, 0.6, 0.6, 1.0};
}

}  // namespace

// Returns one shape for each circle or polygon fixture, then one for each joint, all in pixels. In
// normal draw mode the list stays empty and the world is not walked.
std::vector<DebugShape> PhysicsWorld::debugShapes() const {
    std::vector<DebugShape> shapes;
    if (core_->drawMode == DrawMode::normal) return shapes;
    const PhysicsCore& core = *core_;
    for (const b2Body* body = core.world.GetBodyList(); body; body = body->GetNext()) {
        const Color outline = outlineOf(*body);
        const b2Transform& xf = body->GetTransform();
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            DebugShape shape;
            shape.outline = outline;
            shape.fill = outline;
            shape.fill.a = fixture->IsSensor() ? 0.15 : 0.5;
            if (fixture->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(fixture->GetShape());
                shape.kind = DebugShapeKind::circle;
                // Shapes are stored relative to their body: b2Mul rotates and shifts the point
                // into the world, then it is scaled to pixels. A radius needs only the scaling.
                shape.centre = core.toPixels(b2Mul(xf, circle->m_p));
                shape.radius = core.toPixels(circle->m_radius);
            } else if (fixture->GetType() == b2Shape::e_polygon) {
                const auto* polygon = static_cast<const b2PolygonShape*>(fixture->GetShape());
                shape.kind = DebugShapeKind::polygon;
                for (int i = 0; i < polygon->m_count; ++i)
                    shape.points.push_back(core.toPixels(b2Mul(xf, polygon->m_vertices[i])));
            } else {
                continue;  // the world makes no other shapes
            }
            shapes.push_back(std::move(shape));
        }
    }
    // Goes through core_ and not the const reference above, because GetBodyA and GetBodyB need a
    // joint that is not const.
    for (b2Joint* joint = core_->world.GetJointList(); joint; joint = joint->GetNext()) {
        DebugShape shape;
        shape.kind = DebugShapeKind::polyline;
        shape.outline = shape.fill = Color{0.5, 0.8, 0.8, 1.0};
        // The line runs from body A's origin over both anchors to body B's origin. The middle
        // stretch shows how far apart the anchors are; it has no length when they coincide.
        shape.points = {core.toPixels(joint->GetBodyA()->GetPosition()), core.toPixels(joint->GetAnchorA()),
                        core.toPixels(joint->GetAnchorB()), core.toPixels(joint->GetBodyB()->GetPosition())};
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

}  // namespace platform
