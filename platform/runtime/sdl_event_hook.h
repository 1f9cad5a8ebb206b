#pragma once
// For platform facilities only (input, dialogs, widgets), never the game: the raw SDL events of
// each frame, seen before the runtime handles them, and the extra event types the platform posts
// through SDL's queue.
#include <cstdint>
#include <functional>

#include "platform/core/signal.h"

union SDL_Event;
struct SDL_Window;

namespace platform {

class Runtime;

// Called for every SDL event of a frame's event phase, in registration order. Exceptions reach
// the unhandled-error hook.
[[nodiscard]] Subscription addSdlEventListener(Runtime& runtime, std::function<void(const SDL_Event&)> listener);

// The runtime's window, for facilities that map window positions or talk to SDL about it.
SDL_Window* runtimeWindow(Runtime& runtime);

// A user event of this type cancels a touch: `user.code` is the touch id, as SDL finger events
// carry it in `fingerId`. SDL has no event of its own for it.
std::uint32_t touchCancelledEventType();

}  // namespace platform
