/*
 * Moves scenes through their life: made by a registered factory, shown, left and destroyed. A
 * scene on its way out is parked in leaving_ or hiding_ with its parameters while the effect runs,
 * and the effect's callback completes the change. Operations that switch or end scenes first call
 * finishNow, so a half-done change delivers its remaining events before the next begins. Each
 * scene is paired with its own parameters, which follow it from slot to slot.
 */
#include "platform/scene/scene_manager.h"

#include <SDL_log.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/scene/touch_blocker.h"

namespace platform {

SceneManager::SceneManager(const GroupPtr& layer, Transitions& transitions, double contentWidth,
                           double contentHeight)
    : layer_(layer), effects_(transitions, contentWidth, contentHeight),
      contentWidth_(contentWidth), contentHeight_(contentHeight) {}

SceneManager::~SceneManager() {
    // A scene's exit may save (and fail to); nothing may escape a destructor.
    try {
        leaveAll();
    } catch (const std::exception& error) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Leaving the scenes failed: %s", error.what());
    } catch (...) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Leaving the scenes failed");
    }
}

// The overlay goes first because it holds a plain pointer to the current scene and reports its end
// to it.
void SceneManager::leaveAll() {
    effects_.finishNow();
    endOverlayWithoutEffect();
    if (current_) {
        current_->exit(eventFor(currentParams_));
        destroy(std::move(current_), currentParams_);
    }
}

std::string SceneManager::canonicalName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '/' || c == '\\') c = '.';
    return out;
}

// Registering a name again replaces the earlier factory; scenes already made are unaffected.
void SceneManager::registerScene(std::string_view name, Factory factory) {
    factories_[canonicalName(name)] = std::move(factory);
}

bool SceneManager::isRegistered(std::string_view name) const {
    return factories_.find(canonicalName(name)) != factories_.end();
}

void SceneManager::setContentSize(double width, double height) {
    contentWidth_ = width;
    contentHeight_ = height;
    effects_.setContentSize(width, height);
}

// Name and view are set before the scene is handed back, so both are ready in "create". The view
// belongs to no layer yet; callers insert it. A factory must return a scene, not null.
std::unique_ptr<Scene> SceneManager::make(std::string_view name) {
    const std::string canonical = canonicalName(name);
    auto it = factories_.find(canonical);
    if (it == factories_.end()) throw std::invalid_argument("Unknown scene: " + canonical);
    auto scene = it->second();
    scene->name_ = canonical;
    scene->view_ = std::make_shared<Group>();
    return scene;
}

void SceneManager::gotoScene(std::string_view name, SceneOptions options) {
    effects_.finishNow();
    endOverlayWithoutEffect();
    // An unknown name throws here, while the current scene is still in place.
    auto next = make(name);
    layer_->insert(next->view_);
    next->create(eventFor(options.params));

    // The new scene becomes current before the old one hears "exit", so currentScene() already
    // gives the new one there. The old scene still gets the parameters it was entered with.
    auto old = std::move(current_);
    SceneParams oldParams = std::exchange(currentParams_, std::move(options.params));
    current_ = std::move(next);
    if (old) old->exit(eventFor(oldParams));

    // All of this must be in place before play, which calls finishChange inside the call when
    // there is no effect or no time.
    changing_ = true;
    leaving_ = std::move(old);
    leavingParams_ = std::move(oldParams);
    effects_.play(options.effect, options.time, leaving_ ? leaving_->view_ : nullptr, current_->view_,
                  [this] { finishChange(); });
}

void SceneManager::finishChange() {
    // Cleared first, so that a scene's "enter" may itself start another change. The very first
    // scene has nothing to leave and goes straight to "enter".
    changing_ = false;
    if (auto old = std::move(leaving_)) destroy(std::move(old), std::exchange(leavingParams_, {}));
    if (current_) current_->enter(eventFor(currentParams_));
}

