#pragma once
// A list of listeners called in registration order. Adding or removing listeners while the
// signal is being emitted is safe: a listener added during an emission waits for the next one,
// a listener removed during an emission is not called afterwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Unregisters its listener when reset or destroyed. Movable, not copyable; tie it to the scope
// (scene, level, object) whose lifetime the listener must not outlive.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    // Keeps the listener registered for the lifetime of the signal.
    void release() { cancel_ = nullptr; }
    bool active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription add(Listener listener) {
        const std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::move(listener), false});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) state->remove(id);
        });
    }

    void emit(Args... args) {
        auto state = state_;  // keeps the list alive if the owner is destroyed by a listener
        const std::size_t count = state->entries.size();
        // Ends the emission even when a listener throws, so later removals still take effect.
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
            listener(args...);
        }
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
