#pragma once
// The one owner of what the running game keeps between frames: the platform handle, the
// services start-up builds, and every module's state (caches, listeners, handlers, managers).
// A module keeps its state in a struct of its own, private to its .cpp, and reaches it with
// `utils::runningGame().state<State>()`: made on first use, it lives until `reset`, which ends
// every module's state (newest first) and forgets the platform, so the next use starts fresh.
// Start-up attaches the runtime and the game's destructor resets; tests reset between cases.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {
class Runtime;
}

namespace utils {

class RunningGame {
public:
    RunningGame() = default;
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame();

    // The state of type T, made with its default constructor on first use.
    template <typename T>
    T& state() {
        if (T* found = find<T>()) return *found;
        return emplace<T>();
    }

    // Puts a state made from `arguments` in place of any earlier one of the same type.
    template <typename T, typename... Args>
    T& emplace(Args&&... arguments) {
        auto made = std::make_unique<Holder<T>>(std::forward<Args>(arguments)...);
        T& value = made->value;
        store(slot<T>(), std::move(made));
        return value;
    }

    // The state of type T when there is one, else null; never makes one.
    template <typename T>
    T* find() const {
        const std::size_t index = slot<T>();
        if (index >= slots_.size() || !slots_[index]) return nullptr;
        return &static_cast<Holder<T>*>(slots_[index].get())->value;
    }

    // The platform this game runs on: start-up and test harnesses attach it.
    void attach(platform::Runtime& runtime) { runtime_ = &runtime; }
    platform::Runtime* runtime() const { return runtime_; }
    // Throws std::logic_error when nothing is attached.
    platform::Runtime& platform() const;

    // Ends every state, newest first, and forgets the platform. A state that a destructor
    // makes again meanwhile ends too.
    void reset();

    // States alive now.
    std::size_t stateCount() const { return order_.size(); }

private:
    struct Entry {
        virtual ~Entry() = default;
    };
    template <typename T>
    struct Holder final : Entry {
        template <typename... Args>
        explicit Holder(Args&&... arguments) : value(std::forward<Args>(arguments)...) {}
        T value;
    };

    static std::size_t nextSlot();
    // One slot per state type, numbered the first time the type is asked for.
    template <typename T>
    static std::size_t slot() {
        static const std::size_t index = nextSlot();
        return index;
    }
    void store(std::size_t index, std::unique_ptr<Entry> entry);

    platform::Runtime* runtime_ = nullptr;
    std::vector<std::unique_ptr<Entry>> slots_;
    std::vector<std::size_t> order_;  // slots in the order their states were made
};

// The running game of this process.
RunningGame& runningGame();

}  // namespace utils
