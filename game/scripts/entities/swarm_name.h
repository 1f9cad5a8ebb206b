#pragma once
// The swarm a swarm area gathers or a swarm trigger releases: the required text `swarmName`,
// which the World takes from the second part of the map object's type.
#include <string>

#include "scripts/utils/value_text.h"

namespace entities {

// std::invalid_argument with `missing` when the record has no swarm name, or an empty one.
std::string swarmNameOf(const utils::Value& params, const char* missing);

}  // namespace entities
