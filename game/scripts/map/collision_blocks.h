#pragma once
// Static physics bodies made from the "false" terrain cells of every layer record: ordinary
// terrain merged greedily into rectangles of equal cells, each destructable tile one block of
// its own. A block carries its group's collision filter and the terrain pre-collision filters of
// the layer that wrote its first cell, and is active exactly while its record is visible.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/physics_body.h"
#include "scripts/components/rectangle.h"
#include "scripts/map/collision_map.h"

namespace map {

struct CollisionBlock {
    std::shared_ptr<components::Rectangle> rectangle;
    platform::PhysicsBody body;
    std::string collisionGroup;
    bool destructable = false;
    bool removed = false;  // a destroyed tile's block
    int row = 0, column = 0, rows = 1, columns = 1;
    std::vector<platform::Subscription> listeners;
};

// Whether cell `x` may join a rectangle started by `first`: a terrain cell of the same value
// whose filters hold the same names with equal parameters (text and numbers by value).
bool canMerge(const CellContent& first, const CellContent* x);

struct RectangleEnd {
    int lastRow = 0, lastColumn = 0;
    bool operator==(const RectangleEnd&) const = default;
};
// The static block's rectangle from its start cell: the longer of the down and right runs,
// widened or deepened while whole rows or columns join (a tie keeps the right run).
RectangleEnd getMaxRectangle(const CollisionMap& map, int startRow, int startColumn);

}  // namespace map
