#pragma once
// A one-of-many choice laid out in a row: each option a ring with a caption, the chosen one with
// a dot in its ring. Touch: "began" on an option takes the touch focus, "moved" changes nothing,
// "ended" inside that option (edges included) chooses it; every touch is consumed and there is
// no pressed look. Through a focus manager "up" and "left" choose the previous option and
// "down" and "right" the next, wrapping at either end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/touch_event.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/controls/layout_widget.h"
#include "scripts/utils/fonts.h"

namespace controls {

inline constexpr const char* RADIO_OUTER_IMAGE = "images/controls/radio_buttons/outer.png";
inline constexpr const char* RADIO_INNER_IMAGE = "images/controls/radio_buttons/inner.png";
inline constexpr std::string_view OPTION_FONT = utils::Fonts::defaultFont;
inline constexpr double OPTION_FONT_SIZE = 14;
inline constexpr double OPTION_RADIUS = 7;
// Between two options.
inline constexpr double RADIO_PADDING = 5;

// Whatever the caller wants back for an option ("yes", a controller model, a number).
using RadioValue = nlohmann::ordered_json;

struct RadioOption {
    std::string caption;
    RadioValue value;
    // Chosen at start; at most one option carries it.
    bool selected = false;
};

// Receives the value of the option chosen before (nothing when none was) and of the new one.
using RadioChange = std::function<void(const std::optional<RadioValue>& oldValue, const RadioValue& newValue)>;

struct RadioButtonsParams {
    std::vector<RadioOption> options;
    RadioChange onChange;
    double optionRadius = OPTION_RADIUS;
    std::string font = std::string(OPTION_FONT);
    double fontSize = OPTION_FONT_SIZE;
    components::ColorList textColor{255, 255, 255};
    components::ColorList textHighlightColor{0, 0, 0};
    components::ColorList textShadowColor{0, 0, 0, 0};
    components::ComponentPtr parent;
    // `x` (the centre) wins over `left` (0 when unset). Right-anchoring is setRight's job.
    std::optional<double> x, left, top;
};

struct RadioOptionDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Image> bg, fg;  // the ring and the dot
    std::shared_ptr<components::Text> caption;
};

struct RadioButtonsDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::vector<RadioOptionDisplay> options;
    std::shared_ptr<components::Rectangle> highlight;
};

struct RadioButtonsCallbacks {
    RadioChange onChange;
};

class RadioButtons : public LayoutWidget, public std::enable_shared_from_this<RadioButtons> {
public:
    // AssertionError "There were no params passed to RadioButtons:new()." for none.
    static std::shared_ptr<RadioButtons> create(const RadioButtonsParams* params);
    static std::shared_ptr<RadioButtons> create(const RadioButtonsParams& params) { return create(&params); }

    RadioButtonsDisplay display;
    RadioButtonsCallbacks callbacks;

    bool isComponent() const { return true; }
    const std::vector<RadioOption>& options() const { return options_; }
    // From 1; nothing while no option is chosen.
    std::optional<std::size_t> selectedIndex() const { return selectedIndex_; }

    // The chosen option's value; nothing while none is chosen.
    std::optional<RadioValue> getValue() const { return getValueByIndex(selectedIndex_); }
    // Nothing for an index that is absent or outside the options.
    std::optional<RadioValue> getValueByIndex(std::optional<std::size_t> index) const;
    // Chooses the option (from 1) as a touch does; std::out_of_range outside the options.
    void setSelected(std::size_t index);

    // True while an option holds a touch that began on it.
    bool holdsTouch() const { return heldOption_.has_value(); }

    void focus() override;
    void unfocus() override;
    void focusListener(const FocusEvent& event) override;

private:
    RadioButtons() = default;
    void choose(std::size_t index);
    bool onOptionTouch(std::size_t index, const platform::TouchEvent& event);

    std::vector<RadioOption> options_;
    std::optional<std::size_t> selectedIndex_;
    std::optional<std::size_t> heldOption_;
};

using RadioButtonsPtr = std::shared_ptr<RadioButtons>;

}  // namespace controls
