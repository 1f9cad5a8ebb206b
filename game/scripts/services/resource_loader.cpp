#include "scripts/services/resource_loader.h"

#include <optional>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "scripts/components/scope.h"
#include "scripts/overlays/resource_loading.h"
#include "scripts/scenes/common.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace services::ResourceLoader {

namespace {

struct Step {
    std::string name;
    StepExecutor executor;
};

struct State {
    std::vector<Step> steps;
    int currentStep = 1;
    UpdateListener updateListener;
    std::function<void()> onComplete;
    bool loading = false;
    // The timer between steps; made by the first start, it ends with the running game.
    std::optional<components::Scope> scope;
};

State& state() { return utils::runningGame().state<State>(); }

platform::SceneManager& sceneManager() {
    platform::SceneManager* scenes = SceneCommon::sceneManager();
    if (!scenes) throw std::logic_error("Loading shows its overlay through the scene manager start-up gives.");
    return *scenes;
}

void reset(State& s) {
    s.steps.clear();
    s.currentStep = 1;
    s.updateListener = {};
    s.onComplete = {};
    s.loading = false;
    if (s.scope) s.scope->end();
}

bool overlayShown() {
    const platform::SceneManager* scenes = SceneCommon::sceneManager();
    return scenes && scenes->overlay() && scenes->overlay()->sceneName() == overlays::RESOURCE_LOADING_OVERLAY;
}

// Only the loading overlay: any other in its place is not the loader's.
void hideOverlay() {
    if (overlayShown()) SceneCommon::sceneManager()->hideOverlay();
}

void notify(const UpdateEvent& event) {
    // A copy: the listener may register another.
    const UpdateListener listener = state().updateListener;
    if (listener) listener(event);
}

void finish() {
    State& s = state();
    const std::function<void()> callback = std::move(s.onComplete);
    reset(s);
    hideOverlay();
    if (callback) callback();
}

void runStep(int n) {
    // The scene the load was for has been left (a scene change ends every overlay): its steps
    // would build a level that nobody shows.
    if (!overlayShown()) {
        utils::log.warn("The loading overlay has gone, so its load ends before step " + std::to_string(n) + ".");
        reset(state());
        return;
    }
    // The list was emptied (init) while the step before waited for its timer.
    if (n > getTotalSteps()) {
        finish();
        return;
    }
    try {
        // A copy: the executor may queue further steps, which moves the list.
        const Step step = state().steps[static_cast<std::size_t>(n - 1)];
        utils::log.debugf("Execute resource loading step %d (%s).", n, step.name);
        notify({.name = EventName::STEP_STARTED, .step = n, .stepName = step.name});
        step.executor();
        notify({.name = EventName::STEP_COMPLETE, .step = n});
    } catch (...) {
        reset(state());
        hideOverlay();
        throw;
    }
    State& s = state();
    // Ended meanwhile: the running game was reset under the step.
    if (!s.loading) return;
    s.currentStep = n + 1;
    if (s.currentStep > getTotalSteps()) {
        finish();
        return;
    }
    s.scope->performWithDelay(STEP_DELAY_MS, [next = s.currentStep](const platform::TimerEvent&) { runStep(next); });
}

}  // namespace

void addStep(std::string stepName, StepExecutor stepExecutor) {
    if (stepName.empty()) throw std::logic_error("The step name is required.");
    if (!stepExecutor) throw std::logic_error("The step executor must be a function.");
    state().steps.push_back({std::move(stepName), std::move(stepExecutor)});
}

void registerOnComplete(std::function<void()> callback) { state().onComplete = std::move(callback); }

void registerUpdateListener(UpdateListener listener) { state().updateListener = std::move(listener); }

void start() {
    State& s = state();
    if (s.loading) throw std::logic_error("A load is already running.");
    if (s.steps.empty()) throw std::logic_error("There is no loading step to start.");
    platform::SceneManager& scenes = sceneManager();
    if (!s.scope) s.scope.emplace();
    // The overlay registers its update listener as it is made, so it hears step 1 too.
    scenes.showOverlay(overlays::RESOURCE_LOADING_OVERLAY, {.isModal = true});
    s.loading = true;
    s.currentStep = 1;
    runStep(1);
}

int getTotalSteps() { return static_cast<int>(state().steps.size()); }

void init() { state().steps.clear(); }

}  // namespace services::ResourceLoader
