/*
 * Finds who hears a touch and offers it to them in turn. If an object holds the focus of the touch
 * id, it alone is asked. Otherwise the display tree is walked from the root, the hit objects are
 * collected, and they are offered the touch until one claims it, with the global listeners as the
 * last resort. Collecting finishes before any listener runs, so listeners may change the tree
 * without disturbing the walk.
 */
#include "platform/input/touch_dispatcher.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

// Being hit-testable overrides both invisibility and zero alpha.
bool hidden(const DisplayObject& object) {
    return (!object.isVisible() || object.alpha() <= 0.0) && !object.isHitTestable();
}

// Appends the objects under `local` (a point in `group`'s coordinates) in the order they hear
// the touch: top first, a group after its hit children. True when anything in the group was hit.
bool collectHits(const Group& group, Point local, std::vector<DisplayObjectPtr>& out) {
    if (!group.childrenTouchableAt(local)) return false;
    bool hit = false;
    const auto& children = group.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (hidden(*child)) continue;
        const Affine toParent = child->localTransform();
        if (toParent.determinant() == 0.0) continue;  // scaled to nothing: covers no point
        const Point p = toParent.inverse().apply(local);
        // A group is hit only through its children, so an empty one never is. If group G holds A
        // with B above it and both are hit, the order is B, A, G.
        if (auto* childGroup = dynamic_cast<const Group*>(child.get())) {
            if (collectHits(*childGroup, p, out)) {
                out.push_back(child);
                hit = true;
            }
        } else if (child->hitTest(p)) {
            out.push_back(child);
            hit = true;
        }
    }
    return hit;
}

}  // namespace

TouchDispatcher::TouchDispatcher(GroupPtr root) : root_(std::move(root)) {}

bool TouchDispatcher::dispatch(TouchEvent event) {
    const int id = event.id;
    const bool last = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
    bool claimed = false;
    if (DisplayObject* focused = focus(id)) {
        // Holds the object until delivery ends, even if a listener drops the last other reference
        // to it.
        auto keepAlive = focused->shared_from_this();
        claimed = focused->dispatchTouch(event);
    } else {
        // Discards an entry whose object has died or left the display, so returning to the display
        // does not bring the focus back.
        focus_.erase(id);
        std::vector<DisplayObjectPtr> hits;
        if (root_ && !hidden(*root_) && root_->localTransform().determinant() != 0.0) {
            const Point local = root_->localTransform().inverse().apply(Point{event.x, event.y});
            if (collectHits(*root_, local, hits)) hits.push_back(root_);
        }
        for (const auto& object : hits) {
            if (!object->isOnDisplay()) continue;  // removed by an earlier listener of this touch
            if (object->dispatchTouch(event)) {
                claimed = true;
                break;
            }
        }
        if (!claimed) {
            TouchEvent global = event;
            global.target = nullptr;
            claimed = globalListeners_.offer(global);
        }
    }
    // Comes after delivery so the focused object still hears the ending; a focus set during that
    // ending is dropped as well.
    if (last) focus_.erase(id);
    return claimed;
}

// Held weakly, so focus does not prolong the object's life.
void TouchDispatcher::setFocus(DisplayObject& object, int touchId) { focus_[touchId] = object.weak_from_this(); }

void TouchDispatcher::clearFocus(int touchId) { focus_.erase(touchId); }

void TouchDispatcher::clearAllFocus() { focus_.clear(); }

DisplayObject* TouchDispatcher::focus(int touchId) const {
    auto it = focus_.find(touchId);
    if (it == focus_.end()) return nullptr;
    auto object = it->second.lock();
    return object && object->isOnDisplay() ? object.get() : nullptr;
}

bool TouchDispatcher::sendTo(DisplayObject& object, TouchEvent event) { return object.dispatchTouch(event); }

Subscription TouchDispatcher::addGlobalListener(TouchListener listener) {
    return globalListeners_.add(std::move(listener));
}

}  // namespace platform
