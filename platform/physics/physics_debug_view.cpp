/*
 * Turns the physics world's debug shapes into display objects inside one group. Each update()
 * throws the old outlines away and rebuilds them from world_.debugShapes(), so no outline carries
 * over between calls. The world is held by reference and must outlive the view.
 */
#include "platform/physics/physics_debug_view.h"

#include "platform/display/shapes.h"

namespace platform {

namespace {

constexpr double OUTLINE_WIDTH = 1.0;

DisplayObjectPtr shapeObject(const DebugShape& shape) {
    DisplayObjectPtr object;
    switch (shape.kind) {
        case DebugShapeKind::circle: {
            auto circle = std::make_shared<Circle>(shape.radius);
            circle->setPosition(shape.centre.x, shape.centre.y);
            object = circle;
            break;
        }
        case DebugShapeKind::polygon:
            // A polygon of fewer than two points yields null, which update() skips.
            if (shape.points.size() < 2) return nullptr;
            object = std::make_shared<Polygon>(shape.points);
            break;
        case DebugShapeKind::polyline:
            object = std::make_shared<Line>(shape.points);
            break;
    }
    object->setFill(shape.fill);
    object->setStrokeColor(shape.outline);
    object->setStrokeWidth(OUTLINE_WIDTH);
    return object;
}

}  // namespace

PhysicsDebugView::PhysicsDebugView(Group& parent, const PhysicsWorld& world)
    : world_(world), group_(parent.make<Group>()) {
    group_->name = "physicsDebug";
}

PhysicsDebugView::~PhysicsDebugView() { group_->removeSelf(); }

void PhysicsDebugView::update() {
    while (group_->numChildren() > 0) group_->children().back()->removeSelf();
    for (const auto& shape : world_.debugShapes())
        if (auto object = shapeObject(shape)) group_->insert(object);
    // Objects added to the parent since the last update would otherwise cover the outlines.
    group_->toFront();
}

}  // namespace platform
