/*
 * Splits a switch's `event` text at its commas: "a, b" gives "a" and " b", blank included.
 */
#include "scripts/entities/common/switch_events.h"

#include "scripts/engine/entity_fields.h"
#include "scripts/utils/string.h"

namespace entities {

std::vector<std::string> switchEventNames(const engine::Entity& entity) {
    const std::optional<std::string> names = engine::textIn(entity.mapProperties, "event");
    if (!names) return {};
    return utils::split(*names, ",");
}

}  // namespace entities
