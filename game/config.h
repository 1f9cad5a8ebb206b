#pragma once
// The content area: the logical coordinate space every screen is laid out in. It is fixed
// once, from the device's pixel size, before any game code runs.

namespace config {

struct ContentArea {
    double width;   // along the device's short side
    double height;  // along the long side, following the device's aspect (not rounded)
};

// Squarer screens (short/long above 0.7) get 360 units across the short side, longer ones 320.
ContentArea contentArea(double pixelShortSide, double pixelLongSide);

}  // namespace config
