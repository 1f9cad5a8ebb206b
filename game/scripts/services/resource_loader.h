#pragma once
// Runs a level's named loading steps one after another behind the loading overlay: the first
// inside start(), each later one from a timer a millisecond after the one before, so the screen
// is drawn between steps and the overlay's caption and bar follow the load. One load runs at a
// time. When the last step is done the module is reset, the overlay hidden and then the
// completion callback called, so the callback may queue and start the next load at once.
//
// A step that throws ends its load: the module is reset and the overlay hidden before the error
// goes on to the game's handling of unhandled errors, so the next load runs only its own steps.
// The timer between steps is the module's own and ends when the running game resets: no step of
// a game that has gone ever runs. A load whose overlay has gone (its scene was left, which ends
// every overlay) ends too, with a warning, before its next step and without its callback.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services::ResourceLoader {

namespace EventName {
inline constexpr std::string_view STEP_STARTED = "stepStarted";
inline constexpr std::string_view STEP_COMPLETE = "stepComplete";
}  // namespace EventName

// The pause between one step and the next, in which the display is drawn.
inline constexpr double STEP_DELAY_MS = 1;

// What the update listener hears before and after each step.
struct UpdateEvent {
    std::string_view name;  // EventName::STEP_STARTED or EventName::STEP_COMPLETE
    int step = 0;           // counted from 1
    // The step's name, on STEP_STARTED only.
    std::optional<std::string> stepName;
};

using StepExecutor = std::function<void()>;
using UpdateListener = std::function<void(const UpdateEvent&)>;

// Appends a step; also while a load runs, which then runs it too. std::logic_error "The step
// name is required." for an empty name, "The step executor must be a function." for an empty one.
void addStep(std::string stepName, StepExecutor stepExecutor);
// The one completion callback and the one update listener: a later call replaces the earlier.
void registerOnComplete(std::function<void()> callback);
void registerUpdateListener(UpdateListener listener);

// Shows the loading overlay (modal, without an effect) and runs step 1 at once. std::logic_error
// "There is no loading step to start." without steps, "A load is already running." while one
// runs, and whatever step 1 throws (the load then is ended as above).
void start();

// The steps queued: 0 when there are none.
int getTotalSteps();
// Empties the list of steps.
void init();

}  // namespace services::ResourceLoader
