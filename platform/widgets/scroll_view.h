#pragma once
// A scrolling area: content larger than the visible rectangle is dragged and flicked inside it,
// drawn only within it. The view is placed by its top-left corner; its size is the visible area.
//
// Content position: the offset of the content, (0, 0) at rest, negative once the content has
// moved up or left; it stays between the limits that keep the scrolled area (scroll size plus
// paddings, or what the content holds when that is larger) covering the view.
//
// Touch: a touch that begins on the view (its background, or content that does not claim it)
// takes the touch focus and drags the content; on release the content keeps the finger's speed
// and slows down by the friction. A child that claims touches itself (a button) takes the touch
// focus; when the finger then moves further than SCROLL_TAKEOVER_DISTANCE along a scrolling axis
// it calls takeFocusOnDrag(event) and the view carries on as if it had the touch from the start.
//
// Events: "began" when a touch takes the view, "moved" for every change the finger or a flick
// makes, "ended" when the finger lets go (a flick may go on moving after it).
//
// Motion (flicks, scrollToPosition, the scroll bar hiding) advances with the frame time that the
// stage passes to advanceAnimations, or with update(nowMs) from the owner.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"
#include "platform/display/shapes.h"
#include "platform/runtime/clock.h"
#include "platform/widgets/clip_group.h"

namespace platform {

class TouchDispatcher;

// How far a finger moves along a scrolling axis before the view takes a touch from a child.
inline constexpr double SCROLL_TAKEOVER_DISTANCE = 10.0;
// A flick below this speed (content units per second) stops at once.
inline constexpr double SCROLL_REST_SPEED = 5.0;
// Friction is the share of the speed kept per 1/60 s.
inline constexpr double SCROLL_DEFAULT_FRICTION = 0.972;
// The scroll bar hides this long after the content stops.
inline constexpr double SCROLL_BAR_HIDE_MS = 1000.0;

enum class ScrollPhase { began, moved, ended };
// The way the content moves: "up" when the finger pushes it up (towards later content).
enum class ScrollDirection { none, up, down, left, right };

const char* scrollPhaseName(ScrollPhase phase);
const char* scrollDirectionName(ScrollDirection direction);  // "" for none

struct ScrollEvent {
    ScrollPhase phase = ScrollPhase::began;
    ScrollDirection direction = ScrollDirection::none;
    // The content is held at a limit in `direction`: the finger or a flick pushes it further.
    bool limitReached = false;
    double x = 0.0, y = 0.0;  // content position
};

struct ScrollViewOptions {
    double width = 0.0, height = 0.0;
    // The size of the scrollable content; unset: the view's size (content larger than this
    // still scrolls to its own edge).
    std::optional<double> scrollWidth, scrollHeight;
    double topPadding = 0.0, bottomPadding = 0.0, leftPadding = 0.0, rightPadding = 0.0;
    // Unset: no background is drawn (touches on the empty area still scroll).
    std::optional<Color> backgroundColor = Color{1, 1, 1, 1};
    bool hideScrollBar = false;
    bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
    bool isLocked = false;
    double friction = SCROLL_DEFAULT_FRICTION;
    std::function<void(const ScrollEvent&)> listener;
    // Lets whole-file images be cut exactly at the edges of a turned view (see ClipGroup).
    DisplayResourcesPtr resources;
};

class ScrollView : public Group {
public:
    // The dispatcher gives touch focus; the clock times the finger for flicks. Both outlive the view.
    // Throws std::invalid_argument for a size that is not positive or a friction outside 0..1.
    ScrollView(TouchDispatcher& touches, const Clock& clock, ScrollViewOptions options);

    const char* kind() const override { return "scrollView"; }

    // Puts an object into the scrolled content (its coordinates start at the content's top-left
    // corner, inside the paddings).
    void insert(const DisplayObjectPtr& child) { content_->insert(child); }
    const GroupPtr& content() const { return content_; }

    // The visible area.
    double width() const override { return options_.width; }
    double height() const override { return options_.height; }
    Rect localBounds() const override { return {0, 0, options_.width, options_.height}; }

    Point contentPosition() const { return position_; }
    // Jumps there (clamped to the limits), stopping any motion; no event.
    void setContentPosition(double x, double y);
    // Moves there (clamped) over `timeMs` milliseconds, easing out; 0 jumps. An unset axis stays.
    // `onComplete` runs when it arrives, not when a touch or another scroll interrupts it.
    void scrollToPosition(std::optional<double> x, std::optional<double> y, double timeMs,
                          std::function<void()> onComplete = {});
    // The smallest content position on each axis (the largest is 0).
    Point minContentPosition() const;

    bool isLocked() const { return options_.isLocked; }
    void setLocked(bool locked);
    bool isMoving() const { return motion_ != Motion::none; }
    bool isDragging() const { return dragId_.has_value(); }

    // A child holding the touch hands it over once the finger has moved far enough along a
    // scrolling axis; true when the view took it. takeFocus hands it over unconditionally.
    bool takeFocusOnDrag(const TouchEvent& event);
    void takeFocus(const TouchEvent& event);

    // The scroll bar shows while the content moves and hides after; always shown keeps it up.
    void setScrollBarAlwaysShown(bool shown);
    bool isScrollBarShown() const { return scrollBar_->isVisible(); }

    // Advances flicks and timed scrolls to `nowMs`.
    void update(double nowMs);
    void advanceAnimations(double nowMs) override;

private:
    enum class Motion { none, flick, timed };
    struct Sample {
        double time;
        Point position;
    };

    bool onTouch(const TouchEvent& event);
    void beginDrag(const TouchEvent& event);
    void dragTo(const TouchEvent& event);
    void endDrag(const TouchEvent& event);
    // Sets the position clamped; returns the axes (x, y) that were held at a limit.
    std::pair<bool, bool> moveTo(Point wanted);
    void emit(ScrollPhase phase, ScrollDirection direction, bool limitReached);
    ScrollDirection directionOf(Point delta) const;
    Point scrollExtent() const;
    void layoutScrollBar();
    void showScrollBar();
    void motionStopped(double nowMs);

    TouchDispatcher& touches_;
    const Clock& clock_;
    ScrollViewOptions options_;
    std::shared_ptr<Rectangle> background_;
    std::shared_ptr<ClipGroup> clip_;
    GroupPtr content_;
    std::shared_ptr<Rectangle> scrollBar_;

    Point position_;
    std::optional<int> dragId_;
    Point dragStartTouch_, dragStartPosition_;
    std::vector<Sample> samples_;

    Motion motion_ = Motion::none;
    Point velocity_;  // content units per second, during a flick
    ScrollDirection flickDirection_ = ScrollDirection::none;
    Point timedFrom_, timedTo_;
    double timedStart_ = 0.0, timedDuration_ = 0.0;
    bool timedStarted_ = false;
    std::function<void()> onTimedComplete_;
    std::optional<double> lastUpdate_;

    bool barAlwaysShown_ = false;
    bool barNeeded_ = false;
    std::optional<double> barHideAt_;
};

}  // namespace platform
