#pragma once
// The visible part of the content area (edges, size, centre), the device's pixels and its
// physical size. Computed at start-up and again on every orientation event, so readers always see
// the current orientation's values.
#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/runtime/orientation.h"
#include "platform/runtime/runtime.h"

namespace utils::Screen {

// What the values are computed from.
struct Device {
    platform::ScreenMetrics metrics;
    std::string model, architecture;
    std::optional<double> androidDisplayWidthInches, androidDisplayHeightInches;
    platform::Orientation orientation = platform::Orientation::landscapeRight;
};

void update(const Device& device);
// Reads the runtime now and on each of its orientation events, as long as the subscription lives.
[[nodiscard]] platform::Subscription attach(platform::Runtime& runtime);

double left();
double right();
double width();
double centerX();
double top();
double bottom();
double height();
double centerY();
int pixelWidth();
int pixelHeight();
double scaleX();
double scaleY();
// Nothing when the device's physical size is unknown.
std::optional<double> inchesWidth();
std::optional<double> inchesHeight();
// The diagonal; 4 when the width in inches is unknown.
double inches();
// A physical length in content units (100 per inch when the size is unknown).
double inchesToDip(double inches);

}  // namespace utils::Screen
