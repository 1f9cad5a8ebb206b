#pragma once
// Whether the platform runs without a display, and the SDL set-up that makes that work: the
// offscreen video driver, the dummy audio driver and the software renderer, with controllers
// heard although the window never has the focus.

namespace platform {

// Whether a window can be shown: DISPLAY or WAYLAND_DISPLAY is set.
bool displayAvailable();
// True when HOGS_HEADLESS=1 or when no display is available.
bool headlessFromEnvironment();
// Points SDL at the headless drivers; call before SDL starts.
void useHeadlessDrivers();

}  // namespace platform
