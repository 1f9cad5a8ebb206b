/*
 * Builds a push button as a stack of pictures and labels inside one absolute layout, then changes
 * its look by switching the visibility of those parts. create makes the object and build fills it,
 * ending with the caller's onCreate. Touches reach onTouch through the layout's listener, while a
 * focus manager's trigger goes through focusListener; both end in the stored callbacks. The
 * enabled flag decides which callbacks may run, and holdsTouch_ ties a lift or a cancel to the
 * press before it. Sounds take a separate route, to a player kept in the running game's state or
 * else to the sound service.
 */
#include "scripts/controls/button.h"

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/services/sound.h"
#include "scripts/utils/fonts.h"
#include "scripts/controls/focus_outline.h"
#include "scripts/utils/running_game.h"

namespace controls {

namespace {

struct State {
    SoundPlayer player;
};

SoundPlayer& soundPlayer() { return utils::runningGame().state<State>().player; }

const components::ColorList LABEL_COLOR{255, 255, 255};
constexpr double LABEL_FONT_SIZE = 14;

// A file wins over a sheet frame when both are given. The picture is placed by its centre: a width
// of 100 gives x = 50, so it spans 0 to 100 in the layout.
std::shared_ptr<components::Image> makeBackground(const ButtonBackgrounds& backgrounds,
                                                  const std::optional<std::string>& file, std::optional<int> frame,
                                                  double width, double height, const components::ComponentPtr& layout) {
    components::ImageParams p;
    p.width = width;
    p.height = height;
    p.x = width / 2;
    p.y = height / 2;
    p.parent = layout;
    if (file) {
        p.file = file;
        p.directory = backgrounds.baseDirectory;
    } else {
        p.sheet = backgrounds.sheet;
        p.frame = frame;
    }
    return components::Image::create(p);
}

}  // namespace

// An empty player brings back the route to the sound service, because playButtonSound tests it
// before use.
void setButtonSoundPlayer(SoundPlayer player) { soundPlayer() = std::move(player); }

// With neither a player nor a running sound service the call does nothing.
void playButtonSound(int soundId) {
    if (soundPlayer()) {
        soundPlayer()(soundId);
    } else if (auto* sound = services::SoundService::current()) {
        sound->play(soundId);
    }
}

int chooseButtonPressSound() {
    return services::SoundService::chooseRandom({services::SoundService::BUTTON_PRESS, services::SoundService::BUTTON_PRESS1});
}

std::shared_ptr<Button> Button::create(ButtonParams* params) {
    components::require(params != nullptr, "There were no params passed to Button:new().");
    // The constructor is protected, which rules out make_shared. The shared_ptr must exist before
    // build runs: weak_from_this would otherwise yield an empty pointer and the touch listener
    // would never find its button.
    std::shared_ptr<Button> button(new Button());
    button->build(*params);
    return button;
}

void Button::build(ButtonParams& params) {
    if (!params.width) params.width = 0.0;
    if (!params.height) params.height = 0.0;
    if (!params.outlineOnFocus) params.outlineOnFocus = true;

    outlineOnFocus_ = *params.outlineOnFocus;
    additionalProperties = params.additionalProperties;
    soundId_ = params.soundId;
    onDestroy = params.onDestroy;

    ButtonBackgrounds* bg = params.backgrounds ? &*params.backgrounds : nullptr;
    // Presence is tested, not the value, so frame 0 counts as given, but a frame without a sheet
    // does not. Missing backgrounds also end up false here, so the check below stops the build
    // before bg is dereferenced.
    const bool hasUp = bg && (bg->up || (bg->sheet && bg->upFrame));
    components::require(hasUp, "Must include params.backgrounds.up or params.backgrounds.sheet/upFrame for a Button.");
    // Without its own down picture the pressed look shows the up one again.
    if (!bg->down && !bg->downFrame) {
        bg->down = bg->up;
        bg->downFrame = bg->upFrame;
    }
    const double width = *params.width, height = *params.height;

    display.layout = components::AbsoluteLayout::create();
    const components::ComponentPtr layout = display.layout;
    display.up = makeBackground(*bg, bg->up, bg->upFrame, width, height, layout);
    display.down = makeBackground(*bg, bg->down, bg->downFrame, width, height, layout);
    display.down->setVisible(false);
    // Without a disabled look the pointer stays null, which setEnabled takes as the sign to leave
    // the backgrounds alone.
    if (bg->disabled || (bg->sheet && bg->disabledFrame)) {
        display.disabled = makeBackground(*bg, bg->disabled, bg->disabledFrame, width, height, layout);
        display.disabled->setVisible(false);
    }

    display.highlight = focusOutline(width, height, layout);

    // Each call overwrites label and labelParams, so after several labels setLabelText works on
    // the last one made.
    auto makeLabel = [&](components::TextParams& p) {
        if (!p.color) p.color = LABEL_COLOR;
        if (!p.font) p.font = std::string(utils::Fonts::defaultFont);
        if (!p.fontSize) p.fontSize = LABEL_FONT_SIZE;
        p.parent = layout;
        // Centred only when no horizontal anchor was given. A label with just `left` keeps x
        // unset, and applyLabelPosition, which tries x first, then finds `left`.
        if (!p.x && !p.left && !p.right) p.x = width / 2;
        if (!p.y && !p.top && !p.bottom) p.y = height / 2;
        label = components::Text::create(p);
        // Stored after the defaults are filled in, so there is an anchor on both axes to place the
        // label by later.
        labelParams = p;
        return label;
    };
    std::shared_ptr<components::Text> mainLabel;
    if (params.label) mainLabel = makeLabel(*params.label);
    for (components::TextParams& p : params.labels) makeLabel(p);
    if (params.image) display.mainImage = makeImage(*params.image);
    for (ButtonImageParams& p : params.images) display.images.push_back(makeImage(p));
    // The pictures were added after the labels, so the main label is raised above them again;
    // those from `labels` are not.
    if (mainLabel) mainLabel->toFront();

    callbacks = {params.onPress, params.onRelease, params.disabledOnRelease};
    // The button owns the layout and the layout owns this listener, so a strong pointer here would
    // form a ring that keeps all of them alive.
    std::weak_ptr<Button> weak = weak_from_this();
    display.layout->setOnTouch([weak](const platform::TouchEvent& event) {
        const auto self = weak.lock();
        // A touch that arrives after the button is gone still counts as consumed.
        return !self || self->onTouch(event);
    });

    // Has to follow the making of the pictures, whose visibility setEnabled switches. An enabled
    // button needs no call, as its parts were created in that state.
    if (params.disabled) setEnabled(false);
    // An unset `visible` does not compare equal to false, so it changes nothing.
    if (params.visible == false) setVisible(false);
    if (params.parent) setParent(params.parent);
    if (params.x) setX(*params.x);
    else if (params.left) setLeft(*params.left);
    else if (params.right) setRight(*params.right);
    if (params.y) setY(*params.y);
    else if (params.top) setTop(*params.top);
    else if (params.bottom) setBottom(*params.bottom);
    // Runs last, so the callback meets a button that is complete, parented and placed.
    if (params.onCreate) params.onCreate(*this);
}

// Writes the parent and the default sizes into the params it is given, hence the non-const
// reference. An animation takes precedence over a still image.
ButtonImage Button::makeImage(ButtonImageParams& params) {
    components::ComponentPtr image;
    if (params.animation) {
        params.animation->parent = display.layout;
        auto animation = components::Animation::create(*params.animation);
        animation->play();
        image = animation;
    } else {
        if (!params.image.width) params.image.width = 0.0;
        if (!params.image.height) params.image.height = 0.0;
        params.image.parent = display.layout;
        image = components::Image::create(params.image);
    }
    if (params.color) image->setColor(*params.color);
    // showOnDisable pictures appear with the disabled state, which a new button is not in yet
    // unless setImages runs on a disabled one.
    if (params.showOnFocus || (params.showOnDisable && enabled_)) image->setVisible(false);
    return {image, params.showOnFocus, params.showOnDisable};
}

// These forwarders use the layout without a check. build sets the pointer and destroy keeps it, so
// they need a built button but not a live one.
double Button::getX() const { return display.layout->getX(); }
double Button::getY() const { return display.layout->getY(); }
double Button::getTop() const { return display.layout->getTop(); }
double Button::getBottom() const { return display.layout->getBottom(); }
double Button::getLeft() const { return display.layout->getLeft(); }
double Button::getRight() const { return display.layout->getRight(); }
double Button::getWidth() const { return display.layout->getWidth(); }
double Button::getHeight() const { return display.layout->getHeight(); }
bool Button::isVisible() const { return display.layout->isVisible(); }
components::ComponentPtr Button::getParent() const { return display.layout->getParent(); }

void Button::setX(double x) { display.layout->setX(x); }
void Button::setY(double y) { display.layout->setY(y); }
void Button::setLeft(double left) { display.layout->setLeft(left); }
void Button::setRight(double right) { display.layout->setRight(right); }
void Button::setTop(double top) { display.layout->setTop(top); }
void Button::setBottom(double bottom) { display.layout->setBottom(bottom); }
void Button::setAlpha(double alpha) { display.layout->setAlpha(alpha); }
void Button::setVisible(bool visible) { display.layout->setVisible(visible); }
void Button::toFront() { display.layout->toFront(); }
void Button::toBack() { display.layout->toBack(); }

void Button::setParent(const components::ComponentPtr& parent, const components::InsertParams* insertParams) {
    display.layout->setParent(parent, insertParams);
}

// With a disabled look exactly one background is visible afterwards: up when enabled, disabled
// when not. The down picture is hidden either way. Pictures without showOnDisable are not touched.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (display.disabled) {
        display.up->setVisible(enabled);
        display.down->setVisible(false);
        display.disabled->setVisible(!enabled);
    }
    auto apply = [enabled](const ButtonImage& image) {
        if (image.showOnDisable) image.component->setVisible(!enabled);
    };
    if (display.mainImage) apply(*display.mainImage);
    for (const ButtonImage& image : display.images) apply(image);
}

