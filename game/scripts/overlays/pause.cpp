/*
 * Slides a pause menu over a running level and away again, with the World and the music halted in
 * between. create() builds the caption, the equip control and the buttons and gives PauseControl a
 * way to call resume(); enter() pauses the music, calls onPause and starts the slide in. From
 * there the player either goes on through resume(), which reverses the slides and then hides the
 * overlay, or leaves through a button, whose scene change runs by way of leaveBy(). The header and
 * the blind in params_ belong to the level and outlast the overlay, while parts_ and both scopes
 * end in exit().
 */
#include "scripts/overlays/pause.h"

#include <string>
#include <utility>

#include "platform/scene/scene_manager.h"
#include "scripts/engine/world.h"
#include "scripts/levels/level.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/services/ads.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace overlays {

namespace {

using Look = PauseOverlayLook;
namespace Screen = utils::Screen;
namespace PauseControl = controls::PauseControl;

// The scene change a button leads to, run once the interstitial is over. It reaches the scene
// manager at that moment: the overlay may be gone by then.
void leaveBy(std::function<void(platform::SceneManager&)> change) {
    auto run = [change = std::move(change)] {
        if (platform::SceneManager* scenes = SceneCommon::sceneManager()) change(*scenes);
    };
    // With an ads service the change waits for the callback; without one it runs at once. The
    // function is moved only in the first branch, so it is still whole in the second.
    if (services::AdsService* ads = services::AdsService::current()) ads->displayInterstitial(std::move(run));
    else run();
}

platform::SceneOptions leaving(platform::SceneParams params = {}) {
    return {.effect = Look::LEAVE_EFFECT, .time = Look::LEAVE_TIME, .params = std::move(params)};
}

// Where Map leads: a campaign level's own chooser with the level focused, else survival's.
std::function<void(platform::SceneManager&)> toChooser(const levels::Level* level) {
    if (level && level->worldIndex) {
        // The closure takes copies of the indices and not the level, which may be gone by the time
        // the interstitial is over.
        const scenes::LevelChooserParams params{.worldIndex = level->worldIndex, .levelIndex = level->levelIndex};
        return [params](platform::SceneManager& scenes) {
            scenes.hideOverlay();
            scenes.gotoScene(SceneCommon::LEVEL_CHOOSER_SCENE, leaving(params));
        };
    }
    // Also reached without a level; the index is then nullopt.
    const scenes::SurvivalChooserParams params{.survivalLevelIndex = level ? level->survivalLevelIndex : std::nullopt};
    return [params](platform::SceneManager& scenes) {
        scenes.hideOverlay();
        scenes.gotoScene(SceneCommon::SURVIVAL_CHOOSER_SCENE, leaving(params));
    };
}

}  // namespace

// The way the overlay slides: the screen's height less the header, which comes to rest along the
// bottom edge. A screen 320 high with a header of 40 gives 280; without a header it is the full
// 320.
double PauseOverlay::travel() const {
    const double header = params_.headerLayout ? params_.headerLayout->getHeight() : 0;
    return Screen::height() - header;
}

// The name picks the pictures and the display name alike: "map" gives images/buttons/map_up.png,
// map_down.png and map_focused.png, and an object called pause.map. A new button therefore needs
// all three files.
controls::ButtonPtr PauseOverlay::makeButton(const char* name, std::function<void()> action) {
    const std::string stem = std::string("images/buttons/") + name;
    controls::ButtonParams p;
    p.backgrounds = controls::ButtonBackgrounds{.up = stem + "_up.png", .down = stem + "_down.png"};
    p.width = Look::BUTTON_SIZE;
    p.height = Look::BUTTON_SIZE;
    p.parent = parts_->column;
    p.outlineOnFocus = false;
    p.onRelease = std::move(action);
    p.images.push_back(controls::focusPicture(stem + "_focused.png", Look::BUTTON_SIZE));
    // The A button hint needs a connected controller and a picture for it. Its right and bottom
    // edges are set to the button's size, which puts it in the lower right corner, and it shows
    // only with the focus.
    if (GameController::isControllerConnected()) {
        if (const std::optional<std::string> file = GameController::getButtonImage(GameController::EventType::A_BUTTON)) {
            controls::ButtonImageParams indicator;
            indicator.image.file = *file;
            indicator.image.width = Look::INDICATOR_SIZE;
            indicator.image.height = Look::INDICATOR_SIZE;
            indicator.image.right = Look::BUTTON_SIZE;
            indicator.image.bottom = Look::BUTTON_SIZE;
            indicator.showOnFocus = true;
            p.images.push_back(std::move(indicator));
        }
    }
    auto button = controls::Button::create(p);
    button->getLayout()->display.primaryObject->name = std::string("pause.") + name;
    return button;
}

