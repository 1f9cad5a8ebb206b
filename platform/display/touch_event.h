#pragma once
#include <functional>

#include "platform/display/geometry.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

const char* touchPhaseName(TouchPhase phase);

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0.0, y = 0.0;            // content position
    double xStart = 0.0, yStart = 0.0;  // content position at "began"
    int id = 0;                          // touch id; the mouse is 1
    DisplayObject* target = nullptr;     // the object whose listener is being called
};

// Returns true to claim the touch: objects beneath do not hear it.
using TouchListener = std::function<bool(const TouchEvent&)>;

}  // namespace platform
