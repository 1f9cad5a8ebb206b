#include "platform/input/runtime_input.h"

#include "platform/input/sdl_input.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/sdl_event_hook.h"

namespace platform {

std::string backKeyNameFor(const SystemInfo& identity) {
    if (identity.platformName != "Android" && identity.environment == "simulator") return "deleteBack";
    return "back";
}

RuntimeInput::RuntimeInput(Runtime& runtime) : input_(runtime.stage().root(), runtime.viewport()) {
    input_.events().setBackKeyName(backKeyNameFor(runtime.systemInfo()));
    // A back key the game leaves alone leaves the game: on a phone the system goes back out of
    // the app, and on the desktop the answer is to close the game, as the window's close box does.
    const SystemInfo& identity = runtime.systemInfo();
    if (identity.platformName == "Android" || identity.environment == "simulator")
        input_.events().setSystemBackAction([&runtime] { runtime.quit(0); });
    const std::uint32_t touchCancelled = touchCancelledEventType();
    events_ = addSdlEventListener(runtime, [this, &runtime, touchCancelled](const SDL_Event& event) {
        input_.setViewport(runtime.viewport());
        if (event.type == touchCancelled) {
            input_.sdl().cancelTouch(event.user.code);
        } else {
            handleSdlEvent(input_, event);
        }
    });
}

}  // namespace platform
