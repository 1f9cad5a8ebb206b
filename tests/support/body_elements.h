#pragma once
// Body elements for test entities: a shape in a collision group, a sensor or solid, with a
// density (0 leaves the map's default, which weighs next to nothing) and an optional name.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/physics/physics_shapes.h"
#include "scripts/map/physics_registry.h"

namespace support {

inline map::BodyElement bodyElement(platform::FixtureShape shape, std::string_view group, bool sensor = false, double density = 0,
                                    std::optional<std::string> name = std::nullopt) {
    map::BodyElement e;
    e.shape = std::move(shape);
    e.collisionGroup = std::string(group);
    e.isSensor = sensor;
    if (density > 0) e.density = density;
    e.name = std::move(name);
    return e;
}

inline map::BodyElement circleBody(double radius, std::string_view group, bool sensor = false, double density = 0) {
    return bodyElement(platform::CircleShape{radius, 0, 0}, group, sensor, density);
}

}  // namespace support
