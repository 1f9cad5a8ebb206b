#pragma once
// The one push button of the game: a background for each look (up, pressed, disabled), optional
// labels and images on top, and a focus outline. It answers touches and, through a focus
// manager, the controller's or keyboard's trigger.
//
// A button is not a component: it owns an AbsoluteLayout holding all its parts and forwards its
// geometry to it. To put it in a layout, pass `parent` or call setParent; the parent's children
// list then holds the button's layout.
//
// Touch: "began" takes the touch focus and shows the pressed look (onPress); "moved" changes
// nothing; "ended" restores the look and, only when it ends inside the bounds (edges included),
// plays the sound and calls onRelease. Every touch is consumed; a cancelled one lets go and
// restores the look without the sound or onRelease.
//
// Subclasses derive from Button, complete the caller's ButtonParams with their own defaults and
// build through Button::build (see create).
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/image_sheet.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/animation.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/controls/focusable.h"

namespace controls {

class Button;

struct ButtonBackgrounds {
    // Files (read from baseDirectory, the resource root when unset), or frames of `sheet`.
    std::optional<std::string> up, down, disabled;
    platform::ImageSheetPtr sheet;
    std::optional<int> upFrame, downFrame, disabledFrame;
    std::optional<std::string> baseDirectory;
};

struct ButtonImageParams {
    // An image (width and height 0 unless given), or an animation, which plays once made.
    components::ImageParams image;
    std::optional<components::AnimationParams> animation;
    // Tint of the created image.
    std::optional<components::ColorList> color;
    // Shown only while the button has the focus / is disabled.
    bool showOnFocus = false;
    bool showOnDisable = false;
};

// A picture covering a square button of that size, shown only while the button has the focus:
// a picture button's focus mark.
ButtonImageParams focusPicture(const std::string& file, double size);

struct ButtonParams {
    // Without `up` (or `sheet` with `upFrame`) construction fails. `down` defaults to `up`; no
    // disabled look unless given.
    std::optional<ButtonBackgrounds> backgrounds;
    // Of each background and of the outline; 0 when not given.
    std::optional<double> width, height;
    // Labels: white, the default font, size 14, centred unless placed.
    std::optional<components::TextParams> label;
    std::vector<components::TextParams> labels;  // made after `label`
    std::optional<ButtonImageParams> image;
    std::vector<ButtonImageParams> images;
    std::function<void()> onPress, onRelease, disabledOnRelease;
    // Played when a touch is released on the button; silent when unset.
    std::optional<int> soundId;
    bool disabled = false;
    std::optional<bool> visible;
    components::ComponentPtr parent;
    // Of each trio the first given wins; x and y are centres.
    std::optional<double> x, left, right, y, top, bottom;
    std::optional<bool> outlineOnFocus;  // true when unset
    // Kept unchanged on the button for subclasses.
    std::any additionalProperties;
    std::function<void(Button&)> onCreate;
    std::function<void(Button&)> onDestroy;
};

// A created image with the flags it was made with.
struct ButtonImage {
    components::ComponentPtr component;
    bool showOnFocus = false;
    bool showOnDisable = false;
};

struct ButtonDisplay {
    std::shared_ptr<components::AbsoluteLayout> layout;
    std::shared_ptr<components::Image> up, down, disabled;  // disabled: only with a disabled look
    std::shared_ptr<components::Rectangle> highlight;
    std::optional<ButtonImage> mainImage;
    std::vector<ButtonImage> images;
};

struct ButtonCallbacks {
    std::function<void()> onPress, onRelease, disabledOnRelease;
};

class Button : public Focusable, public std::enable_shared_from_this<Button> {
public:
    // Fills the defaults into `params`. AssertionError "There were no params passed to
    // Button:new()." for none, and "Must include params.backgrounds.up or
    // params.backgrounds.sheet/upFrame for a Button." without an up background.
    static std::shared_ptr<Button> create(ButtonParams* params);
    static std::shared_ptr<Button> create(ButtonParams& params) { return create(&params); }
    static std::shared_ptr<Button> create(ButtonParams&& params) { return create(&params); }
    ~Button() override = default;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    ButtonDisplay display;
    ButtonCallbacks callbacks;
    std::any additionalProperties;
    std::function<void(Button&)> onDestroy;
    // The last label made and the parameters it was made from.
    std::shared_ptr<components::Text> label;
    std::optional<components::TextParams> labelParams;

    bool focusable() const { return true; }
    bool isComponent() const { return true; }
    const std::shared_ptr<components::AbsoluteLayout>& getLayout() const { return display.layout; }

    double getX() const;
    double getY() const;
    double getTop() const override;
    double getBottom() const override;
    double getLeft() const;
    double getRight() const;
    double getWidth() const;
    double getHeight() const;
    bool isVisible() const override;
    components::ComponentPtr getParent() const override;

    void setX(double x);
    void setY(double y);
    void setLeft(double left);
    void setRight(double right);
    void setTop(double top);
    void setBottom(double bottom);
    void setAlpha(double alpha);
    void setVisible(bool visible);
    void toFront();
    void toBack();
    void setParent(const components::ComponentPtr& parent, const components::InsertParams* insertParams = nullptr);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    // Changes the last label made and places it again by its own anchors; nothing without one.
    virtual void setLabelText(const std::string& text);
    // Replaces the extra images by these.
    virtual void setImages(std::vector<ButtonImageParams> images);
    // Removes the display, then calls onDestroy with the button.
    virtual void destroy();
    void remove() { destroy(); }
    bool isValid() const;

    bool outlineOnFocus() const { return outlineOnFocus_; }
    const std::optional<int>& soundId() const { return soundId_; }
    // True between a touch's "began" and its "ended".
    bool holdsTouch() const { return holdsTouch_; }

    void focus() override;
    void unfocus() override;
    // "trigger" presses an enabled button: onPress then onRelease, without look or sound.
    void focusListener(const FocusEvent& event) override;

protected:
    Button() = default;
    // Builds the parts from completed-or-not params; the button must already be owned by a
    // shared_ptr. Subclasses call it after filling their own defaults into `params`.
    void build(ButtonParams& params);
    // The touch listener; true always (every touch is consumed).
    virtual bool onTouch(const platform::TouchEvent& event);

private:
    ButtonImage makeImage(ButtonImageParams& params);
    bool contains(double x, double y) const;
    void applyLabelPosition();

    bool enabled_ = true;
    bool outlineOnFocus_ = true;
    bool holdsTouch_ = false;
    std::optional<int> soundId_;
};

using ButtonPtr = std::shared_ptr<Button>;

// Where button sounds go: the running sound service, unless a player is set (tests listen here).
using SoundPlayer = std::function<void(int soundId)>;
void setButtonSoundPlayer(SoundPlayer player);
void playButtonSound(int soundId);
// One of the two press sounds, BUTTON_PRESS or BUTTON_PRESS1, drawn from the shared generator.
int chooseButtonPressSound();

}  // namespace controls
