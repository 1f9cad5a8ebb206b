#pragma once
// What the map keeps drawn around the camera's view. Tile cells outside the area have no
// pictures (theirs wait in the tile pool); the area is recomputed only when the view moved by
// more than 1.5 tiles, changed size, or 11 frames passed, and its edges move only by 3 tiles or
// more, so most frames cost a comparison and a culling touches only the strips that changed.
#include <functional>
#include <optional>
#include <vector>

#include "scripts/map/tilepool.h"

namespace map {

// The camera's view: its centre and size in map units.
struct ViewportInfo {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ViewportInfo&) const = default;
};
// Nothing while the camera is not initialized.
using ViewportSource = std::function<std::optional<ViewportInfo>()>;

struct VisibleArea {
    double left = 0, top = 0, right = 0, bottom = 0;  // pixel bounds, neither clamped nor held
    int visibleWidthInTiles = 0, visibleHeightInTiles = 0;
    int leftTile = 0, topTile = 0, rightTile = 0, bottomTile = 0;  // both ends included
    bool operator==(const VisibleArea&) const = default;
};

// One map cell's drawn tiles over all layers, in layer order.
struct TileCell {
    std::vector<TileRecord*> tiles;
    bool visible = false;
};

// Cells by tile row and column; cells without tiles do not exist.
class TileGrid {
public:
    void resize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    TileCell* at(int row, int column);
    TileCell& make(int row, int column);
    std::size_t visibleCells() const;

private:
    int rows_ = 0, columns_ = 0;
    std::vector<std::optional<TileCell>> cells_;
};

struct CullingState {
    std::optional<ViewportInfo> previousViewportInfo;
    std::optional<int> lastTilesCulledFrame;
    std::optional<VisibleArea> visibleMapDimensions;
};

// The area around view v on a map of columns x rows tiles, edges held against `previous`.
VisibleArea visibleArea(const ViewportInfo& v, double tileWidth, double tileHeight, int columns, int rows,
                        const std::optional<VisibleArea>& previous, int padding = 3);

// Whether the view asks for a new tile culling at `frameNbr`.
bool tileCullingDue(const CullingState& state, const ViewportInfo& v, int frameNbr, double tileWidth, double tileHeight,
                    int padding = 3);

// Shows the cells of `next` (all of them on the first culling, else the strips that entered)
// and hides the strips of `previous` that left it.
void cullTiles(TileGrid& grid, TilePool& pool, const VisibleArea& next, const std::optional<VisibleArea>& previous);

}  // namespace map
