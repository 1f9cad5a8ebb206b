#pragma once
// The layer that makes an entity walk: to a point, straight or along a path planned on the tile
// map's walk grid; along points it is given; or in a direction. It keeps the move in the
// MovementRecord, advances it at every entity tick (waypoints, the within-distance stop, stuck
// detection and re-planning) and holds the entity's speed with its modifiers. It also paralyses
// the entity, so that outside forces carry it.
//
// It never moves the body itself: the entity's sprite reads `getVelocities()` at its steering
// steps, sets the body's velocity, tests arrival on each axis with `closeToX` and `closeToY`, and
// ends the move with `stopMoving()`.
//
// Speeds are in velocity units: one unit is 60 map pixels per second.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scripts/engine/entity.h"
#include "scripts/map/map_data.h"

namespace map {
struct CollisionTile;
}

namespace engine {

inline constexpr double VELOCITY_NORMALIZATION_MULTIPLIER = 60;  // px/s per velocity unit
inline constexpr double DEFAULT_VELOCITY = 1;
inline constexpr double STOP_LOCATION_TOLLERANCE_MULTIPLIER = 3.5;
inline constexpr double MINIMUM_STOP_LOCATION_TOLLERANCE = 20;  // px
inline constexpr int TOTAL_PREVIOUS_POSITIONS = 5;
inline constexpr double STUCK_THRESHOLD = 0.2;  // px² per tick

// Where the walking (or flying) footprint lies around the entity's position, worked out once.
// An edge offset, subtracted from a collision tile's centre, puts that edge of the footprint one
// collision tile from the centre.
struct FootprintMeasures {
    double longestDimension = 0;
    double centerOffsetX = 0, centerOffsetY = 0;
    double topOffset = 0, bottomOffset = 0, leftOffset = 0, rightOffset = 0;
    double footprintTolerance = 0;  // half the longest dimension
};

struct MovementRecord {
    bool moving = false;
    // Steered at every steering step; otherwise once, at the first step after `startTime`.
    bool continuous = false;
    std::optional<double> startTime;  // world time, ms
    // The point walked to now (the current waypoint of a path); unset for a move in a direction.
    std::optional<double> endX, endY;
    std::optional<std::vector<map::MapPoint>> path;
    std::optional<int> pathIndex;  // the current waypoint, from 1
    // The wanted body velocity, px/s, and the entity's speed it was worked out for.
    std::optional<double> velocityX, velocityY;
    std::optional<double> velocity;
    // The last planned path does not end on the destination's collision tile.
    bool unreachable = false;
    // Plain lengths in px despite the names: the move's length, and how far it has come.
    std::optional<double> distanceToTravelSquared;
    double traveledDistanceSquared = 0;
    // The last five per-tick squared displacements, and the slot the next one goes to.
    std::array<std::optional<double>, TOTAL_PREVIOUS_POSITIONS> previousDistanceSquared;
    int previousDistanceSquaredIndex = 1;
    std::optional<map::MapPoint> previousPosition;
    int stuckCount = 0;
    // The move ends once the entity is at most this far from the end position; 0 is a distance.
    std::optional<double> withinDistance;
    std::optional<double> endPositionX, endPositionY;
    bool paralyzed = false;
    bool unparalyzeOnStop = false;
    std::optional<FootprintMeasures> footprint;
};

struct MoveOptions {
    bool moveDirectly = false;           // walk straight, never plan
    bool cancelWhenUnreachable = false;  // stand rather than walk toward an unreachable point
    std::optional<double> withinDistance;
};

// What the sprite steers by: the wanted velocity and the point walked to (unset in a direction).
struct Velocities {
    double vx = 0, vy = 0;
    std::optional<double> endX, endY;
};

class SelfPropelled : public EntityMixin {
public:
    // Composes the layer onto the entity and registers its per-tick step. The speed is the map
    // property `velocity`, else the parameter `velocity`, else 1 (std::invalid_argument naming
    // the field when it is not a number).
    static SelfPropelled& addTo(Entity& entity);

    void startMovingToPosition(double x, double y, const MoveOptions& options = {});
    // Follows the points as they are, in order.
    void startMovingAlongPath(std::vector<map::MapPoint> points);
    // In the direction (vX, vY), whose length scales the speed; no end point.
    void startMoving(double vX, double vY, bool continuous = false);
    void stopMoving();
    // Whether the point can be reached; moves nothing.
    bool canPath(double x, double y);
    bool isMoving() const { return movement.moving; }

    double getVelocityX();
    double getVelocityY();
    Velocities getVelocities();
    double getMaxVelocity() const;
    void setVelocityUnchecked(double v) { velocity = v; }
    void resetVelocity() { velocity = getMaxVelocity(); }
    void addVelocityModifier(const std::string& id, double amount);
    void removeVelocityModifier(const std::string& id);

    // Direction-aware: a coordinate behind the motion on that axis is always close.
    bool closeToX(std::optional<double> x, std::optional<double> tolerance = std::nullopt);
    bool closeToY(std::optional<double> y, std::optional<double> tolerance = std::nullopt);
    bool closeToPosition(std::optional<double> x, std::optional<double> y, std::optional<double> tolerance = std::nullopt);

    // Moves the end of an unreachable path toward the target.
    void updateUnreachableTarget(const Entity& target);
    // Travelled over the move's length; 1 when no move to a point with a length is on.
    double getPercentMovementComplete() const;

    void paralyze();
    void unparalyze();
    // Two ticks from now the sprite ends the paralysis once the body is nearly at rest.
    void unparalyzeOnStop();

    // The footprint measures, worked out on first use. std::logic_error for an entity without a
    // walking or flying footprint, or with a footprint of another shape than circle or polygon.
    const FootprintMeasures& footprint();

    Entity& entity() const { return entity_; }

    double velocity = DEFAULT_VELOCITY;
    double normalVelocity = DEFAULT_VELOCITY;
    std::map<std::string, double> velocityModifiers;
    MovementRecord movement;

private:
    explicit SelfPropelled(Entity& entity);

    void tickStep();
    void startCommon();
    void startStraightMove(double x, double y);
    void startPathMove(std::vector<map::MapPoint> points, std::optional<double> length);
    void planPath(double x, double y, const map::CollisionTile& start, const map::CollisionTile& destination,
                  const MoveOptions& options);
    void workOutVelocity();
    void advanceWaypoints();
    void recordTick();
    bool stuck() const;
    void setBodyDamping(double damping);

    Entity& entity_;
};

}  // namespace engine
