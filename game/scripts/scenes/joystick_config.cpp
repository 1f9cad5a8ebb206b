/*
 * Lets the player arrange the two on-screen sticks with three sliders and try them out in a test
 * mode. The sliders take their starting places from move_ but write to both sticks, so one slider
 * keeps the pair alike. scale_ converts between slider positions of 0 to 100 and distances or
 * radii. Test mode is one flag, testing_, from which toggleTest() sets the visibility of the
 * controls and rings and whether the sticks can be edited.
 */
#include "scripts/scenes/joystick_config.h"

#include <algorithm>

#include "scripts/components/rectangle.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/strings.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
constexpr double RADIUS_RANGE = 50;
constexpr double SLIDER_INSET = 100;
constexpr double CAPTION_SIZE = 12;
constexpr double SLIDER_OVERLAP = 8;
constexpr double BUTTON_GAP = 10;
constexpr double BUTTON_WIDTH = 100;
constexpr double RING_DROP = 20;
constexpr double MOVE_RING_SHARE = 0.7, AIM_RING_SHARE = 0.55;
constexpr double TICK_LENGTH = 10, TICK_WIDTH = 2, TICK_ROOM = 20;
const components::ColorList WHITE{255, 255, 255};
const components::ColorList CLEAR{255, 255, 255, 0};

double clampedPosition(double position) { return std::clamp(position, 0.0, 100.0); }
}  // namespace

// Position 0 is MIN_RADIUS and 100 is 50 more; position 40 adds 20. radiusPosition is the exact
// inverse and does not clamp, so a radius outside the range gives a position below 0 or above 100.
double JoystickSliderScale::radius(double position) const { return controls::MIN_RADIUS + position / 100 * RADIUS_RANGE; }
double JoystickSliderScale::radiusPosition(double radius) const { return (radius - controls::MIN_RADIUS) / RADIUS_RANGE * 100; }

JoystickConfigScene::JoystickConfigScene() : MenuScene({.focusManager = false}) {}
JoystickConfigScene::~JoystickConfigScene() = default;

void JoystickConfigScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    // Comes first because the ring sizes and slider widths below are worked out from it. On a 480
    // by 320 screen S is 320, which makes each slider 220 wide.
    scale_.S = std::min(Screen::width(), Screen::height());
    testing_ = false;
    // Groups of an earlier build must go: toggleTest() would still switch them, and the last entry
    // serves as the anchor for the next slider.
    sliderGroups_.clear();

    auto heading = parts::headingBand(layout, services::StringsService::getString("buttons.joystickConfig"));
    heading->setLeft(0);
    heading->setTop(Screen::top());
    // Save, defaults and cancel share this left edge, each hung from the bottom of the one before,
    // so they must be made in this order.
    const double column = Screen::right() - BUTTON_GAP - BUTTON_WIDTH;
    save_ = parts::captionedButton(layout, "buttons.save", [this] {
        move_->save();
        goTo(OPTIONS_SCENE);
    }, column, heading->getBottom() + BUTTON_GAP);
    defaults_ = parts::captionedButton(layout, "buttons.defaults", [this] { loadDefaults(); }, column, save_->getBottom() + BUTTON_GAP);
    cancel_ = parts::captionedButton(layout, "buttons.cancel", [this] { (*backAction())(); }, column,
                                     defaults_->getBottom() + BUTTON_GAP);
    edit_ = parts::captionedButton(layout, "buttons.edit", [this] { toggleTest(); }, Screen::centerX() - BUTTON_WIDTH / 2,
                                   Screen::centerY() - SceneCommon::COMMON_BUTTON_DEFAULTS.height / 2);
    // The screen opens in editing mode. This button and the test button both call toggleTest(),
    // and only one of them is visible at a time.
    edit_->setVisible(false);

    // The two rings share a centre and differ in size to stay apart: with S = 320 their radii are
    // 112 and 88. They are made before the sticks, whose rotation callbacks need the ticks.
    const double halfS = scale_.S / 2;
    moveRing_ = testRing(layout, MOVE_RING_SHARE * halfS, "moveRing");
    aimRing_ = testRing(layout, AIM_RING_SHARE * halfS, "aimRing");

    auto stick = [&](const char* caption, const char* align, const Ring& ring) {
        // Held weakly, so a stick does not keep the tick alive and a turn reported after the tick
        // is gone does nothing.
        const std::weak_ptr<components::Composite> tick = ring.tick;
        return std::make_unique<controls::JoystickControl>(controls::JoystickParams{
            .hAlign = align,
            .parent = layout,
            .caption = caption,
            .editable = true,
            .editing = true,
            // The tick is drawn at the ring's top, a quarter turn back from 0 degrees.
            .onRotation = [tick](double angle) {
                if (auto turned = tick.lock()) turned->setAngle(angle + 90);
            }});
    };
    move_ = stick("Move", "left", moveRing_);
    aim_ = stick("Aim", "right", aimRing_);

    const controls::JoystickControl& m = *move_;
    // The first group starts level with the save button; each later one starts at the bottom of
    // the group that slider() added last. Changing the order of these calls therefore changes the
    // layout.
    bottom_ = slider(layout, "optionNames.distanceFromBottom", save_->getTop(), scale_.bottomPosition(m.getBottomDistance()),
                     [this](double v) {
                         move_->setBottomDistance(scale_.bottomDistance(v));
                         aim_->setBottomDistance(scale_.bottomDistance(v));
                     });
    sides_ = slider(layout, "optionNames.distanceFromSides", sliderGroups_.back()->getBottom(),
                    scale_.sidePosition(m.getHorizontalDistance()), [this](double v) {
                        move_->setHorizontalDistance(scale_.sideDistance(v));
                        aim_->setHorizontalDistance(scale_.sideDistance(v));
                    });
    size_ = slider(layout, "optionNames.joystickSize", sliderGroups_.back()->getBottom(), scale_.radiusPosition(m.getRadius()),
                   [this](double v) {
                       move_->setRadius(scale_.radius(v));
                       aim_->setRadius(scale_.radius(v));
                   });

    test_ = parts::captionedButton(layout, "buttons.test", [this] { toggleTest(); }, Screen::centerX() - BUTTON_WIDTH / 2,
                                   Screen::bottom() - BUTTON_GAP - SceneCommon::COMMON_BUTTON_DEFAULTS.height);
}

