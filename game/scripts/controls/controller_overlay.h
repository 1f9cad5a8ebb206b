#pragma once
// A one-line bar at the top of the screen that shows the latest controller debug message.
// Built on the first message; it stays until it is destroyed.
#include <string>

#include "platform/display/display_object.h"

namespace platform {
class Runtime;
class Text;
}

namespace GameController {

class ControllerOverlay {
public:
    // `host` may be nullptr: the messages are then only logged.
    explicit ControllerOverlay(platform::Runtime* host) : host_(host) {}
    ControllerOverlay(const ControllerOverlay&) = delete;
    ControllerOverlay& operator=(const ControllerOverlay&) = delete;
    ~ControllerOverlay() { remove(); }

    // Logs the message at debug level and shows it in place of the last one.
    void show(const std::string& message);
    void remove();

    // The bar, once a message has been shown on a host.
    const platform::GroupPtr& layout() const { return layout_; }

private:
    void build();
    platform::Runtime* host_;
    platform::GroupPtr layout_;
    std::shared_ptr<platform::Text> text_;
};

}  // namespace GameController
