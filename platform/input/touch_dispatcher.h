#pragma once
// Routes touches in content coordinates through the display list. A touch is offered to the
// objects under it from the top down; a group hears it after the children it holds that lie
// under the touch, before anything beneath the group. Each object hears a touch at most once.
// A group that hides its children at the touch (Group::childrenTouchableAt) is not searched there.
// The first object whose listeners claim the touch stops it. A touch that no object claims goes
// to the global touch listeners (whole-screen gestures).
#include <map>
#include <memory>

#include "platform/core/signal.h"
#include "platform/display/display_object.h"
#include "platform/display/touch_event.h"
#include "platform/input/claiming_listeners.h"

namespace platform {

class TouchDispatcher {
public:
    explicit TouchDispatcher(GroupPtr root);

    // Delivers a touch; true when an object or a global listener claimed it. Once an object has
    // the focus of the touch id, the touch goes to that object alone. An "ended" or "cancelled"
    // touch releases its focus after delivery, since touch ids are reused.
    bool dispatch(TouchEvent event);

    // Sends later phases of the touch id only to `object` (and to no global listener).
    void setFocus(DisplayObject& object, int touchId);
    void clearFocus(int touchId);
    void clearAllFocus();
    // The object holding the focus of the touch id; nullptr when none or when it left the display.
    DisplayObject* focus(int touchId) const;

    // A synthetic touch aimed at one object: only its listeners hear it, whatever lies above it.
    static bool sendTo(DisplayObject& object, TouchEvent event);

    // Listeners for touches that no object claimed, in registration order until one claims.
    [[nodiscard]] Subscription addGlobalListener(TouchListener listener);

    const GroupPtr& root() const { return root_; }

private:
    GroupPtr root_;
    std::map<int, std::weak_ptr<DisplayObject>> focus_;
    ClaimingListeners<const TouchEvent> globalListeners_;
};

}  // namespace platform
