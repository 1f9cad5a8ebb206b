/*
 * Draws a spoked wheel over the window and turns it from the runtime's frame events. show() builds
 * the whole group and subscribes to frames, and hide() undoes both, so nothing is kept between
 * showings. A non-null group_ is what marks the indicator as shown.
 */
#include "platform/dialogs/activity_indicator.h"

#include <cmath>

#include "platform/dialogs/top_layer.h"
#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/touch_blocker.h"

namespace platform {

namespace {

constexpr double BOX = 64.0;
constexpr double INNER = 9.0, OUTER = 21.0;

}  // namespace

ActivityIndicator::ActivityIndicator(Runtime& runtime) : runtime_(runtime) {}

ActivityIndicator::~ActivityIndicator() { hide(); }

void ActivityIndicator::show() {
    if (group_) return;
    const Rect area = visibleArea(runtime_.viewport());
    const double cx = (area.xMin + area.xMax) / 2, cy = (area.yMin + area.yMax) / 2;
    group_ = runtime_.stage().top()->make<Group>();
    group_->name = "activityIndicator";
    blocker_ = group_->make<TouchBlocker>(cx, cy, area.width(), area.height());
    auto box = group_->make<Rectangle>(BOX, BOX, 10.0);
    box->setFill(Color{0, 0, 0, 0.6});
    box->setPosition(cx, cy);
    wheel_ = group_->make<Group>();
    wheel_->setPosition(cx, cy);
    // Spoke i points i steps clockwise from north and fades behind the leading spoke (i = 0).
    for (int i = 0; i < SPOKES; ++i) {
        // Y grows downwards, hence the minus: i = 0 gives (0, -1), north, and i = 3 gives (1, 0),
        // east.
        const double angle = 2 * M_PI * i / SPOKES;
        const double sx = std::sin(angle), sy = -std::cos(angle);
        auto spoke = wheel_->make<Line>(std::vector<Point>{{sx * INNER, sy * INNER}, {sx * OUTER, sy * OUTER}});
        // Spoke 11 has age 1 and alpha 0.93, spoke 1 has age 11 and alpha 0.27, so the tail trails
        // a clockwise turn.
        const int age = (SPOKES - i) % SPOKES;
        spoke->setStrokeColor(Color{1, 1, 1, 1.0 - 0.8 * age / SPOKES});
        spoke->setStrokeWidth(4.0);
    }
    shownAt_.reset();
    frames_ = runtime_.onFrame([this](const FrameEvent& e) { frame(e); });
}

void ActivityIndicator::hide() {
    if (!group_) return;
    // frame() dereferences wheel_, so the subscription goes before the wheel does.
    frames_.reset();
    group_->removeSelf();
    group_.reset();
    wheel_.reset();
    blocker_.reset();
}

void ActivityIndicator::frame(const FrameEvent& event) {
    if (!shownAt_) shownAt_ = event.time;
    // Whole steps make the wheel jump from spoke to spoke: 250 ms gives 3 steps, 90 degrees.
    const double steps = std::floor((event.time - *shownAt_) / SPOKE_MS);
    wheel_->setRotation(std::fmod(steps, SPOKES) * 360.0 / SPOKES);
}

}  // namespace platform
