// Showing and hiding a layer subset: its layouts, its collision blocks' bodies (and their
// debug rectangles) and its terrain in the set's pathfinding counters follow its visibility.
#include <stdexcept>

#include "scripts/globals.h"
#include "scripts/map/map.h"
#include "scripts/map/map_text.h"

namespace map {

void Map::showLayerSubset(const std::string& set, const std::string& subset) { setLayerSubsetVisible(set, subset, true); }
void Map::hideLayerSubset(const std::string& set, const std::string& subset) { setLayerSubsetVisible(set, subset, false); }

// Both names match in any case, and an unknown set or subset throws before anything changes.
void Map::setLayerSubsetVisible(const std::string& setName, const std::string& subsetName, bool visible) {
    LayerSet& set = layerSet(setName);
    auto found = set.subsets.find(lowerCase(subsetName));
    if (found == set.subsets.end()) throw std::out_of_range("The layer set [" + setName + "] has no subset [" + subsetName + "].");
    LayerSubset& subset = *found->second;
    // The counters below are changed by steps, so repeating the same request without this return
    // would count the terrain twice.
    if (subset.visible == visible) return;
    subset.visible = visible;
    for (const auto& layout : subset.displayLayouts) layout->setVisible(visible);
    const bool debug = Globals::isDebugOn(&Globals::DebugFlags::movementFootprint);
    for (const auto& block : subset.collisionObjects) {
        // Removed blocks can still be in the list; skipping them keeps a later show from
        // activating their bodies again.
        if (block->removed) continue;
        // The rectangle is only a debug drawing, so showing the subset reveals it only while the
        // footprint flag is on.
        block->rectangle->setVisible(visible && debug);
        block->body.setActive(visible);
    }
    // Hiding takes back just this subset's share: a cell counted once by the set and once by the
    // subset drops from 2 to 1 and stays blocked.
    const int increment = visible ? 1 : -1;
    for (const auto& [group, cells] : subset.collisionMaps)
        if (auto counters = set.pathfindingMaps.find(group); counters != set.pathfindingMaps.end())
            countPass(*counters->second, &cells, false, increment);
    for (const auto& [group, cells] : subset.destructableCollisionMaps)
        if (auto counters = set.pathfindingMaps.find(group); counters != set.pathfindingMaps.end())
            countPass(*counters->second, &cells, true, increment);
}

}  // namespace map