void PauseOverlay::create(const platform::SceneEvent& event) {
    view().name = "pause";
    // The reference form of any_cast throws std::bad_any_cast for params of another type. The
    // params are copied, so they last beyond the event.
    params_ = std::any_cast<const controls::PauseOverlayParams&>(event.params);
    layout_ = components::SceneLayout::create({.group = viewPtr()});
    // Taken before any slide moves the header, as resume() sends it back to exactly this y.
    if (params_.headerLayout) headerRestY_ = params_.headerLayout->display.primaryObject->y();
    parts_ = std::make_unique<PauseOverlayParts>();
    scope_.emplace();

    components::TextParams caption;
    caption.text = params_.levelCaption + " - " + services::StringsService::getString("titles.paused");
    caption.font = std::string(utils::Fonts::titleFont);
    caption.fontSize = Look::CAPTION_SIZE;
    caption.color = components::ColorList{255, 255, 255};
    caption.parent = layout_;
    caption.x = Screen::centerX();
    caption.top = Screen::top() + Look::MARGIN;
    parts_->caption = components::Text::create(caption);
    parts_->caption->display.primaryObject->name = "pause.caption";

    const levels::LevelPtr level = params_.level.lock();
    // The equip control needs a gem counter, so without a level or its counter parts_->equip stays
    // null.
    if (level && level->gemCounter) {
        parts_->equip = controls::PlayerEquipControl::create({.parent = layout_,
                                                              .gemCounter = level->gemCounter,
                                                              .service = &services::gameEquipment(),
                                                              .disabled = true,
                                                              .x = Screen::centerX(),
                                                              .y = Screen::centerY()});
    }

    components::LinearLayoutParams column;
    column.parent = layout_;
    parts_->column = components::LinearLayout::create(column);
    parts_->menu = makeButton("menu", [] {
        leaveBy([](platform::SceneManager& scenes) {
            scenes.hideOverlay();
            scenes.gotoScene(SceneCommon::TITLE_SCENE, leaving());
        });
    });
    parts_->column->insertGap(Look::MARGIN);
    parts_->map = makeButton("map", [chooser = toChooser(level.get())] { leaveBy(chooser); });
    parts_->column->insertGap(Look::MARGIN);
    parts_->restart = makeButton("restart", [] { leaveBy([](platform::SceneManager& scenes) { scenes.reloadScene(); }); });
    // The column ends where the header begins once that has slid down: with the bottom at 320 and
    // a header of 40, at 280. This is done after the buttons are in, so the edges set are those of
    // the full column.
    const double headerHeight = params_.headerLayout ? params_.headerLayout->getHeight() : 0;
    parts_->column->setRight(Screen::right() - Look::COLUMN_INSET);
    parts_->column->setBottom(Screen::bottom() - headerHeight);

    // PauseControl is given a function that may be called after this overlay has gone. It
    // therefore holds only a weak pointer to self_, which exit() resets, and from then on the call
    // does nothing.
    self_ = std::make_shared<PauseOverlay*>(this);
    PauseControl::setResumeFunction([weak = std::weak_ptr<PauseOverlay*>(self_)] {
        if (const auto self = weak.lock()) (*self)->resume();
    });
    engine::World::pause();
}

void PauseOverlay::enter(const platform::SceneEvent&) {
    parts_->focusManager = controls::FocusManager::create();
    if (const controls::ButtonPtr resume = PauseControl::getResumeButton()) parts_->focusManager->insert(resume);
    for (const controls::ButtonPtr& button : {parts_->menu, parts_->map, parts_->restart}) parts_->focusManager->insert(button);
    // The buttons take no focus while they are still moving; the end of the blind's slide wakes
    // the manager again.
    parts_->focusManager->suspend();
    if (services::SoundService* sound = services::SoundService::current()) sound->pauseMusic();
    if (params_.onPause) params_.onPause();
    slideIn();
}

