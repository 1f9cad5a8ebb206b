/*
 * Runs the part of a results screen that does not depend on the kind of level. A derived overlay
 * calls begin first, builds its column and buttons on layout_, and starts payGems, whose end calls
 * back into the derived showButtons. From then on a button or the back key goes through leave,
 * which hands the navigation to the after-level popup. The flags buttonsShown_ and leaving_ keep
 * the focus ring and back key in step whichever comes first, while scope_ and visit_ bound the
 * callbacks to the time between begin and exit.
 */
#include "scripts/overlays/results_overlay.h"

#include <utility>

#include "platform/scene/scene_manager.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/services/after_level_popup.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace overlays {

namespace {
namespace Look = ResultsOverlayLook;
namespace Screen = utils::Screen;
}  // namespace

// Without a scene manager nothing happens. The overlay is hidden before the scene change is
// requested, and params is moved into that request.
void leaveResultsFor(const char* scene, platform::SceneParams params) {
    platform::SceneManager* scenes = SceneCommon::sceneManager();
    if (!scenes) return;
    scenes->hideOverlay();
    scenes->gotoScene(scene, {.effect = Look::NAVIGATION_EFFECT, .time = Look::NAVIGATION_TIME, .params = std::move(params)});
}

// The object check comes before the lookup, so a null record gives false. A number such as 1 also
// gives false, since nothing but a JSON boolean is read.
bool flagOf(const platform::Json& record, const char* name) {
    if (!record.is_object()) return false;
    const auto found = record.find(name);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}

void ResultsOverlay::goToTitle() { leaveResultsFor(SceneCommon::TITLE_SCENE); }

void ResultsOverlay::replay() {
    if (platform::SceneManager* scenes = SceneCommon::sceneManager()) scenes->reloadScene();
}

// Must run before button, showColumn and payGems: they use layout_ as parent or dereference
// scope_, which is empty until here.
void ResultsOverlay::begin() {
    layout_ = components::SceneLayout::create({.group = viewPtr()});
    scope_.emplace();
    // The number is never read; what counts is whether the pointer is still alive, which weak
    // copies test.
    visit_ = std::make_shared<const int>(0);
    components::RectangleParams dim;
    dim.width = Screen::width();
    dim.height = Screen::bottom();
    dim.left = Screen::left();
    dim.top = 0;
    dim.color = components::ColorList{0, 0, 0, 128};
    dim.parent = layout_;
    components::Rectangle::create(dim)->display.primaryObject->name = "results.backdrop";
}

void ResultsOverlay::styleCaption(components::TextParams& params) {
    params.font = std::string(utils::Fonts::titleFont);
    params.fontSize = Look::CAPTION_SIZE;
    params.color = components::ColorList{255, 255, 255};
}

controls::ButtonPtr ResultsOverlay::button(const char* captionId, std::function<void()> onRelease, double left, double top) {
    controls::ButtonPtr made = SceneCommon::renderCommonButton(
        {.caption = services::StringsService::getString(captionId), .listener = std::move(onRelease), .parent = layout_, .left = left, .top = top});
    made->setVisible(false);
    // The caption id becomes part of the object name, for example "results.buttons.replay".
    made->getLayout()->display.primaryObject->name = std::string("results.") + captionId;
    return made;
}

void ResultsOverlay::showColumn(const std::shared_ptr<ResultsColumn>& column) {
    const auto& layout = column->layout;
    // The size is read from the built column, so its lines must be in place before this call.
    layout->setLeft(Screen::centerX() - layout->getWidth() / 2);
    layout->setTop(Screen::centerY() - layout->getHeight() / 2);
    startResultsColumn(column, *scope_);
}

void ResultsOverlay::makeReplayAndMenu(controls::ButtonPtr& replayButton, controls::ButtonPtr& menuButton) {
    const double right = Screen::right() - Look::RIGHT_BUTTONS_LEFT;
    // Inside the lambdas replay and goToTitle are the static ways out, and levelEnd() is asked at
    // the press, not when the button is made.
    replayButton = button("buttons.replay", [this] { leave(replay, levelEnd()); }, right, Screen::bottom() - Look::REPLAY_TOP);
    menuButton = button("buttons.menu", [this] { leave(goToTitle, levelEnd()); }, right, Screen::bottom() - Look::MENU_TOP);
}

