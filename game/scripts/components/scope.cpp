/*
 * Ties callbacks to one lifetime. Timers and transitions started here go through the scope's own
 * timer and transition scopes, kept subscriptions and handles wait in two vectors, and end clears
 * all four; the destructor calls it too.
 */
#include "scripts/components/scope.h"

#include <utility>

#include "scripts/components/display_services.h"

namespace components {

Scope::Scope() : Scope(services::timers(), services::transitions()) {}

Scope::Scope(platform::Timers& timers, platform::Transitions& transitions) : timers_(timers), transitions_(transitions) {}

Scope::~Scope() { end(); }

platform::TimerHandle Scope::performWithDelay(double delayMs, platform::TimerListener listener, int iterations) {
    return timers_.performWithDelay(delayMs, std::move(listener), iterations);
}

platform::TransitionHandle Scope::to(const platform::DisplayObjectPtr& object, platform::TransitionParams params) {
    return transitions_.to(object, std::move(params));
}

platform::TransitionHandle Scope::from(const platform::DisplayObjectPtr& object, platform::TransitionParams params) {
    return transitions_.from(object, std::move(params));
}

void Scope::keep(platform::Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }

void Scope::keep(std::shared_ptr<const void> handle) { handles_.push_back(std::move(handle)); }

// Kept subscriptions and handles are not touched, so their listeners stay registered during a
// pause.
void Scope::pause() {
    timers_.pauseAll();
    transitions_.pauseAll();
}

void Scope::resume() {
    timers_.resumeAll();
    transitions_.resumeAll();
}

void Scope::end() {
    timers_.cancelAll();
    transitions_.cancelAll();
    // Taken out first: ending one may reach the scope again.
    auto handles = std::exchange(handles_, {});
    while (!handles.empty()) handles.pop_back();
    // A subscription kept while the handles were ending is still taken here; one kept during the
    // loop below lands in the emptied member and stays until the next end.
    auto subscriptions = std::exchange(subscriptions_, {});
    while (!subscriptions.empty()) subscriptions.pop_back();
}

}  // namespace components