void PauseOverlay::slideIn() {
    const double distance = travel();
    // The slide in has a scope of its own, so resume() can cut it short and leave scope_ usable
    // for the slide out.
    slideIn_.emplace();
    // from() with a delta starts the object that far from its present place and brings it back
    // there: with a distance of 280, one resting at y 0 starts at -280. The layout and the blind
    // share the distance and so come down together.
    slideIn_->from(layout_->display.primaryObject, {.y = -distance, .delta = true});
    if (const auto& background = params_.pauseOverlayBackground) {
        background->setVisible(true);
        background->toFront();
        slideIn_->from(background->display.primaryObject, {.y = -distance, .delta = true, .onComplete = [this] {
            // The check allows for parts_ having been dropped by exit(). The back key is taken
            // only now, when the blind has arrived.
            if (parts_ && parts_->focusManager) parts_->focusManager->resume();
            backHandle_ = SceneCommon::addBackHandler([] {
                PauseControl::trigger();
                return true;
            });
        }});
    }
    if (const auto& header = params_.headerLayout) {
        header->toFront();
        // Adds the gap between the header's bottom edge and the screen's to its resting y. A
        // header at y 0 whose bottom is at 40 goes to 280 on a screen ending at 320.
        slideIn_->to(header->display.primaryObject, {.y = headerRestY_ + Screen::bottom() - header->getBottom()});
    }
}

void PauseOverlay::resume() {
    // A second call during the slide out would start the slides again and resume the World twice.
    if (resuming_) return;
    resuming_ = true;
    SceneCommon::removeBackHandler(backHandle_);
    backHandle_.reset();
    // Ends a slide in that is still under way before the opposite slides start on the same
    // objects.
    slideIn_.reset();
    const double distance = travel();
    // The blind and the header belong to the level: their slides finish even once the overlay
    // has gone, and end with the level.
    const levels::LevelPtr level = params_.level.lock();
    // If the level has already gone, the overlay's own scope takes its place.
    components::Scope& levelScope = level ? level->scope : *scope_;
    if (const auto& background = params_.pauseOverlayBackground) {
        levelScope.to(background->display.primaryObject,
                      {.y = -distance, .delta = true, .onComplete = [weak = std::weak_ptr<components::Rectangle>(background)] {
                          const auto shown = weak.lock();
                          if (!shown || !shown->isValid()) return;
                          // The blind is hidden back at its resting place, not where the slide
                          // left it. slideIn() takes the present position as its goal, so without
                          // this the next pause would bring the blind to rest a whole distance too
                          // high.
                          shown->setTop(Screen::top());
                          shown->setVisible(false);
                      }});
    }
    if (const auto& header = params_.headerLayout) levelScope.to(header->display.primaryObject, {.y = headerRestY_});
    // The closure holds a copy of onResume and not this overlay, whose params_ may go with the
    // hiding. onResume runs while the World is still paused; the World resumes last.
    scope_->to(layout_->display.primaryObject, {.y = -distance, .delta = true, .onComplete = [onResume = params_.onResume] {
        // The overlay is gone once hidden: nothing of it is reached after that.
        if (onResume) onResume();
        if (platform::SceneManager* scenes = SceneCommon::sceneManager()) scenes->hideOverlay();
        engine::World::resume();
    }});
}

// Reached after resume() and also when a button changes the scene, so the back handler and the
// slide in are cleared here as well.
void PauseOverlay::exit(const platform::SceneEvent&) {
    SceneCommon::removeBackHandler(backHandle_);
    backHandle_.reset();
    self_.reset();
    // The scopes go before the parts, so the slides are ended before the objects they work with
    // are dropped.
    slideIn_.reset();
    scope_.reset();
    if (parts_) {
        if (parts_->focusManager) parts_->focusManager->destroy();
        if (parts_->equip) parts_->equip->destroy();
    }
    parts_.reset();
    if (services::SoundService* sound = services::SoundService::current()) sound->resumeMusic();
    // Kept for didExit() to remove, so the layout is still there while the overlay is leaving.
    leavingLayout_ = std::move(layout_);
}

void PauseOverlay::didExit(const platform::SceneEvent&) {
    if (leavingLayout_) leavingLayout_->remove();
    leavingLayout_.reset();
}

}  // namespace overlays
