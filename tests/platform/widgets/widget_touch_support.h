#pragma once
// A finger for widget tests: touch events straight into a dispatcher over a stage group, with
// the clock moved on between them as frames would.
#include "platform/display/display_object.h"
#include "platform/input/touch_dispatcher.h"
#include "platform/runtime/clock.h"

namespace platform::testing {

class Finger {
public:
    Finger(TouchDispatcher& touches, ManualClock& clock, int id = 1) : touches_(touches), clock_(clock), id_(id) {}

    bool down(double x, double y) {
        start_ = {x, y};
        return send(TouchPhase::began, x, y);
    }
    bool move(double x, double y, double afterMs = 1000.0 / 30.0) {
        clock_.advance(afterMs);
        return send(TouchPhase::moved, x, y);
    }
    bool up(double x, double y, double afterMs = 1000.0 / 30.0) {
        clock_.advance(afterMs);
        return send(TouchPhase::ended, x, y);
    }
    bool cancel(double x, double y) { return send(TouchPhase::cancelled, x, y); }

private:
    bool send(TouchPhase phase, double x, double y) {
        TouchEvent e;
        e.phase = phase;
        e.x = x;
        e.y = y;
        e.xStart = start_.x;
        e.yStart = start_.y;
        e.id = id_;
        return touches_.dispatch(e);
    }
    TouchDispatcher& touches_;
    ManualClock& clock_;
    int id_;
    Point start_;
};

}  // namespace platform::testing
