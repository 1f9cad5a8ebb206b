#include "scripts/utils/event_bus.h"

#include <algorithm>

#include "scripts/utils/running_game.h"

namespace utils {

namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

}  // namespace

struct EventBus::State {
    struct Channel {
        std::vector<Listener> listeners;
        int firing = 0;  // depth: a listener may fire the same name again
        std::vector<Listener> toRemove;
    };

    // A channel is dropped once it has no listeners and is not firing, so a reference to a
    // channel that is firing stays valid (node-based map) until its turn ends.
    std::unordered_map<std::string, Channel, NameHash, std::equal_to<>> channels;
    std::uint64_t clears = 0;

    Channel* find(std::string_view name) {
        const auto found = channels.find(name);
        return found == channels.end() ? nullptr : &found->second;
    }

    void removeNow(std::string_view name, const Listener& listener) {
        const auto found = channels.find(name);
        if (found == channels.end()) return;
        auto& listeners = found->second.listeners;
        std::erase(listeners, listener);
        if (listeners.empty() && found->second.firing == 0) channels.erase(found);
    }

    void unregister(std::string_view name, const Listener& listener) {
        Channel* channel = find(name);
        if (!channel || channel->listeners.empty()) return;
        if (channel->firing > 0) {
            channel->toRemove.push_back(listener);
            return;
        }
        removeNow(name, listener);
    }

    // Ends one firing of a name; the removals asked for meanwhile apply once no firing of it is left.
    void endTurn(std::string_view name, Channel& channel) {
        if (--channel.firing > 0) return;
        auto pending = std::exchange(channel.toRemove, {});
        if (channel.listeners.empty()) {
            channels.erase(channels.find(name));
            return;
        }
        for (const auto& listener : pending) removeNow(name, listener);
    }

    void fireExact(std::string_view name, const EventArgs& arguments) {
        Channel* channel = find(name);
        if (!channel || channel->listeners.empty()) return;
        if (channel->firing++ == 0) channel->toRemove.clear();
        struct TurnGuard {
            State& state;
            std::string_view name;
            Channel& channel;
            ~TurnGuard() { state.endTurn(name, channel); }
        } guard{*this, name, *channel};

        // Listeners added during this turn stand beyond `count`; none is removed before the turn
        // ends, except by clear, which the generation check catches.
        const std::size_t count = channel->listeners.size();
        const std::uint64_t generation = clears;
        for (std::size_t i = 0; i < count; ++i) {
            if (clears != generation || i >= channel->listeners.size()) break;
            const Listener listener = channel->listeners[i];  // the list may grow while it runs
            (*listener)(arguments);
        }
    }
};

EventBus::EventBus() : state_(std::make_shared<State>()) {}

EventBus& EventBus::shared() { return runningGame().state<EventBus>(); }

EventBus::Listener EventBus::makeListener(Callback callback) {
    return std::make_shared<const Callback>(std::move(callback));
}

void EventBus::registerListener(std::string_view name, const Listener& listener) {
    auto found = state_->channels.find(name);
    if (found == state_->channels.end()) found = state_->channels.emplace(std::string(name), State::Channel{}).first;
    found->second.listeners.push_back(listener);
}

platform::Subscription EventBus::registerListener(std::string_view name, Callback callback) {
    Listener listener = makeListener(std::move(callback));
    registerListener(name, listener);
    std::weak_ptr<State> weak = state_;
    return platform::Subscription([weak, name = std::string(name), listener] {
        if (auto state = weak.lock()) state->unregister(name, listener);
    });
}

void EventBus::unregister(std::string_view name, const Listener& listener) { state_->unregister(name, listener); }

void EventBus::fireWith(std::string_view name, const EventArgs& arguments) {
    if (name.empty()) return;  // an empty name has no parts, so nothing to fire
    // A copy: a listener may destroy the text the caller's name lives in.
    const std::string whole(name);
    const std::string_view view = whole;
    auto state = state_;  // keeps the bus alive should a listener destroy it
    state->fireExact(view, arguments);
    for (auto dot = view.rfind('.'); dot != std::string_view::npos;
         dot = dot == 0 ? std::string_view::npos : view.rfind('.', dot - 1)) {
        state->fireExact(view.substr(0, dot), arguments);
    }
}

void EventBus::clear() {
    ++state_->clears;
    // Channels that are firing stay, emptied, so their turns can end.
    for (auto it = state_->channels.begin(); it != state_->channels.end();) {
        if (it->second.firing > 0) {
            it->second.listeners.clear();
            ++it;
        } else {
            it = state_->channels.erase(it);
        }
    }
}

std::size_t EventBus::listenerCount(std::string_view name) const {
    const auto found = state_->channels.find(name);
    return found == state_->channels.end() ? 0 : found->second.listeners.size();
}

std::size_t EventBus::listenerCount() const {
    std::size_t n = 0;
    for (const auto& [name, channel] : state_->channels) n += channel.listeners.size();
    return n;
}

}  // namespace utils
