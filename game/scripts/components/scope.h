#pragma once
// The lifetime of an owner of callbacks (a scene, an overlay, a dialog, a control): the timers
// and transitions made through it, the subscriptions (event bus, key, axis, controller and
// runtime listeners) and the handles (back handlers) it keeps all end when it ends, so no
// callback runs after its owner has gone and nobody has to remember to cancel.
#include <memory>
#include <vector>

#include "platform/core/subscription.h"
#include "platform/display/display_object.h"
#include "platform/timer/timers.h"
#include "platform/transition/transitions.h"

namespace components {

class Scope {
public:
    // On the running game's timers and transitions.
    Scope();
    Scope(platform::Timers& timers, platform::Transitions& transitions);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    platform::TimerHandle performWithDelay(double delayMs, platform::TimerListener listener, int iterations = 1);
    platform::TransitionHandle to(const platform::DisplayObjectPtr& object, platform::TransitionParams params);
    platform::TransitionHandle from(const platform::DisplayObjectPtr& object, platform::TransitionParams params);

    // Keeps a listener registered until the scope ends.
    void keep(platform::Subscription subscription);
    // Keeps a handle whose end ends its callbacks (a back handler) until the scope ends.
    void keep(std::shared_ptr<const void> handle);

    // Holds every timer and transition made so far where it stands, and lets them go on.
    void pause();
    void resume();

    // Ends everything made or kept so far, newest first; the scope can be used again.
    void end();

private:
    platform::TimerScope timers_;
    platform::TransitionScope transitions_;
    std::vector<platform::Subscription> subscriptions_;
    std::vector<std::shared_ptr<const void>> handles_;
};

}  // namespace components