void SceneManager::showOverlay(std::string_view name, SceneOptions options) {
    effects_.finishNow();
    if (!current_) throw std::logic_error("An overlay needs a scene to show over.");
    endOverlayWithoutEffect();
    auto overlay = make(name);
    overlay->parent_ = current_.get();
    // The blocker goes in before the overlay's view, to lie over the scene but under the overlay.
    // It is three times the content's size about the same centre, so it reaches past the content's
    // edges: for a width of 320, centre 160 and width 960.
    if (options.isModal) {
        modalBlocker_ = std::make_shared<TouchBlocker>(contentWidth_ / 2, contentHeight_ / 2, contentWidth_ * 3,
                                                       contentHeight_ * 3);
        layer_->insert(modalBlocker_);
    }
    layer_->insert(overlay->view_);
    overlay_ = std::move(overlay);
    overlayParams_ = std::move(options.params);
    overlay_->create(eventFor(overlayParams_));
    // Hiding the overlay during this effect ends the effect first, so "enter" still comes before
    // "exit".
    effects_.play(options.effect, options.time, nullptr, overlay_->view_, [this] {
        if (!overlay_) return;
        overlay_->enter(eventFor(overlayParams_));
        if (auto* parent = overlay_->parent_) parent->overlayBegan(*overlay_);
    });
}

void SceneManager::hideOverlay(std::string_view effect, double time) {
    effects_.finishNow();
    if (!overlay_) return;
    // Taken out of overlay_ before "exit", so overlay() is already null while the scene hears it.
    auto overlay = std::move(overlay_);
    SceneParams params = std::exchange(overlayParams_, {});
    overlay->exit(eventFor(params));
    hiding_ = std::move(overlay);
    hidingParams_ = std::move(params);
    effects_.play(effect, time, hiding_->view_, nullptr, [this] { finishHide(); });
}

void SceneManager::finishHide() {
    auto overlay = std::move(hiding_);
    SceneParams params = std::exchange(hidingParams_, {});
    if (!overlay) return;
    // The blocker stays until the hide effect is over, so a modal overlay keeps touches from the
    // scene while it disappears.
    if (modalBlocker_) std::exchange(modalBlocker_, nullptr)->removeSelf();
    // Read before the call, since moving the overlay into the argument may empty the pointer
    // first.
    Scene* parent = overlay->parent_;
    destroy(std::move(overlay), params, parent);
}

// Goes through hiding_ and finishHide, so the closing events match those of an animated hide.
// Callers run finishNow beforehand, which leaves hiding_ free.
void SceneManager::endOverlayWithoutEffect() {
    if (!overlay_) return;
    overlay_->exit(eventFor(overlayParams_));
    hiding_ = std::move(overlay_);
    hidingParams_ = std::exchange(overlayParams_, {});
    finishHide();
}

// The view is still in the layer during "did exit", and the overlay object still exists while its
// parent is told about it.
void SceneManager::destroy(std::unique_ptr<Scene> scene, const SceneParams& params, Scene* overlayParent) {
    scene->didExit(eventFor(params));
    if (scene->view_) scene->view_->removeSelf();
    if (overlayParent) overlayParent->overlayEnded(*scene);
    scene.reset();
}

void SceneManager::reloadScene() {
    effects_.finishNow();
    if (!current_) return;
    endOverlayWithoutEffect();
    // A copy, because the name belongs to the scene that is destroyed before make needs it.
    const std::string name = current_->name_;
    current_->exit(eventFor(currentParams_));
    // Unlike gotoScene, the old scene is gone before its successor is made, so the two never exist
    // together. currentParams_ is left untouched and serves both.
    destroy(std::move(current_), currentParams_);
    current_ = make(name);
    layer_->insert(current_->view_);
    current_->create(eventFor(currentParams_));
    current_->enter(eventFor(currentParams_));
}

std::string SceneManager::currentSceneName() const { return current_ ? current_->name_ : std::string(); }

}  // namespace platform
