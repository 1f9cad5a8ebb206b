/*
 * Computes the visible area, pixel counts, scales and physical size from a Device and keeps them
 * as one Values in the running game's state. attach runs update once and again on each orientation
 * event, and the accessors read what the last update stored. Before the first update the sizes are
 * 0, the scales 1 and the inches unknown, so attach or update has to come first.
 */
#include "scripts/utils/screen.h"

#include <array>
#include <cmath>
#include <utility>

#include "scripts/utils/running_game.h"

namespace utils::Screen {

namespace {

struct Values {
    double left = 0, right = 0, width = 0, centerX = 0;
    double top = 0, bottom = 0, height = 0, centerY = 0;
    int pixelWidth = 0, pixelHeight = 0;
    double scaleX = 1, scaleY = 1;
    std::optional<double> inchesWidth, inchesHeight;
};

Values& current() { return runningGame().state<Values>(); }

struct Inches {
    std::optional<double> width, height;
};

// Portrait sizes of the devices whose platform does not report them.
Inches portraitInches(const Device& device) {
    const std::string& model = device.model;
    // Tested before "iP", which an iPad model also starts with.
    if (model.starts_with("iPad")) {
        static const std::array<std::string, 3> IPAD_MINI = {"iPad2,5", "iPad2,6", "iPad2,7"};
        for (const std::string& architecture : IPAD_MINI)
            if (device.architecture == architecture) return {4.711656441717791, 6.282208588957055};
        return {5.818181818181818, 7.757575757575758};
    }
    if (model.starts_with("iP")) {
        if (device.metrics.pixelHeight > 960) return {1.96319018404908, 3.484662576687117};
        return {1.96319018404908, 2.94478527607362};
    }
    return {};
}

}  // namespace

// Builds the whole set before storing it. With contentWidth 480 and originX -20, left is -20,
// right 500, width 520 and centerX 240. The status bar moves only top, which shortens height and
// shifts centerY.
void update(const Device& device) {
    const platform::ScreenMetrics& m = device.metrics;
    Values v;
    v.left = m.originX;
    v.right = m.contentWidth - m.originX;
    v.width = v.right - v.left;
    v.centerX = v.width / 2 + v.left;
    v.top = m.statusBarHeight + m.originY;
    v.bottom = m.contentHeight - m.originY;
    v.height = v.bottom - v.top;
    v.centerY = v.height / 2 + v.top;
    v.pixelWidth = m.pixelWidth;
    v.pixelHeight = m.pixelHeight;
    v.scaleX = m.contentScaleX;
    v.scaleY = m.contentScaleY;

    Inches inches = portraitInches(device);
    if (inches.width || inches.height) {
        const bool portrait = device.orientation == platform::Orientation::portrait ||
                              device.orientation == platform::Orientation::portraitUpsideDown;
        // The table holds portrait sizes, so in landscape an iPad's 5.82 by 7.76 inches become
        // 7.76 wide and 5.82 high.
        if (!portrait) std::swap(inches.width, inches.height);
    } else {
        // Android reports its display in the current orientation already.
        inches = {device.androidDisplayWidthInches, device.androidDisplayHeightInches};
    }
    v.inchesWidth = inches.width;
    v.inchesHeight = inches.height;
    current() = v;
}

platform::Subscription attach(platform::Runtime& runtime) {
    // Holds the runtime by reference and is copied into the listener, so the runtime must outlive
    // the subscription.
    auto read = [&runtime] {
        const platform::SystemInfo& info = runtime.systemInfo();
        update({runtime.screen(), info.model, info.architecture, info.androidDisplayWidthInches,
                info.androidDisplayHeightInches, runtime.orientation()});
    };
    read();
    return runtime.onOrientation([read](platform::Orientation) { read(); });
}

double left() { return current().left; }
double right() { return current().right; }
double width() { return current().width; }
double centerX() { return current().centerX; }
double top() { return current().top; }
double bottom() { return current().bottom; }
double height() { return current().height; }
double centerY() { return current().centerY; }
int pixelWidth() { return current().pixelWidth; }
int pixelHeight() { return current().pixelHeight; }
double scaleX() { return current().scaleX; }
double scaleY() { return current().scaleY; }
std::optional<double> inchesWidth() { return current().inchesWidth; }
std::optional<double> inchesHeight() { return current().inchesHeight; }

double inches() {
    const Values& v = current();
    if (!v.inchesWidth) return 4.0;
    // A missing height counts as 0, leaving the width as the diagonal.
    const double h = v.inchesHeight.value_or(0.0);
    return std::sqrt(*v.inchesWidth * *v.inchesWidth + h * h);
}

double inchesToDip(double length) {
    const Values& v = current();
    // 520 content units across 4 inches make 130 per inch, so half an inch is 65.
    const double perInch = v.inchesWidth ? v.width / *v.inchesWidth : 100.0;
    return length * perInch;
}

}  // namespace utils::Screen
