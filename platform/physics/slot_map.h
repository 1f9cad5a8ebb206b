#pragma once
// Records reached by index and generation: a freed slot bumps its generation, so every handle
// made for the old record stops resolving, and the slot can be reused.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform::detail {

template <typename T>
class SlotMap {
public:
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    // The record learns its own key through `init` before it is stored.
    template <typename Init>
    T& emplace(Init&& init) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& slot = slots_[index];
        slot.value = std::make_unique<T>();
        init(*slot.value, Key{index, slot.generation});
        ++size_;
        return *slot.value;
    }

    T* get(std::uint32_t index, std::uint32_t generation) const {
        if (index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.generation == generation ? slot.value.get() : nullptr;
    }

    // Releases the record; its key no longer resolves.
    void erase(Key key) {
        if (!get(key.index, key.generation)) return;
        Slot& slot = slots_[key.index];
        ++slot.generation;
        auto value = std::move(slot.value);  // destroyed after the slot is consistent
        free_.push_back(key.index);
        --size_;
    }

    std::size_t size() const { return size_; }

    template <typename F>
    void forEach(F&& f) const {
        for (const Slot& slot : slots_)
            if (slot.value) f(*slot.value);
    }

private:
    struct Slot {
        // Starts at 1 so a default handle (generation 0) never resolves.
        std::uint32_t generation = 1;
        std::unique_ptr<T> value;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t size_ = 0;
};

}  // namespace platform::detail
