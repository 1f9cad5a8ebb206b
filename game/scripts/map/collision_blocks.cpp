/*
 * Turns the terrain cells of the collision maps into static physics blocks. A scan walks each grid
 * row by row, and the first "false" cell it meets starts a block, sized by greedy merging for
 * ordinary terrain and by the tile for destructable terrain. The finished block writes itself into
 * the cells it covers, and that write steers the rest of the scan: a claimed cell no longer holds
 * terrain, so it neither starts a second block nor joins a later rectangle. Cells that say "true"
 * are emptied as the scan passes them.
 */
#include "scripts/map/collision_blocks.h"

#include "scripts/globals.h"
#include "scripts/map/map.h"

namespace map {

namespace {

// Equal values match at once; otherwise both sides must read as numbers. The text "0.50" equals
// 0.5, while "0.5x" does not, because stod stops before its end. Empty or non-numeric text makes
// stod throw, which here just means "not a number".
bool looselyEqual(const utils::Value& a, const utils::Value& b) {
    if (a == b) return true;
    auto number = [](const utils::Value& v) -> std::optional<double> {
        if (v.is_number()) return v.get<double>();
        if (v.is_string()) {
            try {
                std::size_t used = 0;
                const std::string& text = v.get_ref<const std::string&>();
                const double d = std::stod(text, &used);
                if (used == text.size()) return d;
            } catch (const std::exception&) {
            }
        }
        return std::nullopt;
    };
    const auto na = number(a), nb = number(b);
    return na && nb && *na == *nb;
}

// Two layers without filters match through the pointer test, since both are null; null and an
// empty object do not match. With equal sizes, finding every name of a in b also proves that b has
// no extra name.
bool sameFilters(const std::shared_ptr<const utils::Value>& a, const std::shared_ptr<const utils::Value>& b) {
    if (a == b) return true;
    if (!a || !b || a->size() != b->size()) return false;
    for (auto it = a->begin(); it != a->end(); ++it) {
        auto other = b->find(it.key());
        if (other == b->end() || !looselyEqual(it.value(), *other)) return false;
    }
    return true;
}

bool debugFootprint() { return Globals::isDebugOn(&Globals::DebugFlags::movementFootprint); }

}  // namespace

// A null x, which at() gives outside the grid or in an unwritten row, ends a run without a bounds
// check by the caller. A cell already claimed by a block fails too, which keeps rectangles from
// overlapping.
bool canMerge(const CellContent& first, const CellContent* x) {
    const auto* f = std::get_if<TerrainCell>(&first);
    const auto* cell = x ? std::get_if<TerrainCell>(x) : nullptr;
    return f && cell && cell->value == f->value && sameFilters(f->preCollisionFilters, cell->preCollisionFilters);
}

// The start cell must exist. Example from (0, 0): cells join down to row 3 and right to column 1,
// so 1 < 3 keeps the down run and tests column 1 over rows 0 to 3; if that column is free in row
// 2, the result is {3, 0}.
RectangleEnd getMaxRectangle(const CollisionMap& map, int r0, int c0) {
    const CellContent& first = *map.at(r0, c0);
    int rD = r0;
    while (map.rowExists(rD + 1) && canMerge(first, map.at(rD + 1, c0))) ++rD;
    int cR = c0;
    while (canMerge(first, map.at(r0, cR + 1))) ++cR;
    if (cR - c0 < rD - r0) {
        auto columnJoins = [&](int column) {
            for (int r = r0; r <= rD; ++r)
                if (!map.rowExists(r) || !canMerge(first, map.at(r, column))) return false;
            return true;
        };
        int last = c0;
        while (columnJoins(last + 1)) ++last;
        return {rD, last};
    }
    auto rowJoins = [&](int row) {
        if (!map.rowExists(row)) return false;
        for (int c = c0; c <= cR; ++c)
            if (!canMerge(first, map.at(row, c))) return false;
        return true;
    };
    int last = r0;
    while (rowJoins(last + 1)) ++last;
    return {last, cR};
}

// Each group of each record is scanned by itself, so a rectangle never joins cells of two groups
// or two records.
void Map::initCollisionMaps() {
    auto handle = [this](LayerRecord& record) {
        for (auto& [group, cells] : record.collisionMaps) scanCollisionMap(record, group, cells, false);
        for (auto& [group, cells] : record.destructableCollisionMaps) scanCollisionMap(record, group, cells, true);
    };
    for (auto& [name, set] : layerSets) {
        handle(*set);
        for (auto& [subsetName, subset] : set->subsets) handle(*subset);
    }
}

void Map::scanCollisionMap(LayerRecord& record, const std::string& group, CollisionMap& cells, bool destructable) {
    // The bounds count two collision tiles per map tile along each side and include the far edge;
    // rowExists and at() filter out what the grid does not hold.
    for (int row = 0; row <= 2 * dimensions.rows; ++row) {
        if (!cells.rowExists(row)) continue;
        for (int column = 0; column <= 2 * dimensions.columns; ++column) {
            CellContent* cell = cells.at(row, column);
            const auto* terrain = cell ? std::get_if<TerrainCell>(cell) : nullptr;
            if (!terrain) continue;
            // The call replaces the content of this cell, so terrain must not be read after it.
            if (terrain->value == "false") {
                record.collisionObjects.push_back(makeTerrainCollisionObject(group, cells, row, column, destructable, record.visible));
            } else if (terrain->value == "true") {
                *cell = std::monostate{};
            }
        }
    }
}

std::shared_ptr<CollisionBlock> Map::makeTerrainCollisionObject(const std::string& group, CollisionMap& cells, int row,
                                                                int column, bool destructable, bool visible) {
    auto block = std::make_shared<CollisionBlock>();
    block->collisionGroup = group;
    block->destructable = destructable;
    const TerrainCell start = std::get<TerrainCell>(*cells.at(row, column));
    if (destructable) {
        // The block covers the destructable tile itself, whichever of its corners the scan met first.
        block->row = row - row % 2;
        // An odd position steps back by one: a scan that meets cell (5, 3) gives row 4 and column
        // 2, and the block covers rows 4 to 5 and columns 2 to 3.
        block->column = column - column % 2;
        block->rows = block->columns = 2;
    } else {
        const RectangleEnd end = getMaxRectangle(cells, row, column);
        block->row = row;
        block->column = column;
        // Both ends belong to the rectangle: rows 2 to 5 give 5 - 2 + 1 = 4.
        block->rows = end.lastRow - row + 1;
        block->columns = end.lastColumn - column + 1;
    }
    components::RectangleParams rp;
    rp.parent = getLayerLayout(*params.defaultLayerName);
    if (!rp.parent) throw MapFormatError(source->path() + ": the map has no tile layer named \"" + *params.defaultLayerName + "\" for its terrain");
    rp.left = block->column * dimensions.terrainWidth;
    rp.top = block->row * dimensions.terrainHeight;
    rp.width = block->columns * dimensions.terrainWidth;
    rp.height = block->rows * dimensions.terrainHeight;
    rp.color = destructable ? utils::ColorList{255, 0, 255, 50} : utils::ColorList{255, 0, 0, 50};
    rp.strokeColor = utils::ColorList{255, 255, 255};
    rp.strokeWidth = 1;
    // The rectangle is created even when it is not drawn, because the physics body is attached to
    // it.
    rp.visible = debugFootprint() && visible;
    block->rectangle = components::Rectangle::create(rp);

    std::vector<BodyElement> elements(1);
    elements[0].filter = params.collisionFilters(group);
    block->body = physicsRegistry.addPhysicsBody(block->rectangle, platform::BodyType::static_, elements, {nullptr, std::nullopt, group});
    if (start.preCollisionFilters)
        for (auto it = start.preCollisionFilters->begin(); it != start.preCollisionFilters->end(); ++it) {
            const std::string name = it.key();
            const utils::Value parameter = it.value();
            // A shared_ptr captured by the listener would make the block keep itself alive through
            // its own listeners.
            const CollisionBlock* self = block.get();  // the listener ends with the block
            block->listeners.push_back(block->body.onPreCollision(
                [this, self, name, parameter](platform::PreCollisionEvent& e) { applyTerrainFilter(*self, name, parameter, e); }));
        }
    if (!visible) block->body.setActive(false);
    // Claiming comes last, after the rectangle was measured on the terrain cells. A destructable
    // tile takes all its cells in rows that exist, "true" ones included, so its other corners
    // start no further block.
    for (int r = block->row; r < block->row + block->rows; ++r)
        for (int c = block->column; c < block->column + block->columns; ++c)
            if (cells.rowExists(r)) cells.make(r, c) = block;
    return block;
}

}  // namespace map
