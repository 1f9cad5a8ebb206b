/*
 * Draws translucent shapes for an entity's physics bodies into a composite inside the sprite's
 * own, and lines and a marker for its current move order into the layer passed in. The body shapes
 * and the heading line are built once, in the constructor, from the bodies and flags as they stand
 * then. The order drawings follow repeated calls to `updateOrders`, which compares the order's
 * destination with the remembered one to decide what to rebuild. Since they live outside the
 * sprite's composite, the destructor has to take them down itself.
 */
#include "scripts/engine/sprite_debug.h"

#include <cmath>
#include <numbers>
#include <variant>

#include "scripts/components/circle.h"
#include "scripts/components/line.h"
#include "scripts/components/polygon.h"
#include "scripts/engine/entity.h"
#include "scripts/enums.h"
#include "scripts/globals.h"

namespace engine {

namespace {

namespace G = Enums::CollisionGroups;

// The flag is held as a pointer to member, so `styleOf` can name a switch without reading it; the
// constructor applies it to the current debug flags.
struct GroupStyle {
    bool Globals::DebugFlags::*flag;
    BodyDrawingStyle style;
};

// The drawing of each group the overlay shows, by the group's name.
std::optional<GroupStyle> styleOf(const std::optional<std::string>& group) {
    if (!group) return std::nullopt;
    if (*group == G::ATTACK_RANGE) return GroupStyle{&Globals::DebugFlags::attackRange, {{255, 255, 255, 1}, {255, 0, 0, 128}, 2}};
    if (*group == G::HITBOX) return GroupStyle{&Globals::DebugFlags::hitBox, {{0, 0, 255, 128}, {0, 0, 0, 128}, 1}};
    if (*group == G::SENSING_RADIUS) return GroupStyle{&Globals::DebugFlags::sightRadius, {{255, 255, 255, 1}, {255, 255, 255, 128}, 2}};
    if (*group == G::WALKING_FOOTPRINT || *group == G::FLYING_FOOTPRINT)
        return GroupStyle{&Globals::DebugFlags::movementFootprint, {{0, 255, 0, 128}, {0, 0, 0, 128}, 1}};
    return std::nullopt;
}

bool isFootprint(const std::optional<std::string>& group) {
    return group && (*group == G::WALKING_FOOTPRINT || *group == G::FLYING_FOOTPRINT);
}

// Returns x, y pairs going round the box's edge, so joining them in order gives an outline that
// does not cross itself. Each corner is rotated about the box's centre, then shifted. With half
// sizes 10 and 5, an angle of 90 and centre (0, 0), the first corner (-10, -5) becomes (5, -10).
std::vector<double> corners(const platform::BoxShape& box) {
    const double a = box.angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<double> out;
    for (auto [dx, dy] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
        const double px = dx * box.halfWidth, py = dy * box.halfHeight;
        out.push_back(box.x + px * c - py * s);
        out.push_back(box.y + px * s + py * c);
    }
    return out;
}

const components::ColorList HEADING_COLOR{51, 102, 0};
const BodyDrawingStyle DESTINATION_STYLE{{255, 255, 255, 64}, {0, 0, 0, 255}, 2};

}  // namespace

components::ComponentPtr drawBodyElement(const map::BodyElement& element, const BodyDrawingStyle& style,
                                         const components::ComponentPtr& parent, double x, double y) {
    if (const auto* circle = std::get_if<platform::CircleShape>(&element.shape)) {
        components::CircleParams p;
        p.radius = circle->radius;
        p.color = style.fill;
        p.strokeColor = style.stroke;
        p.strokeWidth = style.strokeWidth;
        p.parent = parent;
        // A circle's own offset goes into its position, while polygon and box offsets stay in
        // their points, so those are placed at plain (x, y).
        p.x = x + circle->x;
        p.y = y + circle->y;
        return components::Circle::create(p);
    }
    std::vector<double> points;
    if (const auto* polygon = std::get_if<platform::PolygonShape>(&element.shape)) {
        for (const platform::Point& corner : polygon->points) {
            points.push_back(corner.x);
            points.push_back(corner.y);
        }
    } else if (const auto* box = std::get_if<platform::BoxShape>(&element.shape)) {
        points = corners(*box);
    }
    // The list counts numbers, not corners: 4 is two points. A shape that is neither circle,
    // polygon nor box leaves it empty and ends here.
    if (points.size() < 4) return nullptr;
    // The polygon keeps its own outline: the style's stroke is for circles.
    components::PolygonParams p;
    p.points = std::move(points);
    p.color = style.fill;
    p.parent = parent;
    p.x = x;
    p.y = y;
    return components::Polygon::create(p);
}

SpriteDebug::SpriteDebug(const Entity& entity, const std::shared_ptr<components::Composite>& composite) {
    composite_ = components::Composite::create();
    composite->insert(composite_);
    const Globals::DebugFlags& flags = Globals::debug();
    for (const map::BodyElement& element : entity.bodies.physicsBodies) {
        const std::optional<GroupStyle> group = styleOf(element.collisionGroup);
        // An element without a group gets no style and stops here, which is what makes the
        // dereference of `collisionGroup` below valid.
        if (!group || !(flags.*(group->flag))) continue;
        components::ComponentPtr drawing = drawBodyElement(element, group->style, composite_, 0, 0);
        if (!drawing) continue;
        // Every body stays drawn; the record keeps the group's last one.
        drawings_[*element.collisionGroup] = drawing;
        // With several footprints, each one replaces the heading line of the one before, so a
        // single line remains.
        if (isFootprint(element.collisionGroup)) {
            if (mainAngleIndicator_) mainAngleIndicator_->remove();
            components::LineParams heading;
            heading.points = std::vector<double>{0, 0, 0, -30};
            heading.strokeColor = HEADING_COLOR;
            heading.strokeWidth = 4;
            heading.parent = composite_;
            heading.x = 0;
            heading.y = 0;
            mainAngleIndicator_ = components::Line::create(heading);
        }
    }
}

SpriteDebug::~SpriteDebug() { clearOrders(); }

void SpriteDebug::clearOrders() {
    // The layer may have dropped these drawings already, hence the validity check before removal.
    for (components::ComponentPtr* drawn : {&destinationIndicator_, &pathLine_}) {
        if (*drawn && (*drawn)->isValid()) (*drawn)->remove();
        drawn->reset();
    }
    // Forgetting the destination makes a later order to the same spot draw its marker again.
    destination_.reset();
}

void SpriteDebug::updateOrders(Entity& entity, const components::ComponentPtr& layer) {
    const Order* order = entity.getCurrentOrder();
    if (!order || order->type != Enums::OrderType::MOVE || !order->x || !order->y || !layer) {
        clearOrders();
        return;
    }
    const std::pair destination{*order->x, *order->y};
    // An empty `destination_` differs from any pair, so the first order gets a marker. An entity
    // without a footprint gets none, and is not asked again until the destination changes.
    if (destination_ != destination) {
        destination_ = destination;
        if (destinationIndicator_ && destinationIndicator_->isValid()) destinationIndicator_->remove();
        destinationIndicator_.reset();
        if (const map::BodyElement* footprint = entity.getPhysicsBody({G::WALKING_FOOTPRINT, G::FLYING_FOOTPRINT}))
            destinationIndicator_ = drawBodyElement(*footprint, DESTINATION_STYLE, layer, destination.first, destination.second);
    }
    // The line starts at the entity's position, which moves between calls, so it is rebuilt even
    // when the destination stays the same.
    if (pathLine_ && pathLine_->isValid()) pathLine_->remove();
    components::LineParams path;
    path.points = std::vector<double>{entity.x, entity.y, destination.first, destination.second};
    path.strokeColor = components::ColorList{0, 0, 0};
    path.strokeWidth = 2;
    path.parent = layer;
    path.x = 0;
    path.y = 0;
    pathLine_ = components::Line::create(path);
}

}  // namespace engine
