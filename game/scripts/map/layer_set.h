#pragma once
// Named groups of tile layers that are drawn, collide and block paths together. A layer belongs
// to a set and may belong to one subset of it, which level scripts show and hide; everything a
// layer contributes goes to its record (its subset when it names one, else its set).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/image_layout.h"
#include "scripts/map/collision_map.h"
#include "scripts/utils/leapwise/walkability_map.h"

namespace map {

struct TileRecord;

// Group name (lower-case) to its collision map.
using CollisionMaps = std::map<std::string, CollisionMap>;

struct LayerRecord {
    std::string name;
    CollisionMaps collisionMaps;
    CollisionMaps destructableCollisionMaps;
    std::vector<std::shared_ptr<CollisionBlock>> collisionObjects;
    std::vector<std::shared_ptr<components::AbsoluteLayout>> displayLayouts;
    // The tiles the record's layers drew so far, per cell (row * width + column).
    std::unordered_map<std::int64_t, std::vector<TileRecord*>> drawnTiles;
    bool visible = true;
    std::optional<std::string> lastTilesetName;
    std::shared_ptr<components::ImageLayout> lastTilesetImageLayout;
};

struct LayerSubset : LayerRecord {};

struct LayerSet : LayerRecord {
    std::map<std::string, std::unique_ptr<LayerSubset>> subsets;
    // Group name to its blocker counters; each keeps its identity for the map's life.
    std::map<std::string, std::unique_ptr<leapwise::WalkabilityMap>> pathfindingMaps;
};

}  // namespace map
