/*
 * Turns touches on an invisible rectangle into onDown and onUp calls and swaps two images to show
 * the press. The constructor fixes the sizes for one of two layouts and builds a view that holds
 * the rectangle and both images; place() then moves that view to the aim stick's centre.
 * handleTouch() keeps the id of the pressing touch in heldTouch_, which isPressed() reports and
 * remove() uses to give up the touch focus.
 */
#include "scripts/controls/fire_button.h"

#include "scripts/components/absolute_layout.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/utils/screen.h"

namespace controls {

namespace {

constexpr double IMAGE_ALPHA = 0.3;
constexpr double BAND_IMAGE_PER_AIM_RADIUS = 1.6;

std::shared_ptr<components::Image> makeImage(const components::ComponentPtr& parent, const char* file, double side,
                                             double bottom) {
    components::ImageParams params;
    params.parent = parent;
    params.file = file;
    params.width = side;
    params.height = side;
    params.left = 0;
    params.bottom = bottom;
    params.alpha = IMAGE_ALPHA;
    return components::Image::create(params);
}

}  // namespace

FireButton::FireButton(FireButtonParams params) : params_(std::move(params)) {
    const double rMove = params_.moveRadius;
    if (params_.besideAimStick) {
        // bottomLine_ is the images' lower edge, measured down from the view's top. With
        // moveRadius 50 and aimRadius 40 the band is 100 high and the image has a side of 64 that
        // ends at 100, level with the band's lower edge.
        touchHeight_ = 2 * rMove;
        imageSide_ = BAND_IMAGE_PER_AIM_RADIUS * params_.aimRadius;
        bottomLine_ = 2 * rMove;
    } else {
        touchWidth_ = touchHeight_ = rMove / 2;
        imageSide_ = rMove;
        bottomLine_ = rMove;
    }

    components::LayoutParams layout;
    layout.parent = params_.parent;
    view_ = components::AbsoluteLayout::create(layout);
    view_->display.primaryObject->name = "fireButton";

    components::RectangleParams area;
    area.parent = view_;
    area.width = params_.besideAimStick ? 1.0 : touchWidth_;  // the band's width follows the stick in place()
    area.height = touchHeight_;
    area.left = 0;
    area.top = 0;
    area.color = components::ColorList{255, 0, 255, 0};
    // The rectangle's colour has alpha 0, so without this flag it could stop receiving touches.
    area.touchableWhenInvisible = true;
    // Captures a bare this, so the object must stay at its address, and the destructor has to
    // remove the view.
    area.onTouch = [this](const platform::TouchEvent& event) { return handleTouch(event); };
    touchArea_ = components::Rectangle::create(area);

    const char* up = params_.besideAimStick ? "images/controls/joystick/secondary_up.png"
                                            : "images/controls/joystick/primary_up.png";
    const char* down = params_.besideAimStick ? "images/controls/joystick/secondary_down.png"
                                              : "images/controls/joystick/primary_down.png";
    upImage_ = makeImage(view_, up, imageSide_, bottomLine_);
    downImage_ = makeImage(view_, down, imageSide_, bottomLine_);
    downImage_->setVisible(false);
}

FireButton::~FireButton() { remove(); }

void FireButton::place(double aimX, double aimY) {
    if (params_.besideAimStick) {
        // The band runs from the stick's centre to the screen edge and ends at aimY: for a right
        // edge of 480, aimX 380, aimY 250 and bottomLine_ 100 it is 100 wide and its top is at
        // 150.
        touchWidth_ = utils::Screen::right() - aimX;
        touchArea_->setWidth(touchWidth_);
        touchArea_->setLeft(0);
        view_->setLeft(aimX);
        view_->setTop(aimY - bottomLine_);
    } else {
        view_->setLeft(aimX - imageSide_ / 2);
        view_->setTop(aimY - imageSide_ / 2);
    }
}

void FireButton::show() { view_->setVisible(true); }
void FireButton::hide() { view_->setVisible(false); }

void FireButton::remove() {
    // An explicit remove() is followed by another from the destructor, which stops here.
    if (!view_->isValid()) return;
    if (heldTouch_) components::services::touches().clearFocus(*heldTouch_);
    heldTouch_.reset();
    view_->remove();
}

platform::Point FireButton::upImageCentre() const { return upImage_->getGlobalCoordinates(); }

void FireButton::showPressed(bool pressed) {
    downImage_->setVisible(pressed);
    upImage_->setVisible(!pressed);
}

// Every press ends in a release, cancelled touches included, so the hero never keeps firing.
bool FireButton::handleTouch(const platform::TouchEvent& event) {
    switch (event.phase) {
        case platform::TouchPhase::began:
            // Focus on this touch id keeps the finger's later events coming here after it slides
            // off the area; otherwise its release could be missed.
            if (event.target) components::services::touches().setFocus(*event.target, event.id);
            heldTouch_ = event.id;
            showPressed(true);
            if (params_.onDown) params_.onDown();
            break;
        case platform::TouchPhase::moved:
            break;
        case platform::TouchPhase::ended:
        case platform::TouchPhase::cancelled:
            // Drops the end of a touch that is not the held one, and any end that arrives after
            // remove() has cleared it.
            if (heldTouch_ != event.id) break;
            components::services::touches().clearFocus(event.id);
            // Cleared before the callback runs, so isPressed() is already false inside onUp.
            heldTouch_.reset();
            showPressed(false);
            if (params_.onUp) params_.onUp();
            break;
    }
    return true;
}

}  // namespace controls
