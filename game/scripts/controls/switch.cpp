/*
 * Builds a check box out of stacked images on one layout and shows the one that matches the
 * enabled and selected flags. Released touches and the focus trigger meet in playerToggle, which
 * runs the callbacks around the state change, while setSelected and setEnabled switch the images
 * directly. The touch handler sits on the layout and reaches the switch through a weak pointer, so
 * it does not keep the switch alive.
 */
#include "scripts/controls/switch.h"

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/focus_outline.h"

namespace controls {

namespace {

// One look of the switch, or nothing when neither its file nor its sheet frame is given.
std::shared_ptr<components::Image> makeLook(const SwitchBackgrounds& backgrounds,
                                            const std::optional<std::string>& file, const std::optional<int>& frame,
                                            const SwitchParams& params, const components::ComponentPtr& parent,
                                            bool visible) {
    // A null result is how create learns that a look is missing: it raises an error for the two
    // required looks and leaves the disabled one empty. A frame without a sheet counts as missing.
    if (!file && !(backgrounds.sheet && frame)) return nullptr;
    components::ImageParams p;
    p.width = params.width;
    p.height = params.height;
    if (file) {
        p.file = *file;
    } else {
        p.sheet = backgrounds.sheet;
        p.frame = *frame;
    }
    p.left = 0;
    p.top = 0;
    p.visible = visible;
    p.parent = parent;
    return components::Image::create(p);
}

}  // namespace

std::shared_ptr<Switch> Switch::create(const SwitchParams* params) {
    components::require(params != nullptr, "There were no params passed to Switch:new().");
    std::shared_ptr<Switch> sw(new Switch());
    sw->display.layout = sw->layout_;
    if (params->parent) sw->layout_->setParent(params->parent);

    // Stands in for absent backgrounds, so they fail with the message about the selected look
    // instead of reading an empty optional. It must outlive the reference below.
    const SwitchBackgrounds none;
    const SwitchBackgrounds& b = params->backgrounds ? *params->backgrounds : none;
    // The starting visibilities here and below match the initial flags, enabled and not selected.
    sw->display.selected = makeLook(b, b.selected, b.selectedFrame, *params, sw->layout_, false);
    components::require(sw->display.selected != nullptr,
                        "Must include params.backgrounds.selected or params.backgrounds.sheet/selectedFrame for a "
                        "Switch.");
    sw->display.unselected = makeLook(b, b.unselected, b.unselectedFrame, *params, sw->layout_, true);
    components::require(sw->display.unselected != nullptr,
                        "Must include params.backgrounds.unselected or params.backgrounds.sheet/unselectedFrame for "
                        "a Switch.");
    sw->display.disabled = makeLook(b, b.disabled, b.disabledFrame, *params, sw->layout_, false);

    sw->display.highlight = focusOutline(params->width, params->height, sw->layout_);

    sw->callbacks = {params->onSelected, params->afterSelected, params->disabledOnSelected};
    // The switch owns the layout and the layout owns this handler, so a strong pointer would form
    // a cycle and neither would be freed. Once the switch is gone, the handler still consumes
    // touches.
    std::weak_ptr<Switch> weak = sw;
    sw->layout_->setOnTouch([weak](const platform::TouchEvent& event) {
        if (auto self = weak.lock()) return self->onTouch(event);
        return true;
    });

    if (params->disabled) sw->setEnabled(false);

    if (params->x) sw->layout_->setX(*params->x);
    else if (params->left) sw->layout_->setLeft(*params->left);
    else if (params->right) sw->layout_->setRight(*params->right);
    else sw->layout_->setLeft(0);
    if (params->y) sw->layout_->setY(*params->y);
    else if (params->top) sw->layout_->setTop(*params->top);
    else if (params->bottom) sw->layout_->setBottom(*params->bottom);
    else sw->layout_->setTop(0);

    if (params->selected) sw->setSelected(true);
    return sw;
}

void Switch::setSelected(bool selected) {
    if (!enabled_) return;
    selected_ = selected;
    display.selected->setVisible(selected);
    display.unselected->setVisible(!selected);
    if (display.disabled) display.disabled->setVisible(false);
}

// Keeps selected_, so a selected switch that is disabled and enabled again shows its selected
// look. It sets the images itself because setSelected returns early while disabled.
void Switch::setEnabled(bool enabled) {
    enabled_ = enabled;
    display.selected->setVisible(enabled && selected_);
    display.unselected->setVisible(enabled && !selected_);
    if (display.disabled) display.disabled->setVisible(!enabled);
}

// The state reported at the end is read after the veto: a selected switch whose onSelected returns
// false stays selected, and afterSelected receives true.
void Switch::playerToggle() {
    // Only an explicit false is a veto.
    if (!callbacks.onSelected || callbacks.onSelected() != std::optional<bool>(false)) toggleSelected();
    if (callbacks.afterSelected) callbacks.afterSelected(isSelected());
}

bool Switch::onTouch(const platform::TouchEvent& event) {
    auto& group = *layout_->display.primaryObject;
    if (event.phase == platform::TouchPhase::began) {
        // With the focus taken, the end of the touch arrives here even if the finger has slid off,
        // which is why the release tests the bounds.
        components::services::touches().setFocus(group, event.id);
        holdsTouch_ = true;
    } else if (event.phase == platform::TouchPhase::ended && holdsTouch_) {
        // Focus and mark are released before any callback runs, and also when the release falls
        // outside the bounds.
        components::services::touches().clearFocus(event.id);
        holdsTouch_ = false;
        if (group.contentBounds().contains({event.x, event.y})) {
            if (!enabled_) {
                if (callbacks.disabledOnSelected) callbacks.disabledOnSelected();
            } else {
                playerToggle();
            }
        }
    } else if (event.phase == platform::TouchPhase::cancelled) {
        // The platform lets go of a cancelled touch itself; only the mark is ours.
        holdsTouch_ = false;
    }
    return true;
}

void Switch::focus() { display.highlight->setVisible(true); }
void Switch::unfocus() { display.highlight->setVisible(false); }

void Switch::focusListener(const FocusEvent& event) {
    if (enabled_ && event.type == FocusEventType::TRIGGER) playerToggle();
}

}  // namespace controls
