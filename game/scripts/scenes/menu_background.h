#pragma once
// The green field the menu screens are drawn on, covering the whole visible area.
#include "platform/display/display_object.h"

namespace scenes {

void addMenuBackground(platform::Group& view);

}  // namespace scenes
