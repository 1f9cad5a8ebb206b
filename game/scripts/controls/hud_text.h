#pragma once
// The level HUD's texts: white in the default font, embossed with a black highlight and no shadow,
// so they read over any part of a map.
#include <memory>
#include <string>

#include "scripts/components/text.h"

namespace controls {

std::shared_ptr<components::Text> hudText(const std::string& text, double fontSize, const components::ComponentPtr& parent);

}  // namespace controls
