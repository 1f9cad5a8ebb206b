#include "scripts/utils/running_game.h"

#include <algorithm>
#include <atomic>

namespace utils {

RunningGame::~RunningGame() { reset(); }

platform::Runtime& RunningGame::platform() const {
    if (!runtime_) throw std::logic_error("The game needs a running platform runtime.");
    return *runtime_;
}

std::size_t RunningGame::nextSlot() {
    static std::atomic<std::size_t> count{0};
    return count++;
}

void RunningGame::store(std::size_t index, std::unique_ptr<Entry> entry) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    // The earlier state ends after the new one is in place, so its destructor sees the new one.
    std::unique_ptr<Entry> earlier = std::exchange(slots_[index], std::move(entry));
    std::erase(order_, index);
    order_.push_back(index);
    earlier.reset();
}

void RunningGame::reset() {
    // Each state leaves the table before it ends: what its destructor still reaches is alive.
    while (!order_.empty()) {
        const std::size_t index = order_.back();
        order_.pop_back();
        std::unique_ptr<Entry> ending = std::move(slots_[index]);
        ending.reset();
    }
    runtime_ = nullptr;
}

RunningGame& runningGame() {
    static RunningGame game;
    return game;
}

}  // namespace utils
