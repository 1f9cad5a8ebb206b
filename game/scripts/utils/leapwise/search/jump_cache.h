#pragma once
// The jump cache kept on the grid's nodes: per node, one entry per direction a run enters it
// from, holding the jump point the run leads to or a dead end. Entries made in another generation
// of the walkability map's cache do not count, so dropping the cache costs nothing here.
#include <array>
#include <cstdint>
#include <optional>

#include "scripts/utils/leapwise/core/node.h"

namespace leapwise {

class JumpCache {
public:
    explicit JumpCache(std::uint32_t generation) : generation_(generation) {}

    // The stored result of a run entering `node` by the step (dx, dy): nullopt when none is
    // stored, nullptr for a dead end.
    std::optional<Node*> find(const Node& node, int dx, int dy) const {
        const int slot = slotOf(dx, dy);
        if (node.jumpGeneration != generation_ || !(node.jumpStored & (1u << slot))) return std::nullopt;
        return node.jumps[static_cast<std::size_t>(slot)];
    }

    void store(Node& node, int dx, int dy, Node* result) const {
        if (node.jumpGeneration != generation_) {
            node.jumpGeneration = generation_;
            node.jumpStored = 0;
        }
        const int slot = slotOf(dx, dy);
        node.jumpStored = static_cast<std::uint8_t>(node.jumpStored | (1u << slot));
        node.jumps[static_cast<std::size_t>(slot)] = result;
    }

private:
    // The eight unit steps, (0, 0) left out.
    static int slotOf(int dx, int dy) {
        static constexpr std::array<int, 9> SLOTS{0, 1, 2, 3, -1, 4, 5, 6, 7};
        return SLOTS[static_cast<std::size_t>((dy + 1) * 3 + (dx + 1))];
    }

    std::uint32_t generation_;
};

}  // namespace leapwise
