#include "platform/runtime/headless.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace platform {

bool displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool headlessFromEnvironment() {
    const char* forced = std::getenv("HOGS_HEADLESS");
    if (forced && std::string_view(forced) == "1") return true;
    return !displayAvailable();
}

void useHeadlessDrivers() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    // The window's pixels stay in memory: no GL driver is loaded (and unloaded) to hold them.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // An offscreen window never has the focus; controllers must still be heard.
    SDL_SetHintWithPriority(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1", SDL_HINT_OVERRIDE);
}

}  // namespace platform
