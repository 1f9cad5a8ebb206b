#pragma once
// What a physics body is made of: its type, its fixtures (shape and material) and its motion
// settings. Lengths are in pixels (content units) in the body's own coordinates, angles in
// degrees; the world converts to metres with its pixels-per-metre scale.
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

// `static_` because `static` is a keyword; its name is still "static".
enum class BodyType { dynamic, kinematic, static_ };

// "dynamic", "kinematic" or "static"; nothing for any other name.
std::optional<BodyType> bodyTypeFromName(std::string_view name);
const char* bodyTypeName(BodyType type);

// The box the display object covers (its local bounds, scaled), centred where the object's
// bounds are.
struct BoundsShape {};

struct BoxShape {
    double halfWidth = 0.0;
    double halfHeight = 0.0;
    double x = 0.0, y = 0.0;  // centre
    double angle = 0.0;       // degrees
};

struct CircleShape {
    double radius = 0.0;
    double x = 0.0, y = 0.0;  // centre
};

// A convex polygon of 3 to 8 points, in either winding.
struct PolygonShape {
    std::vector<Point> points;
};

using FixtureShape = std::variant<BoundsShape, BoxShape, CircleShape, PolygonShape>;

// Two fixtures collide when each one's category is in the other's mask, unless they share a
// group index: a positive shared group always collides, a negative one never does.
struct CollisionFilter {
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
    bool operator==(const CollisionFilter&) const = default;
};

struct FixtureDef {
    FixtureShape shape;
    double density = 1.0;  // kg per square metre
    double friction = 0.3;
    double bounce = 0.0;
    bool isSensor = false;
    CollisionFilter filter;
};

struct BodyDef {
    BodyType type = BodyType::dynamic;
    // Numbered from 1 in this order. Empty: one fixture of the object's bounds (none when the
    // object has no size yet).
    std::vector<FixtureDef> fixtures;
    double linearDamping = 0.0;
    double angularDamping = 0.0;
    bool isFixedRotation = false;
    bool isBullet = false;
    bool isSleepingAllowed = true;
    bool isActive = true;
};

}  // namespace platform
