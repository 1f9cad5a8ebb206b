/*
 * Builds the stick from a view holding the ring, a touch circle and the knob, and turns touches on
 * it into the owner's callbacks. handleTouch takes the focus and moves the knob, and finishTouch
 * gives the focus back, centres the knob and sorts the release into tap or double tap. The layout
 * lives in config_: the setters write it first, then reposition() or resize() carries it to the
 * display objects. Editing hides the ring and knob and shows an outline view, which exists for
 * editable sticks only.
 */
#include "scripts/controls/joystick.h"

#include <cmath>

#include "scripts/components/assertion.h"
#include "scripts/components/circle.h"
#include "scripts/components/composite.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/screen.h"

namespace controls {

namespace {

constexpr double RING_ALPHA = 0.3;
constexpr double KNOB_ALPHA = 0.75;
constexpr double CAPTION_SIZE = 14;

// Alpha 0 draws nothing, so a circle in this colour needs touchableWhenInvisible to receive
// touches.
const components::ColorList INVISIBLE_MAGENTA{255, 0, 255, 0};
const components::ColorList TRANSPARENT{0, 0, 0, 0};
const components::ColorList WHITE{255, 255, 255};

std::shared_ptr<components::Image> makeImage(const char* file, double side, double alpha) {
    components::ImageParams params;
    params.file = file;
    params.width = side;
    params.height = side;
    params.alpha = alpha;
    return components::Image::create(params);
}

}  // namespace

JoystickControl::JoystickControl(JoystickParams params) : params_(std::move(params)), config_(loadJoystickConfig()) {
    const double r = config_.radius;
    // Both circles share this listener. It holds a bare `this`, so the stick can be neither copied
    // nor assigned, and the destructor takes the view off the display.
    const auto onTouch = [this](const platform::TouchEvent& event) { return handleTouch(event); };

    components::ComponentParams viewParams;
    viewParams.parent = params_.parent;
    view_ = components::Composite::create(viewParams);
    view_->display.primaryObject->name = params_.hAlign == "right" ? "joystickRight" : "joystickLeft";

    ring_ = makeImage(JOYSTICK_OUTER_IMAGE, 2 * r, RING_ALPHA);
    view_->insert(ring_);

    components::CircleParams circle;
    circle.radius = r;
    circle.color = INVISIBLE_MAGENTA;
    circle.touchableWhenInvisible = true;
    circle.onTouch = onTouch;
    touchCircle_ = components::Circle::create(circle);
    view_->insert(touchCircle_);

    // The knob's side is the ring's divided by INNER_RADIUS_DIVISOR: a radius of 50 gives a ring
    // 100 wide and a knob 40 wide. resize() repeats this formula, so change both together.
    knob_ = makeImage(JOYSTICK_INNER_IMAGE, 2 * r / INNER_RADIUS_DIVISOR, KNOB_ALPHA);
    view_->insert(knob_);

    if (params_.editable) {
        editView_ = components::Composite::create();
        view_->insert(editView_);
        editView_->setVisible(false);

        components::RectangleParams square;
        square.width = 2 * r;
        square.height = 2 * r;
        square.color = TRANSPARENT;
        square.strokeColor = WHITE;
        square.strokeWidth = 1;
        squareOutline_ = components::Rectangle::create(square);
        editView_->insert(squareOutline_);

        components::CircleParams outline;
        outline.radius = r;
        outline.color = TRANSPARENT;
        outline.strokeColor = WHITE;
        outline.strokeWidth = 1;
        outline.touchableWhenInvisible = true;
        outline.onTouch = onTouch;
        circleOutline_ = components::Circle::create(outline);
        editView_->insert(circleOutline_);

        components::TextParams caption;
        caption.text = params_.caption.value_or("");
        caption.font = std::string(utils::Fonts::defaultFont);
        caption.fontSize = CAPTION_SIZE;
        caption.color = WHITE;
        caption.highlightColor = components::ColorList{0, 0, 0};
        caption.shadowColor = TRANSPARENT;
        captionText_ = components::Text::create(caption);
        editView_->insert(captionText_);
    }

    // The parts were made around the view's origin, and the view itself gets its place only here.
    // edit() comes last because it needs all the parts, and it asserts when `editing` was asked
    // for without `editable`.
    reposition();
    if (params_.editing) edit(true);
}

// An earlier remove() does no harm, since a second call returns as soon as it finds the view
// invalid.
JoystickControl::~JoystickControl() { remove(); }

void JoystickControl::edit(bool editing) {
    // Without `editable` the constructor leaves editView_ null, so this check has to come before
    // its use below.
    components::require(params_.editable,
                        "edit() called on a non-editable joystick (which doesn't have any of the editing display "
                        "objects).");
    editing_ = editing;
    editView_->setVisible(editing);
    ring_->setVisible(!editing);
    knob_->setVisible(!editing);
}

void JoystickControl::show() { view_->setVisible(true); }
void JoystickControl::hide() { view_->setVisible(false); }
bool JoystickControl::isVisible() const { return view_->isVisible(); }

void JoystickControl::reposition() {
    const bool right = params_.hAlign == "right";
    // Each distance runs inwards from the stick's own edge: with edges at 0 and 800 and a distance
    // of 90, the centre lies at 90 on the left or 710 on the right.
    view_->setX(right ? utils::Screen::right() - config_.horizontalDistance
                      : utils::Screen::left() + config_.horizontalDistance);
    view_->setY(utils::Screen::bottom() - config_.bottomDistance);
}

void JoystickControl::remove() {
    if (!view_->isValid()) return;
    // The focus goes back before the view is removed, so that no later event of this touch is
    // directed at a removed object. A touch cut short here ends silently: neither onRelease nor
    // onTouchFinished is called.
    if (heldTouch_) components::services::touches().clearFocus(*heldTouch_);
    heldTouch_.reset();
    view_->remove();
}

void JoystickControl::save() const { saveJoystickConfig(config_); }

void JoystickControl::loadDefaultConfig() {
    // Assigning the config moves nothing on the screen, so the placing has to follow it.
    config_ = defaultJoystickConfig();
    setRadius(config_.radius);
    reposition();
}

void JoystickControl::setBottomDistance(double distance) {
    config_.bottomDistance = distance;
    reposition();
}

void JoystickControl::setHorizontalDistance(double distance) {
    config_.horizontalDistance = distance;
    reposition();
}

void JoystickControl::setRadius(double radius) {
    // Both limits are allowed: 36 and 136 are taken, while 35.9 leaves the config and the parts as
    // they were.
    if (radius < MIN_RADIUS || radius > MAX_RADIUS) return;
    config_.radius = radius;
    resize();
}

// Brings the parts to config_.radius without moving the view. The outlines are null on a stick
// that is not editable, hence the check.
void JoystickControl::resize() {
    const double r = config_.radius;
    ring_->setWidth(2 * r);
    ring_->setHeight(2 * r);
    knob_->setWidth(2 * r / INNER_RADIUS_DIVISOR);
    knob_->setHeight(2 * r / INNER_RADIUS_DIVISOR);
    touchCircle_->setRadius(r);
    if (params_.editable) {
        squareOutline_->setWidth(2 * r);
        squareOutline_->setHeight(2 * r);
        circleOutline_->setRadius(r);
    }
}

double JoystickControl::getX() const { return view_->getX(); }
double JoystickControl::getY() const { return view_->getY(); }
platform::Point JoystickControl::knobPosition() const { return {knob_->getX(), knob_->getY()}; }
void JoystickControl::toFront() { view_->toFront(); }

void JoystickControl::setParent(const components::ComponentPtr& parent, const components::InsertParams* insertParams) {
    view_->setParent(parent, insertParams);
}

void JoystickControl::moveKnobTo(const platform::TouchEvent& event) {
    // The view's origin is the ring's centre, so the local point is also the knob's offset. It is
    // not limited to the ring: the knob follows the finger outside it. A finger 30 right of and 30
    // below the centre reports 45 degrees.
    const platform::Point local = view_->toLocalCoordinates(event.x, event.y);
    knob_->setX(local.x);
    knob_->setY(local.y);
    if (params_.onRotation) params_.onRotation(utils::Geometry::degreesBetweenCoordinates(0, 0, local.x, local.y));
}

// Reports every phase as handled. Moves and ends count only while a touch is held, so a finger
// sliding in from outside does not start the stick.
bool JoystickControl::handleTouch(const platform::TouchEvent& event) {
    switch (event.phase) {
        case platform::TouchPhase::began:
            // With the focus, the later events of this touch keep coming to the target when the
            // finger leaves the circle.
            if (event.target) components::services::touches().setFocus(*event.target, event.id);
            // Set before the callbacks run, so that one which removes the stick still gets the
            // focus cleared. The first onRotation comes before onTouchDown.
            heldTouch_ = event.id;
            moveKnobTo(event);
            if (params_.onTouchDown) params_.onTouchDown();
            break;
        case platform::TouchPhase::moved:
            if (heldTouch_) moveKnobTo(event);
            break;
        case platform::TouchPhase::ended:
        case platform::TouchPhase::cancelled:
            if (heldTouch_) finishTouch(event);
            break;
    }
    return true;
}

// A cancelled touch lets go as a release does, so that whatever the press started stops, but it
// is no tap and no half of a double tap.
void JoystickControl::finishTouch(const platform::TouchEvent& event) {
    // handleTouch has checked that heldTouch_ is set. It is emptied before any callback, so a
    // remove() called from one finds no focus left to clear.
    components::services::touches().clearFocus(*heldTouch_);
    heldTouch_.reset();
    // Centring the knob reports no angle; the owner learns of it through onRelease.
    knob_->setX(0);
    knob_->setY(0);
    if (params_.onRelease) params_.onRelease();
    if (event.phase == platform::TouchPhase::ended) {
        const double now = components::services::clock().milliseconds();
        // Releases at 1000 and 1200 are 200 apart and make a double tap; a gap of exactly 250 does
        // not. std::abs keeps a clock that went back from passing as a short gap. Without an
        // onDoubleTap listener, the second release counts as another plain tap.
        if (params_.onDoubleTap && std::abs(now - lastTouchTime_) < DOUBLE_TAP_TIME) {
            params_.onDoubleTap();
        } else {
            if (params_.onTouchUp) params_.onTouchUp();
            if (params_.onTap) params_.onTap();
        }
        // Stored after a double tap as well, so a third quick release makes another double tap.
        lastTouchTime_ = now;
    } else if (params_.onTouchUp) {
        params_.onTouchUp();
    }
    if (params_.onTouchFinished) params_.onTouchFinished(event);
}

}  // namespace controls
