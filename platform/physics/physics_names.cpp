/*
 * Converts body types, contact phases and draw modes to their text names, and text to body types
 * and draw modes, where anything but an exact, case-sensitive match gives an empty optional.
 */
#include "platform/physics/physics_debug.h"
#include "platform/physics/physics_events.h"
#include "platform/physics/physics_shapes.h"

namespace platform {

std::optional<BodyType> bodyTypeFromName(std::string_view name) {
    if (name == "dynamic") return BodyType::dynamic;
    if (name == "kinematic") return BodyType::kinematic;
    if (name == "static") return BodyType::static_;
    return std::nullopt;
}

const char* bodyTypeName(BodyType type) {
    switch (type) {
        case BodyType::dynamic: return "dynamic";
        case BodyType::kinematic: return "kinematic";
        case BodyType::static_: return "static";
    }
    // Reached only by a value outside the enumerators, so the caller still gets a readable string.
    return "dynamic";
}

const char* contactPhaseName(ContactPhase phase) { return phase == ContactPhase::began ? "began" : "ended"; }

std::optional<DrawMode> drawModeFromName(std::string_view name) {
    if (name == "normal") return DrawMode::normal;
    if (name == "hybrid") return DrawMode::hybrid;
    return std::nullopt;
}

const char* drawModeName(DrawMode mode) { return mode == DrawMode::hybrid ? "hybrid" : "normal"; }

}  // namespace platform
