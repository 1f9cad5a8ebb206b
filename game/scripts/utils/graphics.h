#pragma once
// The graphics quality level 0 to 3, which picks one of four image folders ("g/l/", "g/m/",
// "g/h/", then the full-size images at their own paths), and the factories that load images and
// sheets from the right folder. An image missing from a level's folder is taken from the next
// better folder that has it.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"
#include "platform/display/image.h"
#include "platform/display/image_sheet.h"

namespace utils::GraphicsUtil {

inline constexpr int HIGHEST_LEVEL = 3;

// What the default level is computed from.
struct Device {
    double pixelShortSide = 0, pixelLongSide = 0;
    double contentShortSide = 0, contentLongSide = 0;
    bool isFireTv = false, isIos = false;
};

// 3 on a Fire TV; else by s, the smaller of the long and short side ratios of pixels to content:
// s <= 1 gives 0, below 1.5 gives 1, below 2.5 gives 2, else 3 on iOS and 2 elsewhere.
int defaultGraphicsLevel(const Device& device);

// Start-up hands over the display's images and the device; tests their own. Forgets the level
// and the caches.
void init(platform::DisplayResourcesPtr resources, const Device& device);
// std::logic_error before init.
const platform::DisplayResourcesPtr& displayResources();

// Read once per run from the setting "graphics" (the device's default when absent), which sends
// the analytics event "graphics" with the level.
int getGraphicsLevel();
// Changes and saves the level; the paths found before are looked up again. A level outside 0
// to HIGHEST_LEVEL is refused with a warning and changes nothing.
void setGraphicsLevel(int level);

// The path to load for the current level and the level whose folder it came from.
std::string getImagePath(const std::string& path);
int getImageScale(const std::string& path);

// The platform's sheet options, with a multiplier per scale index for sheets whose border keeps
// its pixel size at every level (the tile map uses 0.25, 0.25, 0.5, 1).
struct SheetOptions : platform::ImageSheetOptions {
    std::vector<double> scaleMultipliers;
};

// The sheet of the image at the current level. For a bordered sheet with multipliers the frame
// and sheet sizes are scaled around the fixed borders, and written back into `options`.
platform::ImageSheetPtr newImageSheet(const std::string& path, SheetOptions& options);

// An image of the current level's file, shown width x height content units; the second form
// inserts it into `parent` on top.
std::shared_ptr<platform::Image> newImageRect(const std::string& file, double width, double height);
std::shared_ptr<platform::Image> newImageRect(platform::Group& parent, const std::string& file, double width,
                                              double height);

}  // namespace utils::GraphicsUtil
