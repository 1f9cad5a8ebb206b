/*
 * Turns touches into a value from 0 to 100 and draws it with a handle and a filled stretch of
 * track. onTouch converts the finger's position through valueAt, passes the result to setValue,
 * which places both images, and then emits an event. heldBy_ ties the slider to one finger from
 * touch to release.
 */
#include "platform/widgets/slider.h"

#include <cmath>
#include <stdexcept>

#include "platform/input/touch_dispatcher.h"

namespace platform {

const char* sliderPhaseName(SliderPhase phase) { return phase == SliderPhase::moved ? "moved" : "ended"; }

Slider::Slider(TouchDispatcher& touches, SliderOptions options) : touches_(touches), options_(std::move(options)) {
    if (!options_.sheet) throw std::invalid_argument("a slider needs an image sheet");
    if (!(options_.width >= options_.handleWidth) || !(options_.handleWidth > 0))
        throw std::invalid_argument("a slider must be at least as wide as its handle");
    const SliderOptions& o = options_;
    const double h = height(), mid = h / 2, end = o.trackEndWidth;
    // Centres each image vertically on the slider; cx is its horizontal centre.
    auto piece = [&](int frame, double w, double ph, double cx, const char* name) {
        auto image = std::make_shared<Image>(o.sheet, frame, w, ph);
        image->name = name;
        image->setPosition(cx, mid);
        insert(image);
        return image;
    };
    hitArea_ = std::make_shared<Rectangle>(o.width, h);
    hitArea_->name = "slider.hitArea";
    hitArea_->setPosition(o.width / 2, mid);
    hitArea_->setVisible(false);
    hitArea_->setHitTestable(true);  // the whole slider answers, not just the thin track
    insert(hitArea_);
    left_ = piece(o.frames.left, end, o.trackHeight, end / 2, "slider.left");
    middle_ = piece(o.frames.middle, std::max(0.0, o.width - 2 * end), o.trackHeight, o.width / 2, "slider.middle");
    right_ = piece(o.frames.right, end, o.trackHeight, o.width - end / 2, "slider.right");
    fill_ = piece(o.frames.fill, 0, o.trackHeight, end, "slider.fill");
    handle_ = piece(o.frames.handle, o.handleWidth, o.handleHeight, o.handleWidth / 2, "slider.handle");
    // Comes after the pieces are made, since it moves handle_ and fill_.
    setValue(o.value);
    addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

// NaN becomes 0 first because std::clamp would let it through. At width 100, handle 32 and value
// 50, the handle sits at 16 + 0.5 * 68 = 50; with an end slice of 1 the fill is 49 wide, centred
// at 25.5.
void Slider::setValue(double value) {
    value_ = std::clamp(std::isnan(value) ? 0.0 : value, 0.0, 100.0);
    const double travel = options_.width - options_.handleWidth;
    const double x = options_.handleWidth / 2 + value_ / 100.0 * travel;
    handle_->setX(x);
    // The fill runs from the inside of the left end to the handle's centre.
    const double fillWidth = std::max(0.0, x - options_.trackEndWidth);
    fill_->setWidth(fillWidth);
    fill_->setX(options_.trackEndWidth + fillWidth / 2);
}

// Inverse of the placement in setValue, rounded: for the same sizes, x = 30 gives 14 / 68 * 100 =
// 20.6, so 21. A handle as wide as the slider has no travel to divide by, so each half picks an
// extreme.
double Slider::valueAt(double localX) const {
    const double travel = options_.width - options_.handleWidth;
    if (travel <= 0) return localX < options_.width / 2 ? 0.0 : 100.0;
    return std::clamp(std::round((localX - options_.handleWidth / 2) / travel * 100.0), 0.0, 100.0);
}

void Slider::emit(SliderPhase phase) {
    if (!options_.listener) return;
    auto listener = options_.listener;  // a copy: the listener may remove the slider
    listener(SliderEvent{phase, value_});
}

bool Slider::onTouch(const TouchEvent& event) {
    const auto follow = [&] { setValue(valueAt(contentToLocal({event.x, event.y}).x)); };
    switch (event.phase) {
        case TouchPhase::began:
            if (heldBy_) return true;
            heldBy_ = event.id;
            // Saved before follow() changes the value, so a cancelled touch can restore it.
            valueAtBegan_ = value_;
            touches_.setFocus(*this, event.id);
            follow();
            emit(SliderPhase::moved);
            break;
        case TouchPhase::moved:
            if (heldBy_ != event.id) return true;
            follow();
            emit(SliderPhase::moved);
            break;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            if (heldBy_ != event.id) return true;
            // The finger is released before the event goes out, and no member is used after emit,
            // because the listener may remove the slider.
            heldBy_.reset();
            touches_.clearFocus(event.id);
            if (event.phase == TouchPhase::ended)
                follow();
            else
                setValue(valueAtBegan_);
            emit(SliderPhase::ended);
            break;
    }
    return true;
}

}  // namespace platform
