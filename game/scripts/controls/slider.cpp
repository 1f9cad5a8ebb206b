/*
 * Wraps the platform slider in a layout and keeps its own copy of the value. Widget events pass
 * through onWidgetEvent, which drops the ones that should not count yet, and focus steps are
 * worked out from the current value; both end in setValue, which clamps, stores, moves the handle
 * and reports. The stored value can lag behind the handle during a drag, and stays empty until
 * something sets it.
 */
#include "scripts/controls/slider.h"

#include <algorithm>

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/focus_outline.h"

namespace controls {

namespace {

// The handle, the track's left end, middle and right end (the ends share one region) and the
// filled part, in the sheet's 128 x 128 units.
platform::ImageSheetPtr sliderSheet() {
    platform::ImageSheetOptions o;
    // Each frame is x, y, width, height. The track pieces are one unit wide, in the last column of
    // the sheet (127 + 1 = 128).
    o.frames = {{0, 0, 126, 126}, {127, 58, 1, 28}, {127, 29, 1, 28}, {127, 58, 1, 28}, {127, 0, 1, 28}};
    o.sheetContentWidth = 128;
    o.sheetContentHeight = 128;
    return components::services::newImageSheet(SLIDER_SHEET, o);
}

}  // namespace

std::shared_ptr<Slider> Slider::create(const SliderParams* params) {
    components::require(params != nullptr, "There were no params passed to Slider:new().");
    std::shared_ptr<Slider> slider(new Slider());
    slider->display.layout = slider->layout_;
    if (params->parent) slider->layout_->setParent(params->parent);

    // The widget holds this listener and the slider holds the widget, so a strong pointer here
    // would keep both alive.
    std::weak_ptr<Slider> weak = slider;
    platform::SliderOptions options;
    options.width = params->width;
    options.sheet = sliderSheet();
    options.handleWidth = 32;
    options.handleHeight = 32;
    options.trackEndWidth = 1;
    options.trackHeight = 7;
    options.listener = [weak](const platform::SliderEvent& event) {
        if (auto self = weak.lock()) self->onWidgetEvent(event);
    };
    slider->display.widget = std::make_shared<platform::Slider>(components::services::touches(), options);
    slider->layout_->insertDisplayObject(slider->display.widget);

    // Sized from the layout, so the widget has to be in it by now.
    slider->display.highlight = focusOutline(slider->layout_->getWidth(), slider->layout_->getHeight(), slider->layout_);

    slider->callbacks.onChange = params->onChange;
    slider->continuousUpdates_ = params->continuousUpdates;
    slider->stepSize_ = params->stepSize;
    slider->layout_->setLeft(params->left.value_or(0));
    if (params->right) slider->layout_->setRight(*params->right);
    slider->layout_->setTop(params->top.value_or(0));

    if (params->value) slider->setValue(*params->value, false);
    return slider;
}

void Slider::setValue(double value, bool fireOnChange) {
    const double clamped = std::clamp(value, 0.0, 100.0);
    // Kept for the comparison below: an empty old value differs from any number, so a first value
    // of 0 is reported as well.
    const std::optional<double> old = value_;
    value_ = clamped;
    display.widget->setValue(clamped);
    if (fireOnChange && old != clamped && callbacks.onChange) callbacks.onChange(old, clamped);
}

void Slider::onWidgetEvent(const platform::SliderEvent& event) {
    // Without continuous updates only the end of a drag gets through. With them, an end at the
    // same value as the last move brings no second onChange, since setValue compares first.
    if (event.phase != platform::SliderPhase::ended && !continuousUpdates_) return;
    setValue(event.value);
}

void Slider::focus() { display.highlight->setVisible(true); }
void Slider::unfocus() { display.highlight->setVisible(false); }

void Slider::focusListener(const FocusEvent& event) {
    // Steps are clamped in setValue: with a step of 10, 95 goes up to 100, and another step up
    // changes nothing and reports nothing.
    const double from = value_.value_or(display.widget->value());
    switch (event.type) {
        case FocusEventType::UP:
        case FocusEventType::RIGHT: setValue(from + stepSize_); break;
        case FocusEventType::DOWN:
        case FocusEventType::LEFT: setValue(from - stepSize_); break;
        case FocusEventType::TRIGGER: break;
    }
}

}  // namespace controls
