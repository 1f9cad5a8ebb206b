#pragma once
// Finger gestures that move and zoom a view: a drag (follow the finger by a distance) and a
// pinch (scale by the change of the distance between two fingers), handed to its creator's
// callbacks. With two or more fingers a move counts as a drag when every finger goes the same
// way and as a pinch when they all go opposite ways; each kind warms up over a few moves before
// it reports, so a stray move of the other kind does not restart it. In the simulator the
// numeric keypad drags and zooms too. Touches are never consumed: what lies beneath hears them.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/signal.h"
#include "platform/display/touch_event.h"
#include "platform/input/input_events.h"
#include "scripts/components/component_api.h"

namespace components {
class Rectangle;
}

namespace controls {

struct DragDistance {
    double xDistance = 0;  // positive to the right
    double yDistance = 0;  // positive downward
    bool operator==(const DragDistance&) const = default;
};

struct PinchOptions {
    bool relative = true;
};

struct CameraInputParams {
    std::function<void(const DragDistance&)> dragCallback;
    // The factor the finger distance changed by: above 1 when the fingers move apart.
    std::function<void(double ratio, const PinchOptions&)> pinchCallback;
    // 1 or 2; written as 1 into the caller's record when unset.
    std::optional<int> dragFingers;
    // Receives the whole-screen touch area; without it the area goes on top of the display.
    components::ComponentPtr parent;
};

// A finger's latest event, with the distance and direction of its last move.
struct TouchRecord {
    double x = 0, y = 0;
    double dx = 0, dy = 0;
    int xDirection = 0, yDirection = 0;  // -1, +1, or 0 while it has none yet
};

enum class GestureKind { none, drag, pinch };

struct TouchState {
    bool isFocus = false;
    std::map<int, TouchRecord> previousTouches;
    int numPreviousTouches = 0;
    int currentId = 0;
    double startX = 0, startY = 0, currentX = 0, currentY = 0;
    GestureKind lastEventType = GestureKind::none;
    int dragCount = 0, pinchCount = 0;
    double startDistance = 0, currentDistance = 0;
};

class CameraInput {
public:
    // Without any callback nothing is made and the object stays idle.
    explicit CameraInput(CameraInputParams& params);
    explicit CameraInput(CameraInputParams&& params) : CameraInput(params) {}
    ~CameraInput();
    CameraInput(const CameraInput&) = delete;
    CameraInput& operator=(const CameraInput&) = delete;

    // Removes the touch area and the key listener.
    void destroy();
    // Ends the gesture as a lifted finger does.
    void manualTouchEnd(const platform::TouchEvent& event);
    const TouchState& touchState() const { return touchState_; }

private:
    bool handleTouch(const platform::TouchEvent& event);
    bool handleKey(const platform::KeyEvent& event) const;
    void beganStep(const platform::TouchEvent& event);
    void moveStep(const platform::TouchEvent& event);
    std::optional<double> pinchStep(const platform::TouchEvent& event);
    std::optional<DragDistance> dragStep(const platform::TouchEvent& event);
    double distanceToAnotherFinger(const platform::TouchEvent& event) const;

    CameraInputParams params_;
    TouchState touchState_;
    std::shared_ptr<components::Rectangle> capturer_;
    platform::Subscription keyListener_;
};

}  // namespace controls
