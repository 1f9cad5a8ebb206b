#pragma once
// One order on an entity's order stack: what kind it is and the fields its kind reads. Each
// entity holds its own copies: the handlers write the entity's progress into its copy (firstRun,
// the path index, the wait's end, the resolved target). Fields the game leaves unset are empty
// optionals, apart from their stated defaults.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scripts/engine/entity_handle.h"
#include "scripts/enums.h"
#include "scripts/map/map_data.h"

namespace engine {

struct Order {
    Enums::OrderType type = Enums::OrderType::WAIT;
    // Set by the stack when the order becomes the top; cleared once it has been handled.
    bool firstRun = false;
    // Called by the stack each time the order becomes the running top, and each time it stops
    // being it (covered, popped or cleared).
    std::function<void()> onStarted, onStopped;

    // ATTACK, FOLLOW, GUARD, PUSH: the entity acted on. ATTACK looks it up by `targetName` while
    // it is unset.
    EntityHandle target;
    std::optional<std::string> targetName;

    // ATTACK: unset takes the entity's own `relentless`, then its map property's.
    std::optional<bool> relentless;
    bool requireVisibility = false;
    std::optional<double> offsetX, offsetY;  // added to the target's position; unset counts as 0
    bool requirePath = false;                // a move whose destination proves unreachable is not started
    // ATTACK, MOVE: walk straight, never plan a path.
    bool moveDirectly = false;
    // ATTACK, FOLLOW: written once the stop callback also resets the entity's speed.
    bool resetsVelocityOnStop = false;

    // FOLLOW: unset is 200 px; 0 is a distance.
    std::optional<double> followDistance, followDistanceSquared;
    // FOLLOW, GUARD
    bool cancelWhenUnreachable = false;

    // GUARD (without a target) and MOVE: the place.
    std::optional<double> x, y;
    // GUARD: unset is 64 px; `autoReturn` unset counts as true.
    std::optional<double> distance, distanceSquared;
    std::optional<bool> autoReturn;

    // PATH, PATROL: the points, and the index (from 1) of the last one handed out; unset counts
    // as 0, so the walk starts at the first point.
    std::optional<std::vector<map::MapPoint>> path;
    std::optional<int> currentIndex;

    // RETURN_FIRE: the direction to fire along.
    double xVelocity = 0, yVelocity = 0;

    // WANDER: the box to wander in and the waits between moves (unset: 0.1, 2 and 5 ticks).
    std::optional<double> minX, maxX, minY, maxY;
    std::optional<double> minWait, maxWait, waitChance;

    // WAIT: world ticks to wait (required), and the tick at which the wait is over.
    std::optional<int> duration;
    std::optional<int> endTick;
};

}  // namespace engine
