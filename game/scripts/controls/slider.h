#pragma once
// A setting from 0 to 100 on the platform's slider widget. The handle follows the finger; the
// value changes when the handle is let go, or with every movement when `continuousUpdates` is
// on. Through a focus manager, "up" and "right" raise it by `stepSize`, "down" and "left" lower
// it (the reverse of the radio buttons' and rating's pairing, where "up" goes back).
//
// Not a component: it joins a layout through `parent` or setParent, never through insert.
#include <functional>
#include <memory>
#include <optional>

#include "platform/widgets/slider.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/layout_widget.h"

namespace controls {

inline constexpr const char* SLIDER_SHEET = "images/controls/slider/slider.png";

// Receives the value before (nothing while the slider had none) and after the change.
using SliderChange = std::function<void(std::optional<double> oldValue, double newValue)>;

struct SliderParams {
    double width = 100;
    // The starting value, set without onChange; unset: no value until the first change.
    std::optional<double> value;
    double stepSize = 10;
    bool continuousUpdates = false;
    SliderChange onChange;
    components::ComponentPtr parent;
    // `right`, when given, wins over `left` (0 when unset).
    std::optional<double> left, right, top;
};

struct SliderDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<platform::Slider> widget;
    std::shared_ptr<components::Rectangle> highlight;
};

struct SliderCallbacks {
    SliderChange onChange;
};

class Slider : public LayoutWidget, public std::enable_shared_from_this<Slider> {
public:
    // AssertionError "There were no params passed to Slider:new()." for none.
    static std::shared_ptr<Slider> create(const SliderParams* params);
    static std::shared_ptr<Slider> create(const SliderParams& params) { return create(&params); }

    SliderDisplay display;
    SliderCallbacks callbacks;

    bool isComponent() const { return false; }
    bool continuousUpdates() const { return continuousUpdates_; }
    double stepSize() const { return stepSize_; }

    std::optional<double> getValue() const { return value_; }
    // Clamped to 0..100; moves the handle. onChange runs, after the value is stored, when asked
    // for and the value changed.
    void setValue(double value, bool fireOnChange = true);

    void focus() override;
    void unfocus() override;
    // Without a value yet, a step starts from where the handle stands.
    void focusListener(const FocusEvent& event) override;

private:
    Slider() = default;
    void onWidgetEvent(const platform::SliderEvent& event);

    bool continuousUpdates_ = false;
    double stepSize_ = 10;
    std::optional<double> value_;
};

using SliderPtr = std::shared_ptr<Slider>;

}  // namespace controls