// Makes the still circle and, apart from it, a group that carries the tick, so that turning the
// group moves the tick along the circle. Both start hidden and appear together in test mode.
JoystickConfigScene::Ring JoystickConfigScene::testRing(const components::ComponentPtr& layout, double radius, const char* name) {
    namespace Screen = utils::Screen;
    const double x = Screen::centerX(), y = Screen::centerY() + RING_DROP;
    components::CircleParams circle;
    circle.radius = radius;
    circle.x = x;
    circle.y = y;
    circle.color = CLEAR;
    circle.strokeColor = WHITE;
    circle.strokeWidth = TICK_WIDTH;
    circle.visible = false;
    circle.parent = layout;
    Ring ring{.ring = components::Circle::create(circle)};
    parts::name(*ring.ring, name);

    components::ComponentParams group;
    group.x = x;
    group.y = y;
    group.visible = false;
    group.parent = layout;
    ring.tick = components::Composite::create(group);
    parts::name(*ring.tick, std::string(name) + ".tick");
    // This clear square is centred on the group's origin and reaches beyond the tick, so the group
    // extends equally to all sides although the tick is at the top only. For a radius of 112 the
    // side is 244: the square ends 122 from the centre, the tick at 117.
    const double side = 2 * radius + TICK_ROOM;
    components::RectangleParams room;
    room.width = side;
    room.height = side;
    room.x = 0;
    room.y = 0;
    room.color = CLEAR;
    room.parent = ring.tick;
    components::Rectangle::create(room);
    components::RectangleParams tick;
    tick.width = TICK_WIDTH;
    tick.height = TICK_LENGTH;
    tick.x = 0;
    // Puts the middle of the tick on the circle's line, half inside and half outside.
    tick.y = -radius;
    tick.color = WHITE;
    tick.parent = ring.tick;
    components::Rectangle::create(tick);
    return ring;
}

// Builds one captioned slider whose moves go to `apply` as a position, not as a distance or
// radius; the caller's function does the converting. With continuous updates the sticks follow
// during the drag.
controls::SliderPtr JoystickConfigScene::slider(const components::ComponentPtr& layout, const char* captionId, double top,
                                                double position, std::function<void(double position)> apply) {
    const parts::SliderGroup group = parts::sliderGroup(
        {.parent = layout,
         .caption = services::StringsService::getString(captionId),
         .captionSize = CAPTION_SIZE,
         .sliderWidth = scale_.S - SLIDER_INSET,
         .overlap = SLIDER_OVERLAP,
         .top = top,
         // A stored layout outside the range shows the range's end; the sticks keep it until moved.
         .slider = {.value = clampedPosition(position),
                    .continuousUpdates = true,
                    .onChange = [apply = std::move(apply)](std::optional<double>, double v) { apply(v); }}});
    // Kept so that the next slider can be placed below this group and toggleTest() can hide it
    // with its caption.
    sliderGroups_.push_back(group.layout);
    return group.slider;
}

// The flag flips first and everything after it is set from the new value, so the parts cannot
// disagree. Any control added to the editing view has to be switched here too, or it stays on
// screen during a test.
void JoystickConfigScene::toggleTest() {
    testing_ = !testing_;
    move_->edit(!testing_);
    aim_->edit(!testing_);
    for (const controls::ButtonPtr& button : {test_, save_, cancel_, defaults_}) button->setVisible(!testing_);
    for (const components::ComponentPtr& group : sliderGroups_) group->setVisible(!testing_);
    edit_->setVisible(testing_);
    for (const Ring* ring : {&moveRing_, &aimRing_}) {
        ring->ring->setVisible(testing_);
        ring->tick->setVisible(testing_);
    }
}

void JoystickConfigScene::loadDefaults() {
    // Loaded into the sticks directly, not just through the sliders: a slider already at the
    // default's position does not move and so would set nothing.
    move_->loadDefaultConfig();
    aim_->loadDefaultConfig();
    // Each slider that moves sets both sticks to its value, so a default outside its range is
    // clamped to that range.
    const controls::JoystickConfig defaults = move_->config();
    // `defaults` is a copy, so what one slider writes to the sticks does not change the figures
    // for the next. A default radius 60 above MIN_RADIUS would be position 120; the slider goes to
    // 100, and if that moves it, both sticks get 50 above.
    bottom_->setValue(clampedPosition(scale_.bottomPosition(defaults.bottomDistance)));
    sides_->setValue(clampedPosition(scale_.sidePosition(defaults.horizontalDistance)));
    size_->setValue(clampedPosition(scale_.radiusPosition(defaults.radius)));
}

// Cancel runs this same action. It leaves without move_->save(), which only the save button calls.
std::optional<SceneCommon::BackAction> JoystickConfigScene::backAction() {
    return [this] {
        goTo(OPTIONS_SCENE);
        return true;
    };
}

}  // namespace scenes
