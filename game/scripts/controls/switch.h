#pragma once
// A two-state toggle drawn as a check box: one image while selected, another while not, and
// optionally a third while disabled. A player's toggle (a touch released on it, or the focus
// manager's trigger) first asks the `onSelected` veto, then tells `afterSelected` the state,
// vetoed or not. setSelected and toggleSelected change the state without either.
//
// Touch: "began" takes the touch focus (no pressed look), "moved" changes nothing, "ended"
// inside the bounds (edges included) toggles; every touch is consumed, a cancelled one does
// nothing. A disabled switch keeps its state and calls `disabledOnSelected` instead.
//
// Not a component: it joins a layout through `parent` or setParent, never through insert.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/image_sheet.h"
#include "platform/display/touch_event.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/layout_widget.h"

namespace controls {

inline constexpr const char* CHECK_SELECTED_IMAGE = "images/buttons/check_down.png";
inline constexpr const char* CHECK_UNSELECTED_IMAGE = "images/buttons/check_up.png";

struct SwitchBackgrounds {
    // Files under the resource root, or frames of `sheet`; the file wins when both are given.
    std::optional<std::string> selected, unselected, disabled;
    platform::ImageSheetPtr sheet;
    std::optional<int> selectedFrame, unselectedFrame, disabledFrame;
};

struct SwitchParams {
    // Selected and unselected looks are required.
    std::optional<SwitchBackgrounds> backgrounds;
    // Of each image and of the outline.
    double width = 0, height = 0;
    bool selected = false;
    bool disabled = false;
    // The veto: returning exactly false keeps the state; returning nothing consents.
    std::function<std::optional<bool>()> onSelected;
    std::function<void(bool isSelected)> afterSelected;
    std::function<void()> disabledOnSelected;
    components::ComponentPtr parent;
    // Of each trio the first given wins; x and y are centres. Unset: left 0, top 0.
    std::optional<double> x, left, right, y, top, bottom;
};

struct SwitchDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Image> selected, unselected, disabled;  // disabled: only when given
    std::shared_ptr<components::Rectangle> highlight;
};

struct SwitchCallbacks {
    std::function<std::optional<bool>()> onSelected;
    std::function<void(bool isSelected)> afterSelected;
    std::function<void()> disabledOnSelected;
};

class Switch : public LayoutWidget, public std::enable_shared_from_this<Switch> {
public:
    // AssertionError "There were no params passed to Switch:new()." for none, and the missing
    // selected or unselected look named in its own message.
    static std::shared_ptr<Switch> create(const SwitchParams* params);
    static std::shared_ptr<Switch> create(const SwitchParams& params) { return create(&params); }

    SwitchDisplay display;
    SwitchCallbacks callbacks;

    bool isComponent() const { return false; }
    void setBottom(double bottom) { layout_->setBottom(bottom); }

    bool isSelected() const { return selected_; }
    // Ignored while disabled.
    void setSelected(bool selected);
    void toggleSelected() { setSelected(!selected_); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // True between a touch's "began" and its "ended".
    bool holdsTouch() const { return holdsTouch_; }

    void focus() override;
    void unfocus() override;
    // An enabled switch answers "trigger" with a player's toggle; everything else is ignored.
    void focusListener(const FocusEvent& event) override;

private:
    Switch() = default;
    bool onTouch(const platform::TouchEvent& event);
    void playerToggle();

    bool enabled_ = true;
    bool selected_ = false;
    bool holdsTouch_ = false;
};

using SwitchPtr = std::shared_ptr<Switch>;

}  // namespace controls
