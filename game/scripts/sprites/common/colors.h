#pragma once
// Colours given to an entity (its parameters or map properties) for its look: a list of three or
// four numbers. Anything else is warned about and left out.
#include <optional>

#include "scripts/utils/color.h"
#include "scripts/utils/value_text.h"

namespace sprites {

std::optional<utils::ColorList> colorIn(const utils::Value& record, const char* key);

}  // namespace sprites
