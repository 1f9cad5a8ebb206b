/*
 * One check shared by areas and triggers: each supplies its own message, and neither is built with
 * an empty name.
 */
#include "scripts/entities/swarm_name.h"

#include <stdexcept>

#include "scripts/engine/entity_fields.h"

namespace entities {

std::string swarmNameOf(const utils::Value& params, const char* missing) {
    const std::optional<std::string> name = engine::textIn(params, "swarmName");
    if (!name || name->empty()) throw std::invalid_argument(missing);
    return *name;
}

}  // namespace entities
