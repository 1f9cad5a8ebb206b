#pragma once
// The blocker counters that path searches read: one whole number per collision tile, rows by y
// (growing southward) and cells by x (growing eastward), 0 meaning that nothing blocks the cell.
// The tile map keeps one per layer set and collision group and changes it in place while a
// level runs; grids and finders read it live, never a copy.
//
// The jump point finder keeps a cache of its runs for this map. The grid keeps the entries, one
// set per node, stamped with the generation they were made in; the map only says whether a
// cache exists and drops it in O(1) by moving to a new generation, so no sweep is ever needed.
// Readers that keep a packed copy of the cells check `cellsGeneration` instead, which moves on
// every change of a cell's value.
#include <cstdint>
#include <string_view>
#include <vector>

namespace leapwise {

class WalkabilityMap {
public:
    WalkabilityMap() = default;
    WalkabilityMap(int width, int height, int value = 0)
        : width_(width), height_(height),
          cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value) {}
    // Copied, moved or assigned cells start a generation of their own on both sides: readers of
    // either map must not take them for the cells they copied before.
    WalkabilityMap(const WalkabilityMap& other);
    WalkabilityMap(WalkabilityMap&& other) noexcept;
    WalkabilityMap& operator=(const WalkabilityMap& other);
    WalkabilityMap& operator=(WalkabilityMap&& other) noexcept;

    // A map from rows of cells, row y holding cell x at y and x. Every row must hold at least one
    // cell and as many as the first one; otherwise "bad type" or "bad size" is logged at debug
    // level and AssertionError "Bad argument #1. Not a valid map" stops the construction. No rows
    // give an empty map.
    static WalkabilityMap fromRows(const std::vector<std::vector<int>>& rows);

    // A map from text: lines (split at line feeds and carriage returns, empty ones skipped)
    // become rows and their characters cells, each cell holding its character's code, so a
    // pathfinder over it takes a character as the walkable value. Lines of different lengths stop
    // it with AssertionError "Error parsing map, rows must have the same size!".
    static WalkabilityMap fromText(std::string_view text);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The cells row after row, for readers that scan many of them.
    const int* data() const { return cells_.data(); }

    // Cells outside the map have no value; callers test `contains` first.
    int get(int x, int y) const { return cells_[index(x, y)]; }
    bool isWalkable(int x, int y, int walkable = 0) const {
        return contains(x, y) && get(x, y) == walkable;
    }

    // Sets or adds to a cell. Returns whether the cell flipped between walkable (0) and blocked,
    // which also drops the jump cache, since its runs may now pass through a wall.
    bool set(int x, int y, int value) {
        int& cell = cells_[index(x, y)];
        const bool flipped = (cell == 0) != (value == 0);
        if (cell != value) cellsGeneration_ = nextCellsGeneration();
        cell = value;
        if (flipped) dropJumpPointCache();
        return flipped;
    }
    bool add(int x, int y, int delta) { return set(x, y, get(x, y) + delta); }

    bool hasJumpPointCache() const { return hasJumpPointCache_; }
    void createJumpPointCache() { hasJumpPointCache_ = true; }
    void dropJumpPointCache() {
        if (!hasJumpPointCache_) return;
        hasJumpPointCache_ = false;
        ++jumpPointCacheGeneration_;
    }
    // Entries stamped with another generation than this one are gone.
    std::uint32_t jumpPointCacheGeneration() const { return jumpPointCacheGeneration_; }

    // Moves on whenever a cell's value changes, to a number no map has had before, so a copy of
    // the cells made at one generation is up to date exactly while the generation stays.
    std::uint64_t cellsGeneration() const { return cellsGeneration_; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    static std::uint64_t nextCellsGeneration();

    int width_ = 0;
    int height_ = 0;
    std::vector<int> cells_;
    bool hasJumpPointCache_ = false;
    std::uint32_t jumpPointCacheGeneration_ = 0;
    std::uint64_t cellsGeneration_ = nextCellsGeneration();
};

}  // namespace leapwise
