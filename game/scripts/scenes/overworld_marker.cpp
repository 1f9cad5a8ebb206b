/*
 * Tells a tap from a pan by remembering, per finger id, the start point and the greatest distance
 * reached, and builds the markers that sit on the map. A marker hands each lift over it to its
 * `lifted` callback without judging it; whoever receives that event can put it to `isTap`. Both
 * touch handlers return false, so neither claims the touch. A marker's selected state has no flag
 * of its own: it is the visibility of the selected picture.
 */
#include "scripts/scenes/overworld_marker.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "scripts/components/rectangle.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/overworld_marks.h"
#include "scripts/utils/screen.h"

namespace scenes {

TouchTravel::TouchTravel(const components::ComponentPtr& parent) {
    namespace Screen = utils::Screen;
    components::RectangleParams p;
    p.width = Screen::width();
    p.height = Screen::height();
    p.left = Screen::left();
    p.top = Screen::top();
    p.color = components::ColorList{0, 0, 0, 0};
    p.touchableWhenInvisible = true;
    p.parent = parent;
    // The lambda holds the map itself rather than `this`, so it stays valid even if the listener
    // outlives this object. Entries stay after the lift, so `isTap` can still be asked then; a new
    // touch with the same id starts its entry afresh.
    p.onTouch = [fingers = fingers_](const platform::TouchEvent& event) {
        if (event.phase == platform::TouchPhase::began) {
            (*fingers)[event.id] = {event.x, event.y, 0};
        } else if (auto found = fingers->find(event.id); found != fingers->end()) {
            Finger& finger = found->second;
            finger.furthest = std::max(finger.furthest, std::hypot(event.x - finger.startX, event.y - finger.startY));
        }
        return false;
    };
    layer_ = components::Rectangle::create(p);
    parts::name(*layer_, "touchTravel");
}

TouchTravel::~TouchTravel() { destroy(); }

// The event's own position counts too. Down at (100, 100) and up at (106, 108) is exactly 10 away
// and still a tap; a finger that went 30 away and came back is not.
bool TouchTravel::isTap(const platform::TouchEvent& event) const {
    const auto found = fingers_->find(event.id);
    if (found == fingers_->end()) return false;
    const Finger& finger = found->second;
    return std::max(finger.furthest, std::hypot(event.x - finger.startX, event.y - finger.startY)) <= TAP_DISTANCE;
}

// May be called before the destructor, which calls it again: the second run finds no layer and an
// empty map.
void TouchTravel::destroy() {
    if (layer_) layer_->remove();
    layer_.reset();
    fingers_->clear();
}

std::shared_ptr<OverworldMarker> OverworldMarker::create(const components::ComponentPtr& layer, int levelIndex,
                                                         bool unlocked, double x, double y, Callbacks callbacks) {
    using namespace overworld;
    std::shared_ptr<OverworldMarker> marker(new OverworldMarker());
    marker->levelIndex_ = levelIndex;
    marker->unlocked_ = unlocked;
    marker->x_ = x;
    marker->y_ = y;
    marker->callbacks_ = std::move(callbacks);
    // The layout is placed by its corner: with a box of 30, a marker at x = 100 gets left 85, and
    // its pictures at 15 inside are centred on 100 again.
    const double box = LEVEL_LOCATION_HITBOX_SIZE;
    marker->layout_ = parts::group(layer);
    parts::name(*marker->layout_, "marker" + std::to_string(levelIndex));
    auto hitbox = parts::box(marker->layout_, box, box, 0, 0, components::ColorList{0, 0, 0, 0});
    hitbox->setTouchableWhenInvisible(true);
    marker->normal_ = parts::picture(marker->layout_, LEVEL_IMAGE, LEVEL_LOCATION_SIZE, LEVEL_LOCATION_SIZE, box / 2, box / 2);
    marker->selected_ = parts::picture(marker->layout_, LEVEL_SELECTED_IMAGE, LEVEL_LOCATION_SELECTED_SIZE,
                                       LEVEL_LOCATION_SELECTED_SIZE, box / 2, box / 2);
    marker->selected_->setVisible(false);
    marker->layout_->setLeft(x - box / 2);
    marker->layout_->setTop(y - box / 2);
    // A weak pointer, because the marker holds the layout and the layout holds this callback; a
    // shared one would keep both alive for good.
    marker->layout_->setOnTouch([weak = std::weak_ptr<OverworldMarker>(marker)](const platform::TouchEvent& event) {
        const std::shared_ptr<OverworldMarker> self = weak.lock();
        // Only the lift counts; the touch goes on to the map either way.
        if (self && event.phase == platform::TouchPhase::ended && self->callbacks_.lifted) self->callbacks_.lifted(*self, event);
        return false;
    });
    return marker;
}

void OverworldMarker::focus() {
    normal_->setVisible(false);
    selected_->setVisible(true);
    if (callbacks_.focused) callbacks_.focused(*this);
}

void OverworldMarker::unfocus() {
    normal_->setVisible(true);
    selected_->setVisible(false);
}

void OverworldMarker::focusListener(const controls::FocusEvent& event) {
    if (event.type == controls::FocusEventType::TRIGGER && callbacks_.triggered) callbacks_.triggered(*this);
}

}  // namespace scenes
