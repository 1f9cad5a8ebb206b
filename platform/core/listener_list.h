#pragma once
// Listeners kept in registration order, safe to change while they are being called: a listener
// added during a walk waits for the next walk, a listener removed during a walk is not called
// afterwards. The building block of signals and of listener lists that stop at a claim.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/subscription.h"

namespace platform {

template <typename Listener>
class ListenerList {
public:
    ListenerList() : state_(std::make_shared<State>()) {}
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] Subscription add(Listener listener) {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(listener), false});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->remove(id);
        });
    }

    // Calls `visit(listener)` for each listener present when the walk began, in order, until a
    // visit returns true; returns whether one did. A listener that throws ends the walk cleanly.
    template <typename Visit>
    bool walkUntil(Visit visit) {
        auto state = state_;  // keeps the list alive if a listener destroys its owner
        const std::size_t count = state->entries.size();
        struct Depth {
            State& state;
            explicit Depth(State& s) : state(s) { ++state.depth; }
            ~Depth() {
                if (--state.depth == 0) state.compact();
            }
        } depth(*state);
        for (std::size_t i = 0; i < count && i < state->entries.size(); ++i) {
            if (state->entries[i].removed) continue;
            auto listener = state->entries[i].listener;  // a copy: the listener may remove itself
            if (visit(listener)) return true;
        }
        return false;
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& e : state_->entries) n += e.removed ? 0 : 1;
        return n;
    }
    void clear() {
        for (auto& e : state_->entries) e.removed = true;
        state_->compact();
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
