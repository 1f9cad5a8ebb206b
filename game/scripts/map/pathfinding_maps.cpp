// The blocker counters paths are searched on: one per layer set and collision group, built from
// the collision maps and kept current as subsets are shown and hidden, destructable tiles are
// destroyed and doors add and remove manual collisions. A counter of 0 is walkable.
#include <cmath>
#include <stdexcept>

#include "scripts/globals.h"
#include "scripts/map/map.h"
#include "scripts/map/map_text.h"
#include "scripts/utils/log.h"

namespace map {

namespace {

// A missing collision map counts as empty, so callers can pass the result of find directly.
bool occupied(const CollisionMap* cells, int row, int column) { return cells && cells->occupied(row, column); }

// The static rule: the cell itself and its eight neighbours, and the cell two rows south.
bool staticRuleHits(const CollisionMap* cells, int row, int column) {
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (occupied(cells, r, c)) return true;
    return occupied(cells, row + 2, column);
}

// Matches the exact key, so the caller must lower the case of the group first.
const CollisionMap* find(const CollisionMaps& maps, const std::string& group) {
    auto found = maps.find(group);
    return found == maps.end() ? nullptr : &found->second;
}

}  // namespace

// Adds the increment to every counter the cells block, by one of two rules: the wide static rule,
// counted once per map, or the five-cell rule for destructable tiles, counted once per tile.
// Undoing a pass with -1 needs the same cells as when it was added, or counters stay off 0.
void Map::countPass(leapwise::WalkabilityMap& counters, const CollisionMap* cells, bool destructable, int increment) {
    if (!cells) return;
    const int rows = counters.height(), columns = counters.width();
    if (!destructable) {
        // Each cell counts once per map however many occupied tiles are near it.
        std::vector<char> hit(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0);
        for (int a = 0; a < cells->rows(); ++a) {
            if (!cells->rowExists(a)) continue;
            for (int b = 0; b < cells->columns(); ++b) {
                if (!cells->occupied(a, b)) continue;
                // Neighbours of cells on the border fall outside the counters, hence the check.
                // WalkabilityMap takes column before row, the reverse of CollisionMap.
                auto mark = [&](int r, int c) {
                    if (counters.contains(c, r)) hit[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)] = 1;
                };
                for (int r = a - 1; r <= a + 1; ++r)
                    for (int c = b - 1; c <= b + 1; ++c) mark(r, c);
                // staticRuleHits seen from the other side: a cell is blocked by one two rows south
                // of it, so an occupied cell blocks the one two rows north. Occupied (5, 4) marks
                // rows 4 to 6 of columns 3 to 5, and (3, 4).
                mark(a - 2, b);
            }
        }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (hit[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c)]) counters.add(c, r, increment);
        return;
    }
    // Every tile cell counts for itself, so destroying one takes back just its own share. Where
    // two of them overlap the counter is 2, and it stays blocked at 1 after the first is gone.
    for (int r = 0; r < cells->rows(); ++r) {
        if (!cells->rowExists(r)) continue;
        for (int c = 0; c < cells->columns(); ++c)
            if (cells->occupied(r, c)) fiveCellUpdate(counters, r, c, increment);
    }
}