void ResultsOverlay::payGems(const controls::GemCounterPtr& counter, int reward, std::function<platform::Point()> from) {
    // This timer is started through scope_, which exit resets, so it uses the overlay directly;
    // the gem flight further down is not and has to check the visit.
    scope_->performWithDelay(Look::PAYMENT_DELAY, [this, counter, reward, from = std::move(from)](const platform::TimerEvent&) {
        // With nothing to fly no completion would ever come, so the buttons must be shown from
        // here, still after the delay.
        if (!counter || reward <= 0) {
            showButtons();
            return;
        }
        // Asked now rather than when payGems was called, so the start point matches where the
        // reward stands after the delay.
        const platform::Point start = from();
        // The flights belong to the counter, which may outlive this overlay (a scene change
        // while gems fly): the completion finds the overlay only while this visit lasts.
        counter->addGems({.qty = reward,
                          .x = start.x + Look::PAYMENT_OFFSET,
                          .y = start.y,
                          .onComplete = [this, visit = std::weak_ptr<const int>(visit_)] {
                              // exit drops the last strong reference held here, so a flight that
                              // lands later fails the lock and leaves the overlay alone.
                              if (visit.lock()) showButtons();
                          }});
    });
}

void ResultsOverlay::makeFocusRing(const std::vector<controls::ButtonPtr>& ring) {
    focus_ = controls::FocusManager::create();
    for (const controls::ButtonPtr& entry : ring) focus_->insertFocusable(entry);
    // If the buttons were shown before the ring existed, no later resume would come, so the ring
    // then stays active. Once leaving has begun it is suspended in either case.
    if (!buttonsShown_ || leaving_) focus_->suspend();
}

void ResultsOverlay::addBackHandler(std::function<void()> onBack) {
    // Keeps a late showButtons from bringing the back key to life again after leave has taken it
    // away.
    if (leaving_) return;
    backHandle_ = SceneCommon::addBackHandler([onBack = std::move(onBack)] {
        onBack();
        return true;
    });
}

// Both leave and exit come through here. The exchange empties backHandle_ first, so a second call
// passes null instead of a handle already given back.
void ResultsOverlay::removeBackHandler() { SceneCommon::removeBackHandler(std::exchange(backHandle_, nullptr)); }

void ResultsOverlay::leave(std::function<void()> navigation, LevelEnd levelEnd) {
    if (leaving_) return;
    // Set before anything else so that a second press during the popup returns at once. It is not
    // cleared here again, so one overlay object leaves at most once.
    leaving_ = true;
    if (focus_) focus_->suspend();
    removeBackHandler();
    // The popup receives everything by value or pointer up front. rateApp is null when the overlay
    // was made without dialogs.
    services::AfterLevelPopup::ShowParams popup{.callback = std::move(navigation),
                                                .parent = layout_,
                                                .worldIndex = levelEnd.worldIndex,
                                                .levelIndex = levelEnd.levelIndex,
                                                .wavesCompleted = levelEnd.wavesCompleted,
                                                .rateApp = dialogs_ ? &dialogs_->rateApp : nullptr};
    // The navigation may end this overlay before show returns: nothing of it is touched after.
    services::AfterLevelPopup::show(std::move(popup));
}

void ResultsOverlay::exit(const platform::SceneEvent&) {
    // Left another way while the review request was up (its navigation ran, or never will).
    if (leaving_) services::AfterLevelPopup::cancel();
    removeBackHandler();
    if (focus_) focus_->destroy();
    focus_.reset();
    // Ending the scope and the visit here cuts off the pending timer and the gem completion before
    // the overlay goes away.
    scope_.reset();
    visit_.reset();
    // The layout is only set aside, so the picture stays up while the scene is leaving; didExit
    // removes it. layout() returns null from here on.
    leavingLayout_ = std::move(layout_);
}

void ResultsOverlay::didExit(const platform::SceneEvent&) {
    if (leavingLayout_) leavingLayout_->remove();
    leavingLayout_.reset();
}

}  // namespace overlays
