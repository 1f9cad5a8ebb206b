/*
 * Shows a picture and a typed-out text over a paused level, and runs a continuation once it has
 * closed. create() checks the params, builds the view and starts the typewriter, whose completion
 * starts a fade that keeps renewing itself. A tap and the A button both end in skip(), which
 * completes the text first and hides the overlay on a later call. scope_ marks the time in which
 * the overlay is live: create() sets it once the params have passed, exit() clears it, and
 * enter(), skip() and exit() look at it before they act.
 */
#include "scripts/overlays/level_intro.h"

#include <stdexcept>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene_manager.h"
#include "platform/transition/easing.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/world.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace overlays {

namespace {

using Look = LevelIntroLook;
namespace Screen = utils::Screen;

const utils::ColorList WHITE{255, 255, 255};

// The comparison is strict, so a square screen counts as landscape. The size is read afresh on
// each call, which is why place() and describe() follow a rotation just by running again.
bool portrait() { return Screen::width() < Screen::height(); }

// The picture's centre: a quarter of the screen above the centre in portrait, left of it in
// landscape; the description sits as far below or right.
platform::Point pictureCentre() {
    if (portrait()) return {Screen::centerX(), Screen::centerY() - Screen::height() / 4};
    return {Screen::centerX() - Screen::width() / 4, Screen::centerY()};
}

platform::Point descriptionCentre() {
    if (portrait()) return {Screen::centerX(), Screen::centerY() + Screen::height() / 4};
    return {Screen::centerX() + Screen::width() / 4, Screen::centerY()};
}

// The margin comes off both sides. A portrait screen 320 wide gives 320 - 40 = 280; a landscape
// screen 480 wide gives half, 240, less 40, so 200.
double descriptionWidth() {
    return (portrait() ? Screen::width() : Screen::width() / 2) - 2 * Look::SIDE_MARGIN;
}

components::TextParams whiteText(const components::ComponentPtr& parent) {
    components::TextParams p;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = Look::FONT_SIZE;
    p.color = WHITE;
    p.parent = parent;
    return p;
}

// The picture comes from a level pack: it is shown only from inside the resource folder.
void requireInsideResources(const std::string& image) {
    // An empty answer from resolve() is taken as a path that leaves the folder. The throw comes
    // before create() has built anything or paused the World.
    if (!components::services::files().resolve(platform::Folder::resources, image))
        throw std::invalid_argument("The intro picture [" + image + "] leads outside the resource folder.");
}

// Gives one of two shapes behind the same pointer. The layout with the button picture needs both a
// connected controller and a picture for its A button; if either is lacking, the tap caption is
// used.
components::ComponentPtr makeContinueInstruction(const components::ComponentPtr& parent) {
    const std::optional<std::string> buttonImage =
        GameController::isControllerConnected() ? GameController::getButtonImage(GameController::EventType::A_BUTTON)
                                                : std::nullopt;
    components::ComponentPtr made;
    if (buttonImage) {
        components::LayoutParams layout;
        layout.parent = parent;
        made = components::AbsoluteLayout::create(layout);
        components::ImageParams image;
        image.file = *buttonImage;
        image.width = Look::BUTTON_IMAGE_SIZE;
        image.height = Look::BUTTON_IMAGE_SIZE;
        image.left = 0.0;
        image.top = 0.0;
        image.parent = made;
        components::Image::create(image);
        components::TextParams caption = whiteText(made);
        caption.text = Look::CONTROLLER_CAPTION;
        // The picture covers 0 to 20 in both directions, so the caption begins at 20, right beside
        // it, with its y at 10, the picture's middle.
        caption.left = Look::BUTTON_IMAGE_SIZE;
        caption.y = Look::BUTTON_IMAGE_SIZE / 2;
        components::Text::create(caption);
    } else {
        components::TextParams caption = whiteText(parent);
        caption.text = Look::TAP_CAPTION;
        made = components::Text::create(caption);
    }
    // Stays invisible until the whole text is shown and pulse(true) fades it in.
    made->setAlpha(0);
    return made;
}

}  // namespace

void LevelIntroOverlay::create(const platform::SceneEvent& event) {
    // Params of another type give a null pointer and are reported as a missing image. An empty
    // text passes, as only its absence is refused.
    const auto* given = std::any_cast<LevelIntroParams>(&event.params);
    components::require(given && given->image, "image is a required param for the intro overlay.");
    components::require(given->text.has_value(), "text is a required param for the intro overlay.");
    requireInsideResources(*given->image);
    text_ = *given->text;
    onComplete_ = given->onComplete;

    view().name = "level_intro";
    layout_ = components::SceneLayout::create({.group = viewPtr()});
    // Set only after the checks that can throw. Were it set earlier, exit() after a refused
    // creation would resume a World that this overlay had not paused.
    scope_.emplace();

    components::RectangleParams background;
    background.width = Screen::width();
    // The content area follows the device's aspect, so it reaches from the screen's origin down.
    background.height = Screen::bottom();
    background.color = utils::ColorList{0, 0, 0, 128};
    background.parent = layout_;
    parts_.background = components::Rectangle::create(background);
    parts_.background->setLeft(Screen::left());
    parts_.background->setTop(Screen::top());

    parts_.continueInstruction = makeContinueInstruction(layout_);

    components::ImageParams picture;
    picture.file = *given->image;
    picture.width = Look::PICTURE_SIZE;
    picture.height = Look::PICTURE_SIZE;
    picture.parent = layout_;
    parts_.picture = components::Image::create(picture);

    // Must follow the scope and the continue instruction: when the text is complete, the
    // typewriter calls pulse(), which uses both.
    describe(std::nullopt);

    // Every touch is the overlay's; only its end skips.
    const platform::GroupPtr& group = viewPtr();
    const auto touchId = group->addTouchListener([this](const platform::TouchEvent& touch) {
        if (touch.phase == platform::TouchPhase::ended) skip();
        return true;
    });
    // The weak pointer keeps the subscription from holding the group alive, and makes the removal
    // do nothing if the group has gone first.
    scope_->keep(platform::Subscription([weak = std::weak_ptr<platform::Group>(group), touchId] {
        if (const auto shown = weak.lock()) shown->removeTouchListener(touchId);
    }));
    place();

    if (platform::Runtime* runtime = utils::runningGame().runtime()) {
        scope_->keep(runtime->onOrientation([this](platform::Orientation orientation) {
            if (!SceneCommon::isValidOrientationChange(orientation)) return;
            place();
            // The index is read before describe() throws the old typewriter away, and the new one
            // takes over from there: stopped at index 40, it goes on from 40. The description is
            // rebuilt because its width and place depend on the screen.
            typewriter_->stop();
            const std::size_t typed = typewriter_->getCurrentIndex();
            describe(typed);
        }));
    }
    engine::World::pause();
}