// The cell and its four direct neighbours. Cells outside are skipped for both signs alike, so an
// addition and its removal cancel out.
void Map::fiveCellUpdate(leapwise::WalkabilityMap& counters, int row, int column, int increment) {
    for (auto [dr, dc] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
        if (counters.contains(column + dc, row + dr)) counters.add(column + dc, row + dr, increment);
}

// Compares addresses: the set's own record counts whether or not it is visible, a subset's only
// while it is shown.
bool Map::isCounted(const LayerRecord& record, const LayerSet& set) const {
    return &record == &set || record.visible;
}

// Builds the counters on the first request for a group and returns the same ones from then on.
// Later changes to collisions must therefore be applied to them in place, as destroyTile and
// manualCollision do. There are two cells per tile each way plus two more: a map of 48 by 36 tiles
// gets 98 by 74.
leapwise::WalkabilityMap& Map::getPathfindingMap(const PathfindingParams& request) {
    LayerSet& set = layerSet(request.layerSetName);
    const std::string group = lowerCase(request.collisionGroup);
    auto& slot = set.pathfindingMaps[group];
    if (slot) return *slot;
    slot = std::make_unique<leapwise::WalkabilityMap>(2 * dimensions.columns + 2, 2 * dimensions.rows + 2);
    countPass(*slot, find(set.collisionMaps, group), false, 1);
    countPass(*slot, find(set.destructableCollisionMaps, group), true, 1);
    for (auto& [name, subset] : set.subsets) {
        if (!subset->visible) continue;
        countPass(*slot, find(subset->collisionMaps, group), false, 1);
        countPass(*slot, find(subset->destructableCollisionMaps, group), true, 1);
    }
    return *slot;
}

// Builds counters ahead for the groups in each set's own static collision maps; other groups get
// theirs when first requested.
void Map::initPathfindingMaps() {
    for (auto& [name, set] : layerSets)
        for (const auto& [group, cells] : set->collisionMaps) getPathfindingMap({group, name});
}

// Reads the static collision maps of the set and its visible subsets, not the counters, and leaves
// destructable tiles out. An empty result means that none of these maps has the group, which
// differs from false, where the group is known and the tiles are free.
std::optional<bool> Map::willCollide(const std::vector<CollisionTile>& tiles, const WillCollideParams& request) {
    LayerSet& set = layerSet(request.layerSet);
    const std::string group = lowerCase(request.collisionGroup);
    std::vector<const CollisionMap*> consulted;
    if (const CollisionMap* own = find(set.collisionMaps, group)) consulted.push_back(own);
    for (const auto& [name, subset] : set.subsets)
        if (subset->visible)
            if (const CollisionMap* cells = find(subset->collisionMaps, group)) consulted.push_back(cells);
    if (consulted.empty()) return std::nullopt;
    bool blocked = false;
    for (const CollisionTile& tile : tiles) {
        bool hit = false;
        // For pathfinding the wide static rule applies, the one the counters are built with;
        // otherwise only the tile's own cell matters. The loop over tiles runs on after a hit so
        // that debug drawing shows every tile.
        for (const CollisionMap* cells : consulted)
            if (request.pathfinding ? staticRuleHits(cells, tile.y, tile.x) : cells->occupied(tile.y, tile.x)) hit = true;
        blocked = blocked || hit;
        if (request.debug && params.timers) {
            components::RectangleParams rp;
            rp.parent = mapLayout;
            rp.left = tile.x * dimensions.terrainWidth;
            rp.top = tile.y * dimensions.terrainHeight;
            rp.width = dimensions.terrainWidth;
            rp.height = dimensions.terrainHeight;
            rp.color = hit ? utils::ColorList{255, 0, 0, 50} : utils::ColorList{0, 255, 0, 50};
            auto shown = components::Rectangle::create(rp);
            debugTimers_.push_back(params.timers->performWithDelay(request.time, [shown](const platform::TimerEvent&) { shown->remove(); }));
        }
    }
    return blocked;
}

// Takes a destructable tile out of every collision group of its record: bodies, path counters,
// cells and image. A second call does nothing.
void Map::destroyTile(DestructableTileProperties& tile) {
    if (tile.destroyed) return;
    tile.destroyed = true;
    LayerRecord& record = *tile.record;
    LayerSet& set = *tile.layerSet;
    for (auto& [group, cells] : record.destructableCollisionMaps) {
        // A tile covers two by two collision cells. The tile at row 3, column 5 has rows 6 and 7
        // of columns 10 and 11, with q running (6, 10), (6, 11), (7, 10), (7, 11).
        for (int q = 0; q < 4; ++q) {
            const int row = 2 * tile.row + q / 2, column = 2 * tile.column + q % 2;
            CellContent* cell = cells.at(row, column);
            auto* block = cell ? std::get_if<std::shared_ptr<CollisionBlock>>(cell) : nullptr;
            if (!block) continue;
            // A block met again through another cell is taken down only once, yet each cell still
            // gives back its own count below.
            if (!(*block)->removed) {
                // The body goes before the rectangle, since the registry reaches it through the
                // rectangle's display object.
                physicsRegistry.removePhysicsBody(*(*block)->rectangle);
                (*block)->rectangle->remove();
                (*block)->listeners.clear();
                (*block)->removed = true;
            }
            // Counted only while its record is; cleared, so no later pass counts it again.
            auto counters = set.pathfindingMaps.find(group);
            // Takes back what countPass added for this cell. Counters not built yet need no
            // change, as they will be built from the cleared cells.
            if (counters != set.pathfindingMaps.end() && isCounted(record, set)) fiveCellUpdate(*counters->second, row, column, -1);
            *cell = std::monostate{};
        }
    }
    if (tile.tileImage) tile.tileImage->remove();
}

// Reads all four bounds unchecked; manualCollision has verified them before it gets here.
std::shared_ptr<components::Rectangle> Map::manualCollisionRectangle(const CollisionConfig& config) {
    components::RectangleParams rp;
    rp.parent = mapLayout;
    rp.left = *config.left;
    rp.top = *config.top;
    rp.width = *config.width;
    rp.height = *config.height;
    rp.color = utils::ColorList{0, 0, 255, 50};
    rp.strokeColor = utils::ColorList{255, 255, 255};
    rp.strokeWidth = 1;
    return components::Rectangle::create(rp);
}

void Map::addManualCollision(const CollisionConfig& config) { manualCollision(config, 1); }
void Map::removeManualCollision(const CollisionConfig& config) { manualCollision(config, -1); }

// Adds or removes one owner of a rectangle of blocked cells. Owners are counted twice: per equal
// configuration, to refuse a removal without an addition, and per cell, so that overlapping
// collisions free a cell only when its last owner leaves.
void Map::manualCollision(const CollisionConfig& config, int increment) {
    if (!config.left) throw std::invalid_argument("Map collisions must have a left parameter");
    if (!config.top) throw std::invalid_argument("Map collisions must have a top parameter");
    if (!config.width) throw std::invalid_argument("Map collisions must have a width parameter");
    if (!config.height) throw std::invalid_argument("Map collisions must have a height parameter");
    // The lookup creates an entry of 0 for a new configuration, so both ways of ending at 0 erase
    // it again. The reference is dead after the erase and must not be used below it.
    int& owners = manualOwners_[config];
    if (increment < 0 && owners == 0) {
        utils::log.warn("A manual collision that was never added cannot be removed.");
        manualOwners_.erase(config);
        return;
    }
    owners += increment;
    if (owners == 0) manualOwners_.erase(config);
    LayerSet& set = layerSet(config.layerSetName);
    const int rows = 2 * dimensions.rows + 2, columns = 2 * dimensions.columns + 2;
    // The cell range is inclusive and clipped to the map. With cells 32 wide, left 64 and width 32
    // give columns 2 to 3: a far edge right on a border takes in the next cell. A rectangle wholly
    // outside gives an empty range.
    const int c0 = std::max(0, static_cast<int>(std::floor(*config.left / dimensions.terrainWidth)));
    const int r0 = std::max(0, static_cast<int>(std::floor(*config.top / dimensions.terrainHeight)));
    const int c1 = std::min(columns - 1, static_cast<int>(std::floor((*config.left + *config.width) / dimensions.terrainWidth)));
    const int r1 = std::min(rows - 1, static_cast<int>(std::floor((*config.top + *config.height) / dimensions.terrainHeight)));
    // Drawn once per added collision, in the first cell it marks.
    bool drawRectangle = increment > 0 && Globals::isDebugOn(&Globals::DebugFlags::movementFootprint);
    for (int column = c0; column <= c1; ++column)
        for (int row = r0; row <= r1; ++row)
            for (const std::string& name : config.collisionGroups) {
                const std::string group = lowerCase(name);
                // A group without static collisions gets an empty map here, with the same size as
                // the counters.
                CollisionMap& cells = set.collisionMaps.try_emplace(group, rows, columns).first->second;
                auto counters = set.pathfindingMaps.find(group);
                leapwise::WalkabilityMap* pathfinding = counters == set.pathfindingMaps.end() ? nullptr : counters->second.get();
                CellContent* cell = cells.at(row, column);
                auto* mark = cell ? std::get_if<ManualMark>(cell) : nullptr;
                if (increment > 0) {
                    // A cell that already has a mark gains an owner and its counters stay as they
                    // are. A cell occupied by something else gets no mark, so the removal later
                    // finds none and leaves it alone.
                    if (mark) {
                        ++mark->owners;
                    } else if (!cells.occupied(row, column)) {
                        ManualMark& made = std::get<ManualMark>(cells.make(row, column) = ManualMark{});
                        if (drawRectangle) made.rectangle = manualCollisionRectangle(config);
                        drawRectangle = false;
                        if (pathfinding) fiveCellUpdate(*pathfinding, row, column, 1);
                    }
                } else if (mark && --mark->owners == 0) {
                    // The rectangle must go first: clearing the cell destroys the mark that holds
                    // it.
                    if (mark->rectangle) mark->rectangle->remove();
                    *cell = std::monostate{};
                    if (pathfinding) fiveCellUpdate(*pathfinding, row, column, -1);
                }
            }
}

}  // namespace map
