#pragma once
// The grid of search nodes over a walkability map: x the column, y the row, y + 1 the row below.
// It reads the map live, never a copy, so a changed cell is seen by the next walkability test.
// Its two kinds differ only in when a node is built: a PreProcessGrid builds every node up front
// (the game's, so a search allocates nothing), a PostProcessGrid the first time it is asked for.
// The extent is the map's at construction; nodes and bounds do not follow later changes of it.
#include <array>
#include <cstddef>
#include <deque>
#include <vector>

#include <memory>

#include "scripts/utils/leapwise/core/jump_cache.h"
#include "scripts/utils/leapwise/core/node.h"
#include "scripts/utils/leapwise/core/packed_walkability.h"
#include "scripts/utils/leapwise/core/touched_nodes.h"
#include "scripts/utils/leapwise/walkability_map.h"

namespace leapwise {

// The walkable neighbours of a node, at most eight, in the grid's fixed order.
class Neighbours {
public:
    void add(Node* node) { nodes_[count_++] = node; }
    Node* const* begin() const { return nodes_.data(); }
    Node* const* end() const { return nodes_.data() + count_; }
    std::size_t size() const { return count_; }
    Node* operator[](std::size_t i) const { return nodes_[i]; }

private:
    std::array<Node*, 8> nodes_{};
    std::size_t count_ = 0;
};

class LeapwiseGrid {
public:
    LeapwiseGrid(const LeapwiseGrid&) = delete;
    LeapwiseGrid& operator=(const LeapwiseGrid&) = delete;
    virtual ~LeapwiseGrid() = default;

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The position of a cell inside the grid in row order.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    // The node of cell (x, y), or nullptr outside the grid.
    Node* getNodeAt(int x, int y) {
        if (!contains(x, y)) return nullptr;
        Node*& slot = slots_[index(x, y)];
        if (!slot) slot = build(x, y);
        return slot;
    }

    bool isWalkableAt(int x, int y, int walkable) const { return map_.isWalkable(x, y, walkable); }

    // The four straight cells (x + 1, x - 1, y + 1, y - 1), then, with allowDiagonal, the four
    // diagonal ones (up-left, up-right, down-left, down-right); a diagonal cell is left out when
    // both of its side cells are blocked, unless `tunnel`.
    Neighbours getNeighbours(const Node& node, int walkable, bool allowDiagonal, bool tunnel);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int minBoundX() const { return 0; }
    int maxBoundX() const { return width_ - 1; }
    int minBoundY() const { return 0; }
    int maxBoundY() const { return height_ - 1; }
    WalkabilityMap& getMap() { return map_; }
    const WalkabilityMap& getMap() const { return map_; }

    // The jump cache of this grid's nodes, made on first use.
    JumpCacheStore& jumpCache() {
        if (!jumpCache_) {
            jumpCache_ = std::make_unique<JumpCacheStore>(width_, height_);
        }
        return *jumpCache_;
    }

    // The map's walkability for a walkable value as bits, rebuilt only after the map's cells
    // changed or for another walkable value.
    const PackedWalkability& packedWalkability(int walkable) {
        packed_.refresh(map_, width_, height_, walkable);
        return packed_;
    }

    // The nodes whose search fields the last search on this grid wrote, whichever pathfinder
    // ran it; the next search resets them and no others.
    TouchedNodes& touchedNodes() { return touched_; }

    // How many nodes exist now; no parent chain without a loop is longer.
    virtual std::size_t nodeCount() const = 0;

    // Calls f(node) for every cell of the rectangle (bounds clipped to nothing: a rectangle
    // reaching outside the grid ends the visit at its first cell outside), row by row from the
    // top, x fastest, building nodes that do not exist yet.
    template <typename F> void eachRange(int lx, int ly, int ex, int ey, F&& f) {
        for (int y = ly; y <= ey; ++y) {
            for (int x = lx; x <= ex; ++x) {
                Node* node = getNodeAt(x, y);
                if (!node) return;
                f(*node);
            }
        }
    }
    template <typename F> void each(F&& f) {
        eachRange(minBoundX(), minBoundY(), maxBoundX(), maxBoundY(), f);
    }

protected:
    explicit LeapwiseGrid(WalkabilityMap& map)
        : map_(map), width_(map.width()), height_(map.height()),
          slots_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), nullptr) {}

    virtual Node* build(int x, int y) = 0;
    std::vector<Node*>& slots() { return slots_; }

private:
    WalkabilityMap& map_;
    int width_;
    int height_;
    std::vector<Node*> slots_;
    std::unique_ptr<JumpCacheStore> jumpCache_;
    PackedWalkability packed_;
    TouchedNodes touched_;
};

// Every node built at construction, in one block.
class PreProcessGrid final : public LeapwiseGrid {
public:
    explicit PreProcessGrid(WalkabilityMap& map);
    std::size_t nodeCount() const override { return nodes_.size(); }

private:
    Node* build(int, int) override { return nullptr; }  // every slot is filled up front

    std::vector<Node> nodes_;
};

// A node built the first time it is asked for and kept for the grid's life.
class PostProcessGrid final : public LeapwiseGrid {
public:
    explicit PostProcessGrid(WalkabilityMap& map) : LeapwiseGrid(map) {}
    std::size_t nodeCount() const override { return nodes_.size(); }

private:
    Node* build(int x, int y) override { return &nodes_.emplace_back(x, y); }

    std::deque<Node> nodes_;
};

}  // namespace leapwise
