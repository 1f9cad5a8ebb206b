#pragma once
// What the toolkit takes from the running platform: the resource root's images and fonts, the
// transitions and timers of the frame loop, the stage new objects appear on, and the one place
// where image and font names become files, so that graphics levels can be routed through here.
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/display_resources.h"
#include "platform/display/image_sheet.h"
#include "platform/display/stage.h"
#include "platform/files/files.h"
#include "platform/input/touch_dispatcher.h"
#include "platform/runtime/clock.h"
#include "platform/timer/timers.h"
#include "platform/transition/transitions.h"

namespace components::services {

// Each throws std::logic_error when no runtime is running.
platform::DisplayResourcesPtr resources();
platform::Transitions& transitions();
platform::Timers& timers();
const platform::Clock& clock();
// The folders of the running runtime's resource root.
const platform::Files& files();
// The stage, when a runtime is running.
platform::Stage* stage();

// The touch dispatcher of the running game's input, which start-up registers (null unregisters);
// touches() throws std::logic_error when none is registered.
void setTouchDispatcher(platform::TouchDispatcher* dispatcher);
platform::TouchDispatcher& touches();

// The file to load for an image path given relative to `directory` (the resource root when
// unset).
std::string imageFile(const std::string& file, const std::optional<std::string>& directory = std::nullopt);
// An image sheet over the file of an image path (relative to the resource root).
platform::ImageSheetPtr newImageSheet(const std::string& file, const platform::ImageSheetOptions& options);
// The font file of a font family of the interface ("Roboto Condensed", "Comfortaa"); a name that
// ends in ".ttf" or ".otf" is already a file.
std::string fontFile(std::string_view font);

}  // namespace components::services