void LevelIntroOverlay::enter(const platform::SceneEvent&) {
    if (!scope_ || !GameController::isControllerConnected()) return;
    GameController::registerListener(Look::CONTROLLER_ID, GameController::EventType::A_BUTTON, [this](GameController::Payload) {
        skip();
        return true;
    });
    // The listener captures this overlay, so its removal is tied to the scope and it ends at
    // exit().
    scope_->keep(platform::Subscription([] { GameController::unregisterId(Look::CONTROLLER_ID); }));
}

void LevelIntroOverlay::exit(const platform::SceneEvent&) {
    // The layout is only set aside here and removed in didExit(), so the picture and text are
    // still there while the closing effect runs.
    leavingLayout_ = std::move(layout_);
    // An intro refused at its creation paused nothing and has nothing to hand back.
    if (!scope_) return;
    // The scope holds the rotation, touch and A button listeners and the running fade.
    scope_.reset();
    fade_ = {};
    typewriter_.reset();
    parts_ = {};
    // The World resumes before the continuation, which therefore finds it running.
    engine::World::resume();
    // Kept: the continuation may show the next overlay, which destroys this one.
    const std::function<void()> onComplete = std::move(onComplete_);
    if (onComplete) onComplete();
}

void LevelIntroOverlay::didExit(const platform::SceneEvent&) {
    if (leavingLayout_) leavingLayout_->remove();
    leavingLayout_.reset();
}

// While the text is still typing it takes two calls to close; once it has finished by itself, one
// is enough. The typewriter is made in create() and dropped in exit() together with the scope, so
// the one test covers both.
void LevelIntroOverlay::skip() {
    if (!scope_) return;
    if (typewriter_->isComplete()) {
        if (platform::SceneManager* scenes = SceneCommon::sceneManager())
            scenes->hideOverlay("ZoomOut", Look::CLOSE_TIME);
        return;
    }
    // Its completion starts the pulsing.
    typewriter_->complete();
}

// Each fade starts the opposite one when it ends, so the pulsing goes on until the scope is
// cleared. The cancel comes first because a rotation starts a new typewriter, whose completion
// calls pulse(true) again; without it two loops could work on the same instruction.
void LevelIntroOverlay::pulse(bool fadeIn) {
    components::services::transitions().cancel(fade_);
    platform::TransitionParams fade;
    fade.alpha = fadeIn ? Look::PULSE_ALPHA : 0.0;
    fade.time = Look::PULSE_TIME;
    fade.easing = fadeIn ? platform::easing::outExpo : platform::easing::inExpo;
    fade.onComplete = [this, fadeIn] { pulse(!fadeIn); };
    fade_ = scope_->to(parts_.continueInstruction->display.primaryObject, std::move(fade));
}

// Moves only the picture and the instruction. The description is left to describe(), since a new
// screen shape can change its width too. With the right edge at 480, the instruction ends at 470.
void LevelIntroOverlay::place() {
    const platform::Point picture = pictureCentre();
    parts_.picture->setX(picture.x);
    parts_.picture->setY(picture.y);
    parts_.continueInstruction->setRight(Screen::right() - Look::CORNER_MARGIN);
    parts_.continueInstruction->setBottom(Screen::bottom() - Look::CORNER_MARGIN);
}

void LevelIntroOverlay::describe(std::optional<std::size_t> startingIndex) {
    // The typewriter writes into the description, so it goes before the text object is removed.
    typewriter_.reset();
    if (parts_.description) parts_.description->remove();
    const double width = descriptionWidth();
    components::TextParams description = whiteText(layout_);
    // The box starts empty but gets the height of the full text, so it need not grow during
    // typing: a measured 84 gives 94.
    description.text = "";
    description.width = width;
    description.height =
        utils::TextUtil::getHeight(text_, width, Look::FONT_SIZE, utils::Fonts::defaultFont) + Look::EXTRA_HEIGHT;
    const platform::Point centre = descriptionCentre();
    description.x = centre.x;
    description.y = centre.y;
    parts_.description = components::Text::create(description);
    typewriter_ = std::make_unique<controls::TextFiller>(controls::TextFillerParams{
        .text = text_, .textObj = parts_.description, .onComplete = [this] { pulse(true); }, .startingIndex = startingIndex});
    typewriter_->start();
}

}  // namespace overlays
