#pragma once
// An invisible object that takes every touch over an area: it keeps touches from the scene
// beneath a modal overlay.
#include "platform/display/display_object.h"

namespace platform {

class TouchBlocker : public DisplayObject {
public:
    TouchBlocker(double x, double y, double width, double height) {
        setPosition(x, y);
        setWidth(width);
        setHeight(height);
        setVisible(false);
        setHitTestable(true);
        addTouchListener([](const TouchEvent&) { return true; });
    }
    const char* kind() const override { return "touchBlocker"; }
};

}  // namespace platform
