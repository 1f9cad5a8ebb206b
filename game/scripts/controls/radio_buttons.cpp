/*
 * Lays out a row of captioned options and keeps at most one chosen index, counted from 1. Touches
 * and directional focus events both end in choose(), which redraws the dots, stores the index and
 * reports a change. Creation sets the initial choice directly and so reports nothing. The touch
 * handlers hold the control weakly, so they do not keep it alive.
 */
#include "scripts/controls/radio_buttons.h"

#include <stdexcept>

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/focus_outline.h"

namespace controls {

std::shared_ptr<RadioButtons> RadioButtons::create(const RadioButtonsParams* params) {
    components::require(params != nullptr, "There were no params passed to RadioButtons:new().");
    std::shared_ptr<RadioButtons> radio(new RadioButtons());
    radio->display.layout = radio->layout_;
    radio->options_ = params->options;
    radio->callbacks.onChange = params->onChange;

    const double r = params->optionRadius;
    std::weak_ptr<RadioButtons> weak = radio;
    double nextLeft = 0;
    for (std::size_t i = 0; i < params->options.size(); ++i) {
        const RadioOption& option = params->options[i];
        RadioOptionDisplay d;
        components::LayoutParams lp;
        lp.parent = radio->layout_;
        d.layout = components::AbsoluteLayout::create(lp);
        d.bg = rowImage(RADIO_OUTER_IMAGE, 0, 2 * r, 2 * r, true, d.layout);
        // The dot is centred in the ring: 0.35 r + 1.3 r + 0.35 r = 2 r. With r = 10 it spans 3.5
        // to 16.5 inside a ring 20 wide.
        d.fg = rowImage(RADIO_INNER_IMAGE, 0.35 * r, 1.3 * r, 1.3 * r, option.selected, d.layout);

        components::TextParams tp;
        tp.text = option.caption;
        tp.font = params->font;
        tp.fontSize = params->fontSize;
        tp.color = params->textColor;
        tp.highlightColor = params->textHighlightColor;
        tp.shadowColor = params->textShadowColor;
        tp.left = 2 * r + 2;
        tp.top = 0;
        tp.parent = d.layout;
        d.caption = components::Text::create(tp);
        // Ring and dot sit level with the middle of the caption.
        d.bg->setY(d.caption->getY());
        d.fg->setY(d.caption->getY());

        d.layout->setLeft(nextLeft);
        // Each option's start depends on the measured width of the one before, so the caption must
        // already be in the layout at this point.
        nextLeft = d.layout->getLeft() + d.layout->getWidth() + RADIO_PADDING;
        d.layout->setOnTouch([weak, index = i + 1](const platform::TouchEvent& event) {
            if (auto self = weak.lock()) return self->onOptionTouch(index, event);
            return true;
        });
        radio->display.options.push_back(std::move(d));
    }

    // Measured only after the options are in place, so that the outline spans the full row.
    radio->display.highlight = focusOutline(radio->layout_->getWidth() + 2, radio->layout_->getHeight(), radio->layout_);

    if (params->parent) radio->layout_->setParent(params->parent);
    if (params->x) radio->layout_->setX(*params->x);
    else radio->layout_->setLeft(params->left.value_or(0));
    radio->layout_->setTop(params->top.value_or(0));

    // If several options are marked selected, the last one becomes the stored choice.
    for (std::size_t i = 0; i < params->options.size(); ++i)
        if (params->options[i].selected) radio->selectedIndex_ = i + 1;
    return radio;
}

std::optional<RadioValue> RadioButtons::getValueByIndex(std::optional<std::size_t> index) const {
    // Unset, zero and too large all give no value: with three options, 1 to 3 are valid and 4 is
    // not. setSelected() throws for such an index instead.
    if (!index || *index < 1 || *index > options_.size()) return std::nullopt;
    return options_[*index - 1].value;
}

void RadioButtons::setSelected(std::size_t index) {
    if (index < 1 || index > options_.size())
        throw std::out_of_range("RadioButtons::setSelected takes an option from 1 to " +
                                std::to_string(options_.size()) + ", not " + std::to_string(index) + ".");
    choose(index);
}

// Expects a valid index, which its callers ensure. Choosing the current option again redraws the
// dots but does not call onChange.
void RadioButtons::choose(std::size_t index) {
    for (std::size_t i = 0; i < display.options.size(); ++i) display.options[i].fg->setVisible(i + 1 == index);
    const std::optional<std::size_t> previous = selectedIndex_;
    // Stored before onChange runs, so a callback that asks for the value gets the new one. The
    // previous value is passed as empty when nothing was chosen before.
    selectedIndex_ = index;
    if (previous != index && callbacks.onChange) callbacks.onChange(getValueByIndex(previous), *getValue());
}

bool RadioButtons::onOptionTouch(std::size_t index, const platform::TouchEvent& event) {
    auto& group = *display.options[index - 1].layout->display.primaryObject;
    if (event.phase == platform::TouchPhase::began) {
        // Focus ties the rest of this touch to the option, so its end arrives here even if the
        // finger has slid away.
        components::services::touches().setFocus(group, event.id);
        heldOption_ = index;
    } else if (event.phase == platform::TouchPhase::ended && heldOption_ == index) {
        components::services::touches().clearFocus(event.id);
        heldOption_.reset();
        // Releasing outside the option's bounds leaves the choice as it was.
        if (group.contentBounds().contains({event.x, event.y})) choose(index);
    } else if (event.phase == platform::TouchPhase::cancelled && heldOption_ == index) {
        // The platform lets go of a cancelled touch itself; only the mark is ours.
        heldOption_.reset();
    }
    return true;
}

void RadioButtons::focus() { display.highlight->setVisible(true); }
void RadioButtons::unfocus() { display.highlight->setVisible(false); }

void RadioButtons::focusListener(const FocusEvent& event) {
    const std::size_t count = options_.size();
    // With no options there is nothing to step to, and choose() would go on to dereference an
    // empty value.
    if (count == 0) return;
    switch (event.type) {
        case FocusEventType::UP:
        case FocusEventType::LEFT:
            // Steps back and wraps at the start: with three options, 3 goes to 2 and 1 goes to 3.
            // The opposite direction wraps from 3 to 1.
            choose(!selectedIndex_ ? 1 : *selectedIndex_ == 1 ? count : *selectedIndex_ - 1);
            break;
        case FocusEventType::DOWN:
        case FocusEventType::RIGHT:
            choose(!selectedIndex_ ? count : *selectedIndex_ == count ? 1 : *selectedIndex_ + 1);
            break;
        case FocusEventType::TRIGGER: break;
    }
}

}  // namespace controls
