/*
 * Works out which tile cells lie around the camera and shows or hides only those that changed.
 * tileCullingDue compares the view with the previous one, visibleArea turns the view into a range
 * of tiles, and cullTiles moves from the previous range to the new one strip by strip. The visible
 * flag of each cell records whether its tiles are placed, so a strip may touch a cell that is
 * already in the wanted state. The previous area handed in must be the one the grid was last
 * culled to, since cells outside both areas are not visited.
 */
#include "scripts/map/culling.h"

#include <algorithm>
#include <cmath>

namespace map {

// Drops all cells with their visible flags, so pointers from at() are dead afterwards and the next
// culling has to run without a previous area.
void TileGrid::resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    cells_.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), std::nullopt);
}

// Also null for a position inside the grid that has no tiles. The visible area may reach past the
// map's edge, and showCell and hideCell rely on this answer to skip such positions.
TileCell* TileGrid::at(int row, int column) {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return nullptr;
    auto& cell = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
    return cell ? &*cell : nullptr;
}

TileCell& TileGrid::make(int row, int column) {
    auto& cell = cells_.at(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column));
    if (!cell) cell.emplace();
    return *cell;
}

std::size_t TileGrid::visibleCells() const {
    return static_cast<std::size_t>(std::count_if(cells_.begin(), cells_.end(), [](const auto& c) { return c && c->visible; }));
}

VisibleArea visibleArea(const ViewportInfo& v, double tileWidth, double tileHeight, int columns, int rows,
                        const std::optional<VisibleArea>& previous, int padding) {
    VisibleArea a;
    // Example with x 1000, width 800, tiles 100 wide and padding 3: left is 1000 - 400 - 500 = 100
    // and right is 1900; leftTile is 1, the width is 8 + 4 + 6 = 18 tiles, and rightTile is 19.
    a.left = v.x - v.width / 2 - (2 + padding) * tileWidth;
    a.right = v.x + v.width / 2 + (2 + padding) * tileWidth;
    a.top = v.y - v.height / 2 - (2 + padding) * tileHeight;
    a.bottom = v.y + v.height / 2 + (2 + padding) * tileHeight;
    a.visibleWidthInTiles = static_cast<int>(std::ceil(v.width / tileWidth)) + 4 + 2 * padding;
    a.visibleHeightInTiles = static_cast<int>(std::ceil(v.height / tileHeight)) + 4 + 2 * padding;
    a.leftTile = static_cast<int>(std::floor(a.left / tileWidth));
    a.topTile = static_cast<int>(std::floor(a.top / tileHeight));
    // The far edge is the near edge plus a count that depends on the view's size alone, so the
    // area does not grow or shrink by a tile as the view slides.
    a.rightTile = a.leftTile + a.visibleWidthInTiles;
    a.bottomTile = a.topTile + a.visibleHeightInTiles;
    // The clamp leaves padding tiles beyond the map: with 15 columns, a rightTile of 19 becomes
    // 18.
    a.leftTile = std::max(a.leftTile, -padding);
    a.topTile = std::max(a.topTile, -padding);
    a.rightTile = std::min(a.rightTile, columns + padding);
    a.bottomTile = std::min(a.bottomTile, rows + padding);
    if (previous) {
        // With padding 3, an old edge of 1 stays when the new one is 3, and moves when it is 4. A
        // held edge is thus at most 2 tiles off, which the margin around the view absorbs.
        auto hold = [padding](int& edge, int old) {
            if (std::abs(edge - old) < padding) edge = old;
        };
        hold(a.leftTile, previous->leftTile);
        hold(a.topTile, previous->topTile);
        hold(a.rightTile, previous->rightTile);
        hold(a.bottomTile, previous->bottomTile);
    }
    return a;
}

bool tileCullingDue(const CullingState& state, const ViewportInfo& v, int frameNbr, double tileWidth, double tileHeight,
                    int padding) {
    if (!state.previousViewportInfo) return true;
    // After a culling in frame 100, frame 110 still waits and frame 111 is due, even if the camera
    // stands still.
    if (state.lastTilesCulledFrame && *state.lastTilesCulledFrame + 10 < frameNbr) return true;
    const ViewportInfo& p = *state.previousViewportInfo;
    const double half = padding / 2.0;
    // With padding 3 and tiles 100 wide, a move of 150 is not enough and 151 is. A change of size
    // is measured against the same 1.5 tiles, so a smaller one waits for the frame rule above.
    return std::abs(v.x - p.x) / tileWidth > half || std::abs(v.y - p.y) / tileHeight > half ||
           std::abs(v.width - p.width) > half * tileWidth || std::abs(v.height - p.height) > half * tileHeight;
}

namespace {

// The flag test keeps a tile from being placed twice where strips overlap at the corners or begin
// on an edge that is already shown.
void showCell(TileGrid& grid, TilePool& pool, int row, int column) {
    TileCell* cell = grid.at(row, column);
    if (!cell || cell->visible) return;
    for (TileRecord* tile : cell->tiles) pool.place(*tile);
    cell->visible = true;
}

void hideCell(TileGrid& grid, TilePool& pool, int row, int column) {
    TileCell* cell = grid.at(row, column);
    if (!cell || !cell->visible) return;
    for (TileRecord* tile : cell->tiles) pool.release(*tile);
    cell->visible = false;
}

template <typename Visit>
void block(int top, int bottom, int left, int right, Visit visit) {
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) visit(row, column);
}

}  // namespace

void cullTiles(TileGrid& grid, TilePool& pool, const VisibleArea& n, const std::optional<VisibleArea>& previous) {
    auto show = [&](int row, int column) { showCell(grid, pool, row, column); };
    auto hide = [&](int row, int column) { hideCell(grid, pool, row, column); };
    if (!previous) {
        block(n.topTile, n.bottomTile, n.leftTile, n.rightTile, show);
        return;
    }
    // Each strip is cut to the area it leaves or enters, so a jump farther than the area's own
    // size shows nothing beyond the new area and hides all of the old one.
    const VisibleArea& o = *previous;
    // Hiding runs before showing, so tiles are released to the pool before the entering cells ask
    // it to place theirs.
    if (n.leftTile > o.leftTile) block(o.topTile, o.bottomTile, o.leftTile, std::min(n.leftTile - 1, o.rightTile), hide);
    if (n.rightTile < o.rightTile) block(o.topTile, o.bottomTile, std::max(n.rightTile + 1, o.leftTile), o.rightTile, hide);
    if (n.topTile > o.topTile) block(o.topTile, std::min(n.topTile - 1, o.bottomTile), o.leftTile, o.rightTile, hide);
    if (n.bottomTile < o.bottomTile) block(std::max(n.bottomTile + 1, o.topTile), o.bottomTile, o.leftTile, o.rightTile, hide);
    if (n.leftTile < o.leftTile) block(n.topTile, n.bottomTile, n.leftTile, std::min(o.leftTile, n.rightTile), show);
    // From columns 1 to 18 to columns 4 to 22, 1 to 3 were hidden above and 18 to 22 are visited
    // here. After a jump to columns 30 to 47 the strip starts at 30, not 18.
    if (n.rightTile > o.rightTile) block(n.topTile, n.bottomTile, std::max(o.rightTile, n.leftTile), n.rightTile, show);
    if (n.topTile < o.topTile) block(n.topTile, std::min(o.topTile, n.bottomTile), n.leftTile, n.rightTile, show);
    if (n.bottomTile > o.bottomTile) block(std::max(o.bottomTile, n.topTile), n.bottomTile, n.leftTile, n.rightTile, show);
}

}  // namespace map
