#pragma once
// A list of listeners called in registration order. Adding or removing listeners while the
// signal is being emitted is safe: a listener added during an emission waits for the next one,
// a listener removed during an emission is not called afterwards.
#include <functional>
#include <utility>

#include "platform/core/listener_list.h"
#include "platform/core/subscription.h"

namespace platform {

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription add(Listener listener) { return listeners_.add(std::move(listener)); }

    void emit(Args... args) {
        listeners_.walkUntil([&](const Listener& listener) {
            listener(args...);
            return false;
        });
    }

    std::size_t size() const { return listeners_.size(); }
    void clear() { listeners_.clear(); }

private:
    ListenerList<Listener> listeners_;
};

}  // namespace platform
