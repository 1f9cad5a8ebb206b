#pragma once
// Listeners offered an event one after another, in registration order, until one claims it.
// Safe against changes during an offer: a listener added meanwhile waits for the next event,
// a listener removed meanwhile is not called any more.
#include <functional>
#include <utility>

#include "platform/core/listener_list.h"

namespace platform {

template <typename Event>
class ClaimingListeners {
public:
    // Returns true to claim the event: later listeners do not hear it.
    using Listener = std::function<bool(Event&)>;

    ClaimingListeners() = default;
    ClaimingListeners(const ClaimingListeners&) = delete;
    ClaimingListeners& operator=(const ClaimingListeners&) = delete;

    [[nodiscard]] Subscription add(Listener listener) { return listeners_.add(std::move(listener)); }

    // True when a listener claimed the event, or when `claimed(event)` turned true after a
    // listener ran (a listener may mark the event itself instead of returning true).
    template <typename ClaimedTest>
    bool offer(Event& event, ClaimedTest claimed) {
        return listeners_.walkUntil([&](const Listener& listener) { return listener(event) || claimed(event); });
    }
    bool offer(Event& event) {
        return offer(event, [](Event&) { return false; });
    }

    std::size_t size() const { return listeners_.size(); }

private:
    ListenerList<Listener> listeners_;
};

}  // namespace platform
