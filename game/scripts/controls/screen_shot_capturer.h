#pragma once
// In development, a draggable box with one button that takes a series of screenshots, five
// seconds apart, while the developer plays. The box hides during the series so it is never in
// the pictures. Shots go to the documents folder, the desktop's stand-in for the photo library:
//   screenshots/YYYYmmdd-HHMMSS-NN.png  (the series' start in UTC, NN from 01)
// Start-up starts it when the debug flags `enabled` and `screenShots` are both on:
//   ScreenShotCapturer::init({.runtime = runtime, .touches = input.touches(), .files = files,
//                             .layer = runtime.stage().top()});
#include <cstdint>
#include <string>

#include "platform/display/display_object.h"
#include "platform/files/files.h"
#include "platform/input/touch_dispatcher.h"
#include "platform/runtime/runtime.h"

namespace ScreenShotCapturer {

inline constexpr int IMAGES_TO_CAPTURE = 10;
inline constexpr double CAPTURE_INTERVAL = 5000;  // ms
inline constexpr double BUTTON_SIZE = 50, PADDING = 25, BOX_SIZE = BUTTON_SIZE + 2 * PADDING;
inline constexpr const char* BUTTON_IMAGE = "images/buttons/screen-capture.png";
inline constexpr const char* SHOTS_FOLDER = "screenshots";

// All of these must outlive the capturer (destroy it before they go).
struct Services {
    platform::Runtime& runtime;  // the timers, the frame to save and the time for file names
    platform::TouchDispatcher& touches;
    const platform::Files& files;
    platform::GroupPtr layer;  // the box goes in here, its top-left at the visible area's
};

// Builds a new box (removing the one before, and any series it was taking).
void init(Services services);
// Removes the box and stops its series; nothing when there is no box.
void destroy();

// The box (named "screenShotCapturer", children "background" and "button") while it exists.
platform::GroupPtr box();
// Images taken in the current series.
int capturedCount();
// The documents path of the n-th shot (from 1) of a series started at `epochSeconds`.
std::string shotPath(std::int64_t epochSeconds, int n);

}  // namespace ScreenShotCapturer
