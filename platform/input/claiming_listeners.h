#pragma once
// Listeners offered an event one after another, in registration order, until one claims it.
// Safe against changes during an offer: a listener added meanwhile waits for the next event,
// a listener removed meanwhile is not called any more.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/signal.h"

namespace platform {

template <typename Event>
class ClaimingListeners {
public:
    // Returns true to claim the event: later listeners do not hear it.
    using Listener = std::function<bool(Event&)>;

    ClaimingListeners() : state_(std::make_shared<State>()) {}
    ClaimingListeners(const ClaimingListeners&) = delete;
    ClaimingListeners& operator=(const ClaimingListeners&) = delete;

    [[nodiscard]] Subscription add(Listener listener) {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(listener), false});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->remove(id);
        });
    }

    // True when a listener claimed the event, or when `claimed(event)` turned true after a
    // listener ran (a listener may mark the event itself instead of returning true).
    template <typename ClaimedTest>
    bool offer(Event& event, ClaimedTest claimed) {
        auto state = state_;  // keeps the list alive if a listener destroys its owner
        const std::size_t count = state->entries.size();
        ++state->depth;
        bool taken = false;
        for (std::size_t i = 0; i < count && i < state->entries.size() && !taken; ++i) {
            if (state->entries[i].removed) continue;
            auto listener = state->entries[i].listener;  // a copy: the listener may remove itself
            taken = listener(event) || claimed(event);
        }
        if (--state->depth == 0) state->compact();
        return taken;
    }
    bool offer(Event& event) {
        return offer(event, [](Event&) { return false; });
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : state_->entries) n += e.removed ? 0 : 1;
        return n;
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        bool removed;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
        int depth = 0;
        void remove(std::uint64_t id) {
            for (auto& e : entries)
                if (e.id == id) e.removed = true;
            compact();
        }
        void compact() {
            if (depth > 0) return;
            std::erase_if(entries, [](const Entry& e) { return e.removed; });
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
