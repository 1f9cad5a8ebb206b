#pragma once
// One collision group's terrain of one layer record at collision-tile resolution (a quarter of a
// tile): rows, then columns, both from 0. A row exists once something was written in it; a cell
// holds a terrain cell as the layers wrote it, the collision block that claimed it, or the mark
// of manual collisions.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "scripts/components/component_api.h"
#include "scripts/utils/value_text.h"

namespace components {
class Rectangle;
}

namespace map {

struct CollisionBlock;

struct TerrainCell {
    // The writing layer's terrain pre-collision filters, shared by all its cells.
    std::shared_ptr<const utils::Value> preCollisionFilters;
    std::string value;  // "false" blocks, "true" frees
};

// A cell blocked by manual collisions (doors, pistons): free again once no owner blocks it.
struct ManualMark {
    int owners = 1;
    // With the movement-footprint debug flags on, the first cell a manual collision marks holds
    // that collision's whole rectangle, drawn over the map (no physics body); it goes with the cell.
    std::shared_ptr<components::Rectangle> rectangle;
};

using CellContent = std::variant<std::monostate, TerrainCell, std::shared_ptr<CollisionBlock>, ManualMark>;

// Whether the cell holds a manual collision's debug rectangle.
inline bool isManualCollision(const CellContent& cell) {
    const auto* mark = std::get_if<ManualMark>(&cell);
    return mark && mark->rectangle;
}

class CollisionMap {
public:
    CollisionMap(int rows, int columns)
        : rows_(rows), columns_(columns), rowExists_(static_cast<std::size_t>(rows), false),
          cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns)) {}

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool rowExists(int row) const { return row >= 0 && row < rows_ && rowExists_[static_cast<std::size_t>(row)]; }
    // Nothing outside the grid or in a row never written.
    const CellContent* at(int row, int column) const {
        if (!rowExists(row) || column < 0 || column >= columns_) return nullptr;
        return &cells_[index(row, column)];
    }
    CellContent* at(int row, int column) {
        return const_cast<CellContent*>(static_cast<const CollisionMap&>(*this).at(row, column));
    }
    bool occupied(int row, int column) const {
        const CellContent* cell = at(row, column);
        return cell && !std::holds_alternative<std::monostate>(*cell);
    }
    // Makes the row when missing; std::out_of_range outside the grid.
    CellContent& make(int row, int column) {
        if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
            throw std::out_of_range("collision tile " + std::to_string(column) + ", " + std::to_string(row) + " lies outside the map");
        rowExists_[static_cast<std::size_t>(row)] = true;
        return cells_[index(row, column)];
    }

private:
    std::size_t index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
    }
    int rows_, columns_;
    std::vector<bool> rowExists_;
    std::vector<CellContent> cells_;
};

}  // namespace map
