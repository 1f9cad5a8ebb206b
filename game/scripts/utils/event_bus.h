#pragma once
// The one publish-and-subscribe channel of the program. Event names are dotted, most general
// part first; firing a name calls the listeners of the whole name, then of each shorter prefix
// ending before a dot ("damage.boss-05.12", "damage.boss-05", "damage"), each list in
// registration order and with the same arguments.
//
// Re-entrancy, all from listeners calling the bus:
// - a listener registered during a firing of its name is first called by the next firing;
// - an unregister of a name that is firing takes effect when that name's turn ends (every firing
//   of it, nested ones included, is over); an unregister of any other name takes effect at once;
// - a nested fire is handled completely, with its prefixes, before the outer one goes on;
// - a clear stops the firing under way from calling any listener it removed.
// An error thrown by a listener stops the firing and propagates; the bus stays consistent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/signal.h"
#include "scripts/utils/event_args.h"

namespace utils {

class EventBus {
public:
    using Callback = std::function<void(const EventArgs&)>;
    // A listener's identity: the same listener may stand several times in one list and in the
    // lists of several names; unregister removes every occurrence under a name.
    using Listener = std::shared_ptr<const Callback>;

    EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // The bus of the program.
    static EventBus& shared();

    static Listener makeListener(Callback callback);

    // ("register" is a C++ keyword.) Appends the listener to the list of that exact name; no
    // check for duplicates.
    void registerListener(std::string_view name, const Listener& listener);
    // Registers a new listener and returns the token that unregisters it (when reset or
    // destroyed). The token may outlive the bus.
    [[nodiscard]] platform::Subscription registerListener(std::string_view name, Callback callback);

    void unregister(std::string_view name, const Listener& listener);

    template <typename... Args>
    void fire(std::string_view name, Args&&... arguments) {
        fireWith(name, EventArgs::of(std::forward<Args>(arguments)...));
    }
    void fireWith(std::string_view name, const EventArgs& arguments);

    // Forgets every listener of every name.
    void clear();

    // Listeners registered under that exact name (occurrences counted).
    std::size_t listenerCount(std::string_view name) const;
    // Listeners registered under every name together.
    std::size_t listenerCount() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace utils
