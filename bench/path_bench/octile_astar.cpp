/*
 * Finds shortest path costs with A* over a priority queue that may hold several entries for one
 * cell. Each search takes a new stamp, and a cell's marks count only when they equal it, so the
 * arrays need no clearing between searches. The cost table is meaningful only where the seen mark
 * is current.
 */
#include "octile_astar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

namespace path_bench {

namespace {

struct Entry {
    double f;
    int index;
    // Lets std::greater turn the queue into a min-heap, with the lowest estimate on top.
    bool operator>(const Entry& other) const { return f > other.f; }
};

// Cost on an empty grid: dx 3, dy 1 gives one diagonal and two straight steps, about 3.41. It
// never overestimates.
double octile(int dx, int dy) {
    const int a = std::abs(dx);
    const int b = std::abs(dy);
    return std::min(a, b) * std::sqrt(2.0) + std::abs(a - b);
}

}  // namespace

// The arrays are sized once, so the map must outlive this object and keep its dimensions.
OctileAstar::OctileAstar(const leapwise::WalkabilityMap& map)
    : map_(map),
      g_(static_cast<std::size_t>(map.width()) * static_cast<std::size_t>(map.height())),
      seen_(g_.size(), 0),
      closed_(g_.size(), 0) {}

std::optional<double> OctileAstar::search(int startX, int startY, int goalX, int goalY) {
    ++stamp_;
    expanded_ = 0;
    const int width = map_.width();
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    if (!map_.isWalkable(startX, startY) || !map_.isWalkable(goalX, goalY)) return std::nullopt;
    g_[at(startX, startY)] = 0;
    seen_[at(startX, startY)] = stamp_;
    open.push({octile(goalX - startX, goalY - startY), startY * width + startX});
    static constexpr int STEPS[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    while (!open.empty()) {
        const Entry entry = open.top();
        open.pop();
        const auto index = static_cast<std::size_t>(entry.index);
        // A cell reached again more cheaply is pushed again; its older entries surface later and
        // are dropped here.
        if (closed_[index] == stamp_) continue;
        closed_[index] = stamp_;
        ++expanded_;
        const int x = entry.index % width;
        const int y = entry.index / width;
        // Tested on leaving the queue, not on entering it, since a cheaper way to the goal could
        // still turn up until then.
        if (x == goalX && y == goalY) return g_[index];
        for (const auto& step : STEPS) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            // Must also refuse neighbours beyond the map's edge, because the index below is
            // computed without a range check.
            if (!map_.isWalkable(nx, ny)) continue;
            const bool diagonal = step[0] != 0 && step[1] != 0;
            if (diagonal && !map_.isWalkable(nx, y) && !map_.isWalkable(x, ny)) continue;
            const std::size_t next = at(nx, ny);
            if (closed_[next] == stamp_) continue;
            const double g = g_[index] + (diagonal ? std::sqrt(2.0) : 1.0);
            if (seen_[next] == stamp_ && g >= g_[next]) continue;
            seen_[next] = stamp_;
            g_[next] = g;
            open.push({g + octile(goalX - nx, goalY - ny), ny * width + nx});
        }
    }
    return std::nullopt;
}

}  // namespace path_bench
