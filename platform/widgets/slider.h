#pragma once
// A horizontal slider picking a value from 0 to 100, drawn from five frames of an image sheet: the
// handle, the track's left end, middle and right end, and the filled part of the track left of
// the handle. Placed by its top-left corner; as wide as `width`, as high as the handle. The
// handle's centre travels from half a handle in from the left end to half a handle in from the
// right, so it never overhangs the track.
//
// Touch: a touch that begins anywhere on the slider takes the touch focus and moves the handle
// to the finger; "moved" events follow the finger, "ended" comes with the value where it let go.
// Values from the finger are whole numbers. A cancelled touch puts the handle back where it was
// when the touch began and ends with that value.
#include <functional>
#include <optional>

#include "platform/display/display_object.h"
#include "platform/display/image.h"
#include "platform/display/image_sheet.h"
#include "platform/display/shapes.h"

namespace platform {

class TouchDispatcher;

enum class SliderPhase { moved, ended };
const char* sliderPhaseName(SliderPhase phase);

struct SliderEvent {
    SliderPhase phase = SliderPhase::moved;
    double value = 0.0;
};

// Sheet frames, from 1.
struct SliderFrames {
    int handle = 1, left = 2, middle = 3, right = 4, fill = 5;
};

struct SliderOptions {
    double width = 100.0;
    ImageSheetPtr sheet;
    SliderFrames frames;
    // Drawn sizes: the handle, and the track's end slices (each end `trackEndWidth` wide).
    double handleWidth = 32.0, handleHeight = 32.0;
    double trackEndWidth = 1.0, trackHeight = 7.0;
    double value = 50.0;
    std::function<void(const SliderEvent&)> listener;
};

class Slider : public Group {
public:
    // Throws std::invalid_argument without a sheet or when narrower than its handle, and
    // std::out_of_range for a frame the sheet lacks.
    Slider(TouchDispatcher& touches, SliderOptions options);

    const char* kind() const override { return "slider"; }
    Rect localBounds() const override { return {0, 0, options_.width, height()}; }
    double width() const override { return options_.width; }
    double height() const override { return std::max(options_.handleHeight, options_.trackHeight); }

    double value() const { return value_; }
    // Clamped to 0..100; moves the handle; no event.
    void setValue(double value);
    // The value a touch at this x (the slider's own coordinates) picks.
    double valueAt(double localX) const;
    // The handle's centre in the slider's coordinates.
    double handleX() const { return handle_->x(); }

private:
    bool onTouch(const TouchEvent& event);
    void emit(SliderPhase phase);

    TouchDispatcher& touches_;
    SliderOptions options_;
    std::shared_ptr<Rectangle> hitArea_;
    std::shared_ptr<Image> left_, middle_, right_, fill_, handle_;
    double value_ = 0.0;
    std::optional<int> heldBy_;
    double valueAtBegan_ = 0.0;
};

}  // namespace platform
