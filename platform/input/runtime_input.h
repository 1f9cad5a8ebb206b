#pragma once
// The input system of a running game: fed with the runtime's window events, its viewport kept in
// step with the window, its back key and system back action those of the device identity.
#include <string>

#include "platform/core/signal.h"
#include "platform/input/input_system.h"
#include "platform/runtime/system_info.h"

namespace platform {

class Runtime;

// "back" on Android, "deleteBack" in the simulator, "back" elsewhere (no such key there).
std::string backKeyNameFor(const SystemInfo& identity);

// Owns the input system of one runtime; destroy it before the runtime. On a phone and on the
// desktop an "up" of the back key that nobody handled quits the runtime.
class RuntimeInput {
public:
    explicit RuntimeInput(Runtime& runtime);
    InputSystem& input() { return input_; }

private:
    InputSystem input_;
    Subscription events_;
};

}  // namespace platform