void Button::setLabelText(const std::string& text) {
    if (!label || !label->isValid() || !labelParams) return;
    label->setText(text);
    // A new text can have another width, so a label held by an edge must be anchored again.
    applyLabelPosition();
}

// Expects label and labelParams to be set, which setLabelText checks first. On each axis the
// centre is tried before the edges.
void Button::applyLabelPosition() {
    const components::TextParams& p = *labelParams;
    if (p.x) label->setX(*p.x);
    else if (p.left) label->setLeft(*p.left);
    else if (p.right) label->setRight(*p.right);
    if (p.y) label->setY(*p.y);
    else if (p.top) label->setTop(*p.top);
    else if (p.bottom) label->setBottom(*p.bottom);
}

// The main image, the backgrounds and the labels stay. The list is taken by value because
// makeImage writes into its entries.
void Button::setImages(std::vector<ButtonImageParams> images) {
    for (const ButtonImage& image : display.images) image.component->remove();
    display.images.clear();
    for (ButtonImageParams& p : images) display.images.push_back(makeImage(p));
    if (label && label->isValid()) label->toFront();
}

void Button::destroy() {
    // The layout is removed but its pointer is kept, so isValid can still ask it, and onDestroy
    // receives a button that already reports itself invalid.
    if (display.layout) display.layout->remove();
    if (onDestroy) onDestroy(*this);
}

