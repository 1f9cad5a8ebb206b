/*
 * Turns touches anywhere on the screen, and keypad keys on the simulator, into drag distances and
 * zoom ratios for two callbacks. A transparent rectangle passes each touch to handleTouch, which
 * keeps a record per finger and sends a finger's first contact to beganStep and its later moves to
 * moveStep. moveStep reports one-finger drags directly; with more fingers it compares their
 * directions and lets pinchStep or dragStep decide whether to report. All progress lives in
 * touchState_, which is replaced whole when a gesture ends.
 */
#include "scripts/controls/camerainput.h"

#include <cmath>

#include "scripts/components/rectangle.h"
#include "scripts/controls/key_events.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"

namespace controls {

namespace {

// A kind counts this many qualifying moves after taking its reference before it reports.
constexpr int WARM_UP_MOVES = 5;
// Passed as the same kind of ratio a pinch reports: above 1 for fingers moving apart, below 1 for
// fingers closing.
constexpr double KEY_ZOOM_IN = 1.1;
constexpr double KEY_ZOOM_OUT = 0.9;
constexpr double KEY_DRAG = 25;

// Standing still keeps the earlier direction: moves of 3, 0 and -2 give 1, 1 and -1. Zero thus
// means the finger has not yet moved on that axis.
int directionOf(double distance, int previous) {
    if (distance < 0) return -1;
    if (distance > 0) return 1;
    return previous;
}

TouchRecord recordOf(const platform::TouchEvent& event) { return {.x = event.x, .y = event.y}; }

}  // namespace

CameraInput::CameraInput(CameraInputParams& params) {
    // moveStep dereferences dragFingers without a check, so the default must be in place before
    // the copy is taken.
    if (!params.dragFingers) params.dragFingers = 1;
    params_ = params;
    // With nobody to report to, neither the rectangle nor the key listener is made; destroy copes
    // with both being absent.
    if (!params_.dragCallback && !params_.pinchCallback) return;

    namespace Screen = utils::Screen;
    components::RectangleParams area;
    area.parent = params_.parent;
    area.left = Screen::left();
    area.top = Screen::top();
    area.width = Screen::width();
    area.height = Screen::height();
    area.color = components::ColorList{0, 0, 0, 0};
    area.touchableWhenInvisible = true;
    // Captures a bare this, so the rectangle must not outlive the object; the destructor removes
    // it through destroy.
    area.onTouch = [this](const platform::TouchEvent& event) { return handleTouch(event); };
    capturer_ = components::Rectangle::create(area);
    capturer_->display.primaryObject->name = "cameraInput";

    if (utils::Platform::flags().IS_SIMULATOR)
        keyListener_ = KeyEvents::events().addKeyListener([this](platform::KeyEvent& e) { return handleKey(e); });
}

CameraInput::~CameraInput() { destroy(); }

void CameraInput::destroy() {
    keyListener_.reset();
    if (capturer_) capturer_->remove();
    capturer_.reset();
}

// Whichever finger is named, the whole gesture is dropped, and moves are ignored until the next
// "began".
void CameraInput::manualTouchEnd(const platform::TouchEvent&) { touchState_ = {}; }

bool CameraInput::handleKey(const platform::KeyEvent& event) const {
    const std::string& key = event.keyName;
    const auto& drag = params_.dragCallback;
    const auto& pinch = params_.pinchCallback;
    std::function<void()> action;
    if (key == "numPad+" && pinch) action = [&] { pinch(KEY_ZOOM_IN, {}); };
    else if (key == "numPad-" && pinch) action = [&] { pinch(KEY_ZOOM_OUT, {}); };
    else if (key == "numPad8" && drag) action = [&] { drag({0, KEY_DRAG}); };
    else if (key == "numPad2" && drag) action = [&] { drag({0, -KEY_DRAG}); };
    else if (key == "numPad6" && drag) action = [&] { drag({-KEY_DRAG, 0}); };
    else if (key == "numPad4" && drag) action = [&] { drag({KEY_DRAG, 0}); };
    // A key whose callback is missing is left unhandled. A matched key is claimed on press and on
    // release, but acts only on release.
    if (!action) return false;
    if (event.phase == platform::KeyPhase::up) action();
    return true;
}

bool CameraInput::handleTouch(const platform::TouchEvent& event) {
    TouchState& s = touchState_;
    // Read before the record is added: a finger first seen in mid-move has no earlier position to
    // measure from, so it goes to beganStep instead of moveStep.
    const bool wasRecorded = s.previousTouches.contains(event.id);
    if (!wasRecorded) {
        s.previousTouches[event.id] = recordOf(event);
        ++s.numPreviousTouches;
    }
    if (event.phase == platform::TouchPhase::began) {
        beganStep(event);
    } else if (s.isFocus) {
        if (event.phase == platform::TouchPhase::moved) {
            if (wasRecorded)
                moveStep(event);
            else
                beganStep(event);
        } else {
            touchState_ = {};  // any finger lifted or cancelled ends the whole gesture
        }
    }
    // Leaves the touch unconsumed, even when it was used here.
    return false;
}

void CameraInput::beganStep(const platform::TouchEvent& event) {
    TouchState& s = touchState_;
    // The finger that joined last; moveStep lets only this one report a two-finger drag.
    s.currentId = event.id;
    s.startX = s.currentX = event.x;
    s.startY = s.currentY = event.y;
    s.dragCount = s.pinchCount = 0;
    if (!s.isFocus) {
        s.isFocus = true;
        // Drops records left from before this gesture, such as a finger still down after a reset.
        // That also drops the record handleTouch just made, so it is added again below.
        s.previousTouches.clear();
        s.numPreviousTouches = 0;
    }
    if (!s.previousTouches.contains(event.id)) {
        s.previousTouches[event.id] = recordOf(event);
        ++s.numPreviousTouches;
    }
}

void CameraInput::moveStep(const platform::TouchEvent& event) {
    TouchState& s = touchState_;
    TouchRecord& record = s.previousTouches[event.id];
    const double dx = event.x - record.x, dy = event.y - record.y;
    // The new record is built in full before it is assigned, so directionOf still reads the old
    // directions.
    record = {.x = event.x,
              .y = event.y,
              .dx = dx,
              .dy = dy,
              .xDirection = directionOf(dx, record.xDirection),
              .yDirection = directionOf(dy, record.yDirection)};

    if (s.numPreviousTouches == 1) {
        if (*params_.dragFingers == 1 && params_.dragCallback) params_.dragCallback({dx, dy});
        return;
    }
    if (s.numPreviousTouches < 2) return;

    // Axis by axis against every other finger, leaving out axes where either has no direction.
    bool anyAgree = false, anyDiffer = false;
    for (const auto& [id, other] : s.previousTouches) {
        if (id == event.id) continue;
        for (const auto& [mine, theirs] : {std::pair{record.xDirection, other.xDirection},
                                          std::pair{record.yDirection, other.yDirection}}) {
            if (mine == 0 || theirs == 0) continue;
            (mine == theirs ? anyAgree : anyDiffer) = true;
        }
    }
    // Both are true when no axis could be compared and both false when one axis agrees and another
    // differs; the tests below then report nothing. Moves of (+,+) and (-,-) make a pinch, (+,+)
    // and (+,+) a drag.
    const bool allSame = !anyDiffer, allDifferent = !anyAgree;

    if (params_.pinchCallback && allDifferent && !allSame) {
        if (const std::optional<double> ratio = pinchStep(event)) params_.pinchCallback(*ratio, {});
    }
    // Both fingers send moves, so listening to one keeps the same shift from being counted twice.
    if (*params_.dragFingers == 2 && params_.dragCallback && allSame && !allDifferent && event.id == s.currentId) {
        if (const std::optional<DragDistance> distance = dragStep(event)) params_.dragCallback(*distance);
    }
}

double CameraInput::distanceToAnotherFinger(const platform::TouchEvent& event) const {
    // With three or more fingers: the one with the lowest id among the others.
    for (const auto& [id, other] : touchState_.previousTouches)
        if (id != event.id) return utils::Geometry::distance(event.x, event.y, other.x, other.y);
    return 0;
}

// In a fresh gesture the first call only notes the kind, the second takes the reference distance,
// the third to seventh raise the count to 6, and the eighth gives the first ratio.
std::optional<double> CameraInput::pinchStep(const platform::TouchEvent& event) {
    TouchState& s = touchState_;
    const bool continuing = s.lastEventType == GestureKind::pinch;
    std::optional<double> ratio;
    if (continuing && s.pinchCount == 0) {
        // Reached only on a second pinch call in a row, so a single stray one does not restart a
        // drag's warm-up.
        s.dragCount = 0;
        const double distance = distanceToAnotherFinger(event);
        if (distance > 0) s.startDistance = s.currentDistance = distance;
    } else if (s.pinchCount > WARM_UP_MOVES) {
        s.currentDistance = distanceToAnotherFinger(event);
        if (s.startDistance > 0) {
            ratio = s.currentDistance / s.startDistance;
            // Each ratio is relative to the last report: distances of 100, 110 and 121 give 1.1
            // twice, so the receiver multiplies them up.
            s.startDistance = s.currentDistance;
        }
    }
    if (continuing) ++s.pinchCount;
    s.lastEventType = GestureKind::pinch;
    return ratio;
}

// Counts its calls as pinchStep does. The reference stays put during the warm-up, so no movement
// is lost: taken at x = 100 and first reported at 112, it yields 12.
std::optional<DragDistance> CameraInput::dragStep(const platform::TouchEvent& event) {
    TouchState& s = touchState_;
    const bool continuing = s.lastEventType == GestureKind::drag;
    std::optional<DragDistance> distance;
    if (continuing && s.dragCount == 0) {
        s.pinchCount = 0;
        s.startX = event.x;
        s.startY = event.y;
    } else if (s.dragCount > WARM_UP_MOVES) {
        s.currentX = event.x;
        s.currentY = event.y;
        distance = DragDistance{s.currentX - s.startX, s.currentY - s.startY};
        s.startX = s.currentX;
        s.startY = s.currentY;
    }
    if (continuing) ++s.dragCount;
    s.lastEventType = GestureKind::drag;
    return distance;
}

}  // namespace controls
