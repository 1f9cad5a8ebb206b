#pragma once
// One physics body element of an entity: its shape in pixels from the entity's centre (y down),
// the collision group it belongs to, whether it only senses, and the name contacts report.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "scripts/map/physics_registry.h"

namespace entities {

inline map::BodyElement element(platform::FixtureShape shape, std::string_view group, bool sensor,
                                std::optional<std::string> name = std::nullopt) {
    map::BodyElement e;
    e.shape = std::move(shape);
    e.collisionGroup = std::string(group);
    e.isSensor = sensor;
    e.name = std::move(name);
    return e;
}

}  // namespace entities
