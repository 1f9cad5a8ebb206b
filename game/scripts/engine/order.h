#pragma once
// One order on an entity's order stack: what kind it is and the fields its kind reads. Each
// entity holds its own copies: the order stack writes its running state (firstRun, the path
// index) into the copy.
#include <functional>
#include <optional>
#include <vector>

#include "scripts/engine/entity_handle.h"
#include "scripts/enums.h"
#include "scripts/map/map_data.h"

namespace engine {

struct Order {
    Enums::OrderType type = Enums::OrderType::WAIT;
    std::optional<std::vector<map::MapPoint>> path;
    int currentIndex = 1;
    // MOVE orders and orders that end at a place.
    std::optional<double> x, y;
    // WANDER: the rectangle to wander in and the waits between moves.
    std::optional<double> minX, maxX, minY, maxY;
    std::optional<double> minWait, maxWait, waitChance;
    // ATTACK
    EntityHandle target;
    bool relentless = false;
    bool cancelWhenUnreachable = true;

    bool firstRun = false;
    std::function<void()> onStarted, onStopped;
};

}  // namespace engine
