/*
 * Moves content under a finger, by flicks and by timed scrolls, passing each new position through
 * moveTo, which clamps it, places the content and lays out the scroll bar. Touches run from
 * onTouch into beginDrag, dragTo and endDrag; a release either starts a flick or ends in
 * motionStopped, which schedules the bar's hiding. From then on update carries the motion forward,
 * one frame at a time. Dragging and motion share position_ and motion_, and a new drag cancels
 * whatever motion was running. Listeners and completion callbacks may call back into the view.
 */
#include "platform/widgets/scroll_view.h"

#include <cmath>
#include <stdexcept>

#include "platform/input/touch_dispatcher.h"
#include "platform/transition/easing.h"

namespace platform {
namespace {

// Friction is given per period of this length; update scales it to the real frame time.
constexpr double FRICTION_PERIOD_MS = 1000.0 / 60.0;
// Finger movement older than this at release does not count towards a flick.
constexpr double FLICK_WINDOW_MS = 100.0;
constexpr double SCROLL_BAR_THICKNESS = 4.0;
constexpr double SCROLL_BAR_MARGIN = 2.0;
// Keeps the bar visible over very long content: a 100-unit view of 10000 units would otherwise get
// 96 * 100 / 10000 = 0.96.
constexpr double SCROLL_BAR_MIN_LENGTH = 12.0;

}  // namespace

const char* scrollPhaseName(ScrollPhase phase) {
    switch (phase) {
        case ScrollPhase::began: return "began";
        case ScrollPhase::moved: return "moved";
        case ScrollPhase::ended: return "ended";
    }
    // Reached only by a value outside the enumerators, which would otherwise run off the end of
    // the function.
    return "ended";
}

const char* scrollDirectionName(ScrollDirection direction) {
    switch (direction) {
        case ScrollDirection::none: return "";
        case ScrollDirection::up: return "up";
        case ScrollDirection::down: return "down";
        case ScrollDirection::left: return "left";
        case ScrollDirection::right: return "right";
    }
    return "";
}

ScrollView::ScrollView(TouchDispatcher& touches, const Clock& clock, ScrollViewOptions options)
    : touches_(touches), clock_(clock), options_(std::move(options)) {
    // The negated comparisons also reject NaN, which would slip through a plain `<= 0` test.
    if (!(options_.width > 0) || !(options_.height > 0))
        throw std::invalid_argument("a scroll view needs a positive width and height");
    if (!(options_.friction >= 0 && options_.friction <= 1))
        throw std::invalid_argument("a scroll view's friction must lie between 0 and 1");
    background_ = std::make_shared<Rectangle>(options_.width, options_.height);
    background_->name = "scrollView.background";
    background_->setPosition(options_.width / 2, options_.height / 2);
    background_->setFill(options_.backgroundColor.value_or(Color{0, 0, 0, 0}));
    background_->setVisible(options_.backgroundColor.has_value());
    background_->setHitTestable(true);  // the empty area scrolls too
    // Group::insert is named explicitly because this class's own insert puts objects into
    // content_, which does not exist yet.
    Group::insert(background_);

    clip_ = std::make_shared<ClipGroup>(options_.width, options_.height);
    clip_->setResources(options_.resources);
    Group::insert(clip_);
    content_ = std::make_shared<Group>();
    content_->name = "scrollView.content";
    clip_->insert(content_);

    scrollBar_ = std::make_shared<Rectangle>(SCROLL_BAR_THICKNESS, SCROLL_BAR_THICKNESS, SCROLL_BAR_THICKNESS / 2);
    scrollBar_->name = "scrollView.scrollBar";
    scrollBar_->setFill(Color{0, 0, 0, 0.45});
    scrollBar_->setVisible(false);
    Group::insert(scrollBar_);

    // Must follow the creation of content_ and scrollBar_: it applies the paddings to the content
    // and makes the first bar layout.
    moveTo({0, 0});
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

// Only the right and bottom edges of the content count, so objects left of or above its origin add
// nothing. With a scrollHeight of 1000, content reaching 900 and paddings of 10 and 20, the height
// is 10 + 1000 + 20 = 1030.
Point ScrollView::scrollExtent() const {
    const Rect held = content_->localBounds();
    const double heldWidth = held.empty() ? 0.0 : std::max(0.0, held.xMax);
    const double heldHeight = held.empty() ? 0.0 : std::max(0.0, held.yMax);
    return {options_.leftPadding + std::max(options_.scrollWidth.value_or(0.0), heldWidth) + options_.rightPadding,
            options_.topPadding + std::max(options_.scrollHeight.value_or(0.0), heldHeight) + options_.bottomPadding};
}

// A view 400 high over an extent of 1030 gives -630; content that fits gives 0, which pins the
// axis. The result is never above 0, as std::clamp in moveTo requires of its lower bound.
Point ScrollView::minContentPosition() const {
    const Point extent = scrollExtent();
    return {options_.horizontalScrollDisabled ? 0.0 : std::min(0.0, options_.width - extent.x),
            options_.verticalScrollDisabled ? 0.0 : std::min(0.0, options_.height - extent.y)};
}

// position_ leaves the paddings out, while content_ is placed with them added. An axis counts as
// held when clamping changed it: at the top, a wanted y of 15 becomes 0 and returns true for y.
std::pair<bool, bool> ScrollView::moveTo(Point wanted) {
    const Point lo = minContentPosition();
    const Point p{std::clamp(wanted.x, lo.x, 0.0), std::clamp(wanted.y, lo.y, 0.0)};
    position_ = p;
    content_->setPosition(p.x + options_.leftPadding, p.y + options_.topPadding);
    layoutScrollBar();
    return {p.x != wanted.x, p.y != wanted.y};
}

// One bar serves the view: vertical unless that axis is disabled, then horizontal. A 400-unit view
// over 1000 has a track of 396 and a bar of 158.4; at position -300 travel is 0.5 and the bar's
// centre lies at 2 + 79.2 + 118.8 = 200. Apart from hiding an unneeded bar, visibility is left to
// showScrollBar unless the bar is always shown.
void ScrollView::layoutScrollBar() {
    const Point extent = scrollExtent();
    const bool vertical = !options_.verticalScrollDisabled;
    const double view = vertical ? options_.height : options_.width;
    const double total = vertical ? extent.y : extent.x;
    barNeeded_ = !options_.hideScrollBar && total > view;
    if (!barNeeded_) {
        scrollBar_->setVisible(false);
        return;
    }
    const double track = view - 2 * SCROLL_BAR_MARGIN;
    const double length = std::max(SCROLL_BAR_MIN_LENGTH, track * view / total);
    // The early return above guarantees total > view, so the divisor is positive.
    const double travel = (vertical ? -position_.y : -position_.x) / (total - view);
    const double along = SCROLL_BAR_MARGIN + length / 2 + std::clamp(travel, 0.0, 1.0) * (track - length);
    const double across = (vertical ? options_.width : options_.height) - SCROLL_BAR_MARGIN - SCROLL_BAR_THICKNESS / 2;
    scrollBar_->setWidth(vertical ? SCROLL_BAR_THICKNESS : length);
    scrollBar_->setHeight(vertical ? length : SCROLL_BAR_THICKNESS);
    if (vertical)
        scrollBar_->setPosition(across, along);
    else
        scrollBar_->setPosition(along, across);
    if (barAlwaysShown_) scrollBar_->setVisible(true);
}

// Cancels a pending hide as well, so the bar stays up until motionStopped sets a new time.
// barNeeded_ dates from the last layoutScrollBar.
void ScrollView::showScrollBar() {
    barHideAt_.reset();
    scrollBar_->setVisible(barNeeded_);
}

void ScrollView::setContentPosition(double x, double y) {
    motion_ = Motion::none;
    onTimedComplete_ = nullptr;
    moveTo({x, y});
}

// The target is clamped against the limits at the time of the call, and moveTo clamps again on
// each frame. Storing the new callback drops that of a scroll still under way, so an interrupted
// one is not reported as complete.
void ScrollView::scrollToPosition(std::optional<double> x, std::optional<double> y, double timeMs,
                                  std::function<void()> onComplete) {
    const Point lo = minContentPosition();
    const Point target{std::clamp(x.value_or(position_.x), lo.x, 0.0), std::clamp(y.value_or(position_.y), lo.y, 0.0)};
    if (timeMs <= 0) {
        setContentPosition(target.x, target.y);
        if (onComplete) onComplete();
        return;
    }
    motion_ = Motion::timed;
    timedFrom_ = position_;
    timedTo_ = target;
    timedDuration_ = timeMs;
    // No frame time is known here, so the first update that follows supplies the start.
    timedStarted_ = false;
    onTimedComplete_ = std::move(onComplete);
}

void ScrollView::setLocked(bool locked) {
    options_.isLocked = locked;
    if (locked && dragId_) {
        // Giving up the focus and dragId_ together makes onTouch disregard the rest of that touch,
        // even if the view is unlocked before the finger lifts.
        touches_.clearFocus(*dragId_);
        dragId_.reset();
    }
}

void ScrollView::setScrollBarAlwaysShown(bool shown) {
    barAlwaysShown_ = shown;
    barHideAt_.reset();
    // Hidden first because layoutScrollBar shows the bar again only when it is needed and always
    // shown.
    scrollBar_->setVisible(false);
    layoutScrollBar();
}

// Disabled axes are ignored and a tie goes to the vertical: (-3, 3) gives down.
ScrollDirection ScrollView::directionOf(Point delta) const {
    const double dx = options_.horizontalScrollDisabled ? 0.0 : delta.x;
    const double dy = options_.verticalScrollDisabled ? 0.0 : delta.y;
    if (dx == 0 && dy == 0) return ScrollDirection::none;
    if (std::abs(dy) >= std::abs(dx)) return dy < 0 ? ScrollDirection::up : ScrollDirection::down;
    return dx < 0 ? ScrollDirection::left : ScrollDirection::right;
}

void ScrollView::emit(ScrollPhase phase, ScrollDirection direction, bool limitReached) {
    if (!options_.listener) return;
    auto listener = options_.listener;  // a copy: the listener may replace it or remove the view
    listener(ScrollEvent{phase, direction, limitReached, position_.x, position_.y});
}

// Claims the touch even when locked or when a second finger arrives, but only the finger in
// dragId_ moves the content. An empty dragId_ equals no id, so stray moves and releases fall
// through.
bool ScrollView::onTouch(const TouchEvent& event) {
    if (options_.isLocked) return true;
    switch (event.phase) {
        case TouchPhase::began:
            if (!dragId_) beginDrag(event);
            break;
        case TouchPhase::moved:
            if (dragId_ == event.id) dragTo(event);
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (dragId_ == event.id) endDrag(event);
            break;
    }
    return true;
}

void ScrollView::beginDrag(const TouchEvent& event) {
    touches_.setFocus(*this, event.id);
    dragId_ = event.id;
    dragStartTouch_ = {event.xStart, event.yStart};
    dragStartPosition_ = position_;
    // A touch catches a running flick or timed scroll where it stands, and the latter's callback
    // is dropped.
    motion_ = Motion::none;
    onTimedComplete_ = nullptr;
    samples_.assign(1, Sample{clock_.milliseconds(), {event.xStart, event.yStart}});
    barHideAt_.reset();
    showScrollBar();
    emit(ScrollPhase::began, ScrollDirection::none, false);
}

void ScrollView::dragTo(const TouchEvent& event) {
    // Measured from the start of the drag rather than the last event, so after overshooting a
    // limit the content stays put until the finger has come back by the excess.
    const Point wanted{options_.horizontalScrollDisabled ? position_.x : dragStartPosition_.x + event.x - dragStartTouch_.x,
                       options_.verticalScrollDisabled ? position_.y : dragStartPosition_.y + event.y - dragStartTouch_.y};
    const Point before = position_;
    const auto [heldX, heldY] = moveTo(wanted);
    const double now = clock_.milliseconds();
    samples_.push_back(Sample{now, {event.x, event.y}});
    std::erase_if(samples_, [now](const Sample& s) { return s.time < now - FLICK_WINDOW_MS; });
    // Uses the wanted position, not the clamped one: pushing against a limit leaves position_
    // unchanged but must still report a direction with limitReached.
    const ScrollDirection direction = directionOf({wanted.x - before.x, wanted.y - before.y});
    const bool vertical = direction == ScrollDirection::up || direction == ScrollDirection::down;
    showScrollBar();
    emit(ScrollPhase::moved, direction, vertical ? heldY : heldX);
}

void ScrollView::endDrag(const TouchEvent& event) {
    const double now = clock_.milliseconds();
    touches_.clearFocus(event.id);
    dragId_.reset();
    velocity_ = {0, 0};
    if (event.phase == TouchPhase::ended) {
        // The release itself is a sample, so samples_ cannot be empty at front() below. A finger
        // that rested longer than the window leaves only this one; span is then 0 and no flick
        // starts. Moving 30 units in 60 ms gives 500 units per second.
        samples_.push_back(Sample{now, {event.x, event.y}});
        std::erase_if(samples_, [now](const Sample& s) { return s.time < now - FLICK_WINDOW_MS; });
        const Sample& first = samples_.front();
        const double span = now - first.time;
        if (span > 0) {
            velocity_ = {options_.horizontalScrollDisabled ? 0.0 : (event.x - first.position.x) * 1000.0 / span,
                         options_.verticalScrollDisabled ? 0.0 : (event.y - first.position.y) * 1000.0 / span};
        }
    }
    samples_.clear();
    if (std::hypot(velocity_.x, velocity_.y) >= SCROLL_REST_SPEED) {
        motion_ = Motion::flick;
        lastUpdate_.reset();  // the flick starts from the next frame's time
    } else {
        motionStopped(now);
    }
    // motionStopped has zeroed velocity_, so a direction is named only when a flick follows.
    emit(ScrollPhase::ended, directionOf(velocity_), false);
}

// Replays the touch from its start: beginDrag anchors at the starting point, then dragTo moves the
// content by the whole distance covered so far.
void ScrollView::takeFocus(const TouchEvent& event) {
    if (options_.isLocked || dragId_) return;
    TouchEvent began = event;
    began.x = event.xStart;
    began.y = event.yStart;
    beginDrag(began);
    if (event.phase == TouchPhase::moved) dragTo(event);
}

bool ScrollView::takeFocusOnDrag(const TouchEvent& event) {
    // Refusing while locked or already dragging leaves the touch with the child that holds it.
    if (event.phase != TouchPhase::moved || options_.isLocked || dragId_) return false;
    const bool alongX = !options_.horizontalScrollDisabled && std::abs(event.x - event.xStart) > SCROLL_TAKEOVER_DISTANCE;
    const bool alongY = !options_.verticalScrollDisabled && std::abs(event.y - event.yStart) > SCROLL_TAKEOVER_DISTANCE;
    if (!alongX && !alongY) return false;
    takeFocus(event);
    return true;
}

void ScrollView::motionStopped(double nowMs) {
    motion_ = Motion::none;
    velocity_ = {0, 0};
    // endDrag passes the time of clock_ and update the frame time, so both must count from the
    // same origin.
    if (!barAlwaysShown_) barHideAt_ = nowMs + SCROLL_BAR_HIDE_MS;
}

void ScrollView::update(double nowMs) {
    const double dt = lastUpdate_ ? std::max(0.0, nowMs - *lastUpdate_) : 0.0;
    lastUpdate_ = nowMs;
    if (motion_ == Motion::flick && dt > 0) {
        // Makes the slowdown independent of frame rate: at friction 0.972, a 33.3 ms frame keeps
        // 0.972 squared, about 0.945, the same as two frames of 16.7 ms.
        const double keep = std::pow(options_.friction, dt / FRICTION_PERIOD_MS);
        velocity_ = {velocity_.x * keep, velocity_.y * keep};
        const Point wanted{position_.x + velocity_.x * dt / 1000.0, position_.y + velocity_.y * dt / 1000.0};
        const Point before = position_;
        const auto [heldX, heldY] = moveTo(wanted);
        if (heldX) velocity_.x = 0;
        if (heldY) velocity_.y = 0;
        const ScrollDirection direction = directionOf({wanted.x - before.x, wanted.y - before.y});
        const bool vertical = direction == ScrollDirection::up || direction == ScrollDirection::down;
        emit(ScrollPhase::moved, direction, vertical ? heldY : heldX);
        // motion_ is tested again because the listener may have stopped the flick or begun another
        // motion. A flick held at its limit has lost that axis's speed and can end in this same
        // frame.
        if (motion_ == Motion::flick && std::hypot(velocity_.x, velocity_.y) < SCROLL_REST_SPEED) motionStopped(nowMs);
    } else if (motion_ == Motion::timed) {
        if (!timedStarted_) {
            timedStarted_ = true;
            timedStart_ = nowMs;
        }
        const double t = std::min(nowMs - timedStart_, timedDuration_);
        moveTo({easing::outQuad(t, timedDuration_, timedFrom_.x, timedTo_.x - timedFrom_.x),
                easing::outQuad(t, timedDuration_, timedFrom_.y, timedTo_.y - timedFrom_.y)});
        showScrollBar();
        if (t >= timedDuration_) {
            // Lands exactly on the target, free of rounding in the easing.
            moveTo(timedTo_);
            motionStopped(nowMs);
            // The callback is taken out and the motion ended first, so that it can start another
            // scroll without having it wiped.
            if (auto done = std::exchange(onTimedComplete_, nullptr)) done();
        }
    }
    if (barHideAt_ && nowMs >= *barHideAt_ && !dragId_) {
        barHideAt_.reset();
        if (!barAlwaysShown_) scrollBar_->setVisible(false);
    }
}

void ScrollView::advanceAnimations(double nowMs) {
    update(nowMs);
    Group::advanceAnimations(nowMs);
}

}  // namespace platform
