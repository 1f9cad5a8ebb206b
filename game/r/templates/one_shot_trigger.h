#pragma once
// A listener that acts once per play: a callback area the hero walks into, a switch, a death.
// The level resets it as each play begins. A callback area reports every entity its filter
// admits, so a trigger meant for the hero ignores the others without being used up by them.
#include <functional>

#include "scripts/utils/event_args.h"

namespace levels::templates {

class OneShotTrigger {
public:
    // In onCreateScene or onSceneCreated: the trigger acts again in the new play.
    void reset() { fired_ = false; }
    bool hasFired() const { return fired_; }

    // Runs `action` the first time only.
    void fire(const std::function<void()>& action);
    // A callback area's event (the entering entity first): runs `action` the first time the
    // hero enters; anyone else is ignored and leaves the trigger armed.
    void fireForHero(const utils::EventArgs& args, const std::function<void()>& action);

private:
    bool fired_ = false;
};

}  // namespace levels::templates