bool Button::isValid() const { return display.layout && !display.layout->isRemoved(); }

void Button::focus() {
    // The setting governs the outline alone; showOnFocus pictures appear whatever it says.
    if (outlineOnFocus_) display.highlight->setVisible(true);
    auto apply = [](const ButtonImage& image) {
        if (image.showOnFocus) image.component->setVisible(true);
    };
    if (display.mainImage) apply(*display.mainImage);
    for (const ButtonImage& image : display.images) apply(image);
}

void Button::unfocus() {
    display.highlight->setVisible(false);
    auto apply = [](const ButtonImage& image) {
        if (image.showOnFocus) image.component->setVisible(false);
    };
    if (display.mainImage) apply(*display.mainImage);
    for (const ButtonImage& image : display.images) apply(image);
}

void Button::focusListener(const FocusEvent& event) {
    // A disabled button ignores the trigger entirely; disabledOnRelease belongs to touches only.
    if (!enabled_ || event.type != FocusEventType::TRIGGER) return;
    // Copied: a callback may destroy the button.
    const ButtonCallbacks calls = callbacks;
    if (calls.onPress) calls.onPress();
    if (calls.onRelease) calls.onRelease();
}

bool Button::contains(double x, double y) const {
    const platform::Rect bounds = display.layout->display.primaryObject->contentBounds();
    // An empty box counts as a miss, so a lift on a button without any area releases nothing.
    return !bounds.empty() && bounds.contains({x, y});
}

bool Button::onTouch(const platform::TouchEvent& event) {
    // Kept alive through callbacks that let go of the button.
    const std::shared_ptr<Button> self = shared_from_this();
    const ButtonCallbacks calls = callbacks;
    if (event.phase == platform::TouchPhase::began) {
        // Ties the finger to this button by its id, so a lift outside the bounds is delivered here
        // too and can restore the look.
        components::services::touches().setFocus(*display.layout->display.primaryObject, event.id);
        // Set before the enabled check: a disabled button must also follow its touch to the lift,
        // or disabledOnRelease could never run.
        holdsTouch_ = true;
        if (!enabled_) return true;
        display.up->setVisible(false);
        display.down->setVisible(true);
        if (calls.onPress) calls.onPress();
    } else if (event.phase == platform::TouchPhase::ended && holdsTouch_) {
        // The touch is let go before any callback, so a callback that destroys or queries the
        // button finds it no longer held.
        components::services::touches().clearFocus(event.id);
        holdsTouch_ = false;
        const bool inside = contains(event.x, event.y);
        // Judged at the lift, not at the press: a button disabled while held calls
        // disabledOnRelease instead of onRelease.
        if (!enabled_) {
            if (inside && calls.disabledOnRelease) calls.disabledOnRelease();
            return true;
        }
        display.up->setVisible(true);
        display.down->setVisible(false);
        if (!inside) return true;
        // Played ahead of onRelease, which may take the button down.
        if (soundId_) playButtonSound(*soundId_);
        if (calls.onRelease) calls.onRelease();
    } else if (event.phase == platform::TouchPhase::cancelled && holdsTouch_) {
        // The touch is gone without a lift: the button lets go of it (the platform drops its
        // focus) and looks up again, and nothing is pressed.
        holdsTouch_ = false;
        if (!enabled_) return true;
        display.up->setVisible(true);
        display.down->setVisible(false);
    }
    return true;
}

ButtonImageParams focusPicture(const std::string& file, double size) {
    ButtonImageParams marked;
    marked.image.file = file;
    marked.image.width = size;
    marked.image.height = size;
    // Placed by its centre: a size of 40 gives 20 on both axes, so the picture covers 0 to 40.
    marked.image.x = size / 2;
    marked.image.y = size / 2;
    marked.showOnFocus = true;
    return marked;
}

}  // namespace controls
