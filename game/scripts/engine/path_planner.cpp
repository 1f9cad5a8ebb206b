#include "scripts/engine/path_planner.h"

#include <memory>
#include <optional>

#include "scripts/utils/running_game.h"

namespace engine::PathPlanner {

namespace {

struct State {
    // Told apart by generation: a later map may be built where a freed one stood.
    std::optional<std::uint64_t> mapGeneration;
    std::unique_ptr<leapwise::PreProcessGrid> grid;
    std::unique_ptr<leapwise::LeapwisePathfinder> pathfinder;
};

}  // namespace

leapwise::LeapwisePathfinder& forMap(map::Map& tileMap) {
    State& s = utils::runningGame().state<State>();
    if (s.mapGeneration != tileMap.generation || !s.pathfinder) {
        s.pathfinder.reset();
        s.grid = std::make_unique<leapwise::PreProcessGrid>(tileMap.getPathfindingMap());
        s.pathfinder = std::make_unique<leapwise::LeapwisePathfinder>(*s.grid, "JPS2", 0);
        s.mapGeneration = tileMap.generation;
    }
    return *s.pathfinder;
}

}  // namespace engine::PathPlanner
