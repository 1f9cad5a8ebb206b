/*
 * Turns orders to walk into a velocity the sprite can steer by, through one shared movement
 * record. Starting a move first tests the straight line of collision tiles to the goal and asks
 * the pathfinder for waypoints only when that line is blocked. The entity's tick then moves on to
 * the next waypoint, records how far the entity came, and stops or plans again when it has hardly
 * moved. The starting methods clear the record through startCommon before they fill in their own
 * goal, so that order has to stay. The sprite reads the velocity back between ticks and ends the
 * move on arrival.
 */
#include "scripts/engine/self_propelled.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "scripts/engine/path_planner.h"
#include "scripts/engine/sprite.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/globals.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/value_text.h"

namespace engine {

SelfPropelled* Entity::movement() const { return mixinOf<SelfPropelled>(*this, MixinKind::selfPropelled); }

namespace {

constexpr int SPEECH_TICKS = 20;
// A stuck entity with an unreachable goal waits this many stuck ticks, counted in stuckCount, and
// asks for a new path on the one after.
constexpr int UNREACHABLE_STUCK_TICKS = 5;
// That is 10 px: a target 6 px across and 8 px down from the path's end gives 36 + 64 = 100 and
// does not yet count as moved.
constexpr double TARGET_MOVED_SQUARED = 100;  // px²: a target farther from the path's end moves it
constexpr double PARALYSED_DAMPING = 4;
constexpr int UNPARALYZE_DELAY_TICKS = 2;

// A number of the record, or nothing; std::invalid_argument naming the field for another kind.
std::optional<double> numberField(const utils::Value& record, const char* key) {
    auto found = record.find(key);
    // A null field counts as absent, so the next source or the default applies.
    if (found == record.end() || found->is_null()) return std::nullopt;
    if (!found->is_number())
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(*found) + ".");
    return found->get<double>();
}

bool debugOrders() { return Globals::isDebugOn(&Globals::DebugFlags::orders); }

std::vector<map::CollisionTile> tilesBetween(const map::CollisionTile& from, const map::CollisionTile& to) {
    std::vector<map::CollisionTile> tiles;
    for (const auto& point : utils::Geometry::getPointsAlongPath(from.x, from.y, to.x, to.y)) tiles.push_back({point.x, point.y});
    return tiles;
}

// Whether the straight line of tiles crosses a cell that paths keep away from.
bool lineBlocked(map::Map& tileMap, const map::CollisionTile& from, const map::CollisionTile& to) {
    map::WillCollideParams params;
    params.pathfinding = true;
    params.debug = debugOrders();
    // No answer from the map counts as a clear line, and the entity then walks straight.
    return tileMap.willCollide(tilesBetween(from, to), params).value_or(false);
}

// Works from the upright bounds of the points. With points from -10 to 10 down the y axis and t =
// 16, topOffset is 6; a tile centre at 100 then gives an entity y of 94 and a top edge at 84,
// which is 16 above the centre.
FootprintMeasures measure(const std::vector<platform::Point>& points, double t) {
    // Infinite starting bounds let the first point set all four. An empty list would leave them
    // infinite, so callers pass at least one point.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX;
    for (const platform::Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    FootprintMeasures f;
    f.longestDimension = std::max(maxX - minX, maxY - minY);
    f.centerOffsetX = (minX + maxX) / 2;
    f.centerOffsetY = (minY + maxY) / 2;
    f.topOffset = minY + t;
    f.bottomOffset = maxY - t;
    f.leftOffset = minX + t;
    f.rightOffset = maxX - t;
    return f;
}

// Turns the corners about the box's own centre, so that a tilted box is measured by the room it
// really takes. Half sizes 10 and 5 turned by 90 degrees bring the corner (-10, -5) to (5, -10),
// and the bounds become 10 wide and 20 high.
std::vector<platform::Point> boxCorners(const platform::BoxShape& box) {
    const double rad = box.angle * M_PI / 180, c = std::cos(rad), s = std::sin(rad);
    std::vector<platform::Point> corners;
    for (auto [dx, dy] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
        const double x = dx * box.halfWidth, y = dy * box.halfHeight;
        corners.push_back({box.x + x * c - y * s, box.y + x * s + y * c});
    }
    return corners;
}

}  // namespace

SelfPropelled::SelfPropelled(Entity& entity) : entity_(entity) {
    const std::optional<double> fromMap = numberField(entity.mapProperties, "velocity");
    // Both fields are read before one is chosen, so a parameter of the wrong kind throws even when
    // the map property would win.
    const std::optional<double> given = numberField(entity.params, "velocity");
    velocity = fromMap ? *fromMap : given.value_or(DEFAULT_VELOCITY);
    // The base speed that modifiers scale; it stays as it is while velocity changes.
    normalVelocity = velocity;
}

SelfPropelled& SelfPropelled::addTo(Entity& entity) {
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<SelfPropelled> layer(new SelfPropelled(entity));
    // The reference is taken before the pointer is moved into the entity; afterwards layer is
    // empty.
    SelfPropelled& made = *layer;
    entity.compose(MixinKind::selfPropelled, std::move(layer));
    entity.registerOnTick([](Entity& self, int) { self.movement()->tickStep(); });
    return made;
}

// Footprint.

const FootprintMeasures& SelfPropelled::footprint() {
    if (movement.footprint) return *movement.footprint;
    const map::BodyElement* body =
        entity_.getPhysicsBody({Enums::CollisionGroups::WALKING_FOOTPRINT, Enums::CollisionGroups::FLYING_FOOTPRINT});
    if (!body)
        throw std::logic_error("Attempting to calculate the longest entity dimension of an entity without a walking or flying footprint.");
    const map::Map* tileMap = World::getMap();
    // The tile height is baked into the cached offsets, so they keep the value of the first call;
    // without a map the default dimensions serve.
    const double t = tileMap ? tileMap->getDimensions().terrainHeight : map::MapDimensions{}.terrainHeight;
    FootprintMeasures f;
    // An empty polygon matches none of the branches and ends in the error, since measuring no
    // points would give infinite offsets.
    if (const auto* circle = std::get_if<platform::CircleShape>(&body->shape)) {
        const double r = circle->radius;
        f.longestDimension = 2 * r;
        f.topOffset = -r + t;
        f.bottomOffset = r - t;
        f.leftOffset = -r + t;
        f.rightOffset = r - t;
    } else if (const auto* polygon = std::get_if<platform::PolygonShape>(&body->shape); polygon && !polygon->points.empty()) {
        f = measure(polygon->points, t);
    } else if (const auto* box = std::get_if<platform::BoxShape>(&body->shape)) {
        f = measure(boxCorners(*box), t);
    } else {
        throw std::logic_error("Trying to get the longest dimension of an entity with an unknown shape.");
    }
    f.footprintTolerance = f.longestDimension / 2;
    return movement.footprint.emplace(f);
}

// Starting and stopping.

void SelfPropelled::startMovingToPosition(double x, double y, const MoveOptions& options) {
    // Asked for first, even for a direct move, so that an entity without a footprint throws before
    // its present move is touched.
    const FootprintMeasures& f = footprint();
    map::Map* tileMap = World::getMap();
    bool planned = false;
    if (tileMap && !options.moveDirectly) {
        // The line runs between the tiles under the footprint's centre at both ends, not under the
        // entity's position, because the footprint is what has to get past blocked cells.
        const map::CollisionTile start = tileMap->mapToCollisionTileCoordinates(entity_.x + f.centerOffsetX, entity_.y + f.centerOffsetY);
        const map::CollisionTile destination = tileMap->mapToCollisionTileCoordinates(x + f.centerOffsetX, y + f.centerOffsetY);
        if (lineBlocked(*tileMap, start, destination)) {
            planPath(x, y, start, destination, options);
            planned = true;
        }
    }
    if (!planned) startStraightMove(x, y);
    // These three fields are filled in last because planPath calls stopMoving, which clears them.
    movement.withinDistance = options.withinDistance;
    movement.endPositionX = x;
    movement.endPositionY = y;
}

void SelfPropelled::planPath(double x, double y, const map::CollisionTile& start, const map::CollisionTile& destination,
                             const MoveOptions& options) {
    // Stopping first means that the early returns below leave the entity standing instead of on
    // its old move.
    stopMoving();
    map::Map& tileMap = *World::getMap();
    leapwise::LeapwisePathfinder& pathfinder = PathPlanner::forMap(tileMap);
    const leapwise::PathResult found = pathfinder.getPath(start.x, start.y, destination.x, destination.y);
    if (!found.path || found.path->empty()) {
        entity_.setSpeech("I can't get there (yet).", SPEECH_TICKS);
        return;
    }
    const leapwise::Path& path = *found.path;
    // The path may end on another tile than the one asked for: with destination (12, 7) and a last
    // node at (11, 7) the goal counts as unreachable, though the entity may still walk toward it.
    if (path.back()->x != destination.x || path.back()->y != destination.y) {
        movement.unreachable = true;
        if (debugOrders()) entity_.setSpeech("That is unreachable.", SPEECH_TICKS, true);
        // The unreachable flag outlives this return, as stopMoving does not clear it.
        if (options.cancelWhenUnreachable) return;
    } else {
        movement.unreachable = false;
    }
    // Beside a blocked cell the footprint's edge keeps one collision tile from the cell's centre.
    const FootprintMeasures& f = footprint();
    const leapwise::WalkabilityMap& grid = pathfinder.getGrid().getMap();
    // Cells off the grid do not count as blocked; the bounds test must come first, before the cell
    // is read.
    auto blocked = [&grid](int cx, int cy) { return grid.contains(cx, cy) && grid.get(cx, cy) != 0; };
    std::vector<map::MapPoint> waypoints;
    // The first node is skipped, so a path of one node leaves just the final point added after the
    // loop.
    for (std::size_t i = 1; i < path.size(); ++i) {
        const leapwise::Node& node = *path[i];
        double offsetX = f.centerOffsetX, offsetY = f.centerOffsetY;
        if (grid.isWalkable(node.x, node.y)) {
            // The two axes are settled separately, so in a corner the waypoint shifts on both.
            // With blocked cells on opposite sides, the upper or left one decides.
            if (blocked(node.x, node.y - 1)) {
                offsetY = f.topOffset;
            } else if (blocked(node.x, node.y + 1)) {
                offsetY = f.bottomOffset;
            }
            if (blocked(node.x - 1, node.y)) {
                offsetX = f.leftOffset;
            } else if (blocked(node.x + 1, node.y)) {
                offsetX = f.rightOffset;
            }
        }
        const platform::Point centre = tileMap.collisionTileToMapCoordinates(node.x, node.y);
        // Subtracting the offset turns a place for the footprint into a position for the entity,
        // which is what the waypoints hold.
        waypoints.push_back({centre.x - offsetX, centre.y - offsetY});
    }
    // The exact point asked for ends the list, even when the tiles stop short of it. It also
    // guarantees the non-empty list that startPathMove needs.
    waypoints.push_back({x, y});
    // The cost in tiles times the tile width gives the length in pixels: 12 tiles of 32 px make
    // 384. Without a cost the length is 0, and the progress then reads as complete.
    startPathMove(std::move(waypoints), found.cost.value_or(0) * tileMap.getDimensions().terrainWidth);
}

// Clears what the last move left behind. With an empty displacement history the stuck test stays
// false until five new ticks are recorded, and the fresh previous position keeps the first
// displacement from spanning the time before this move. The end point and velocity are left to the
// caller.
void SelfPropelled::startCommon() {
    movement.startTime = World::getWorldTime();
    movement.moving = true;
    entity_.state[Entity::MOVING] = true;
    movement.path.reset();
    movement.pathIndex.reset();
    movement.previousDistanceSquared = {};
    movement.previousDistanceSquaredIndex = 1;
    movement.previousPosition = map::MapPoint{entity_.x, entity_.y};
    movement.stuckCount = 0;
    movement.traveledDistanceSquared = 0;
}

void SelfPropelled::startStraightMove(double x, double y) {
    startCommon();
    movement.endX = x;
    movement.endY = y;
    // Clearing the cached velocity makes the next read work it out toward the new end.
    movement.velocityX.reset();
    movement.velocityY.reset();
    movement.continuous = true;
    movement.unreachable = false;
    movement.distanceToTravelSquared = utils::Geometry::distance(entity_.x, entity_.y, x, y);
    entity_.updated();
}

// Needs at least one point. The unreachable flag is left as it is, because planPath has set it
// just before.
void SelfPropelled::startPathMove(std::vector<map::MapPoint> points, std::optional<double> length) {
    startCommon();
    // The first point is read before the list is moved from.
    movement.endX = points.front().x;
    movement.endY = points.front().y;
    movement.path = std::move(points);
    // The index counts from 1, so the current waypoint is path[pathIndex - 1].
    movement.pathIndex = 1;
    movement.velocityX.reset();
    movement.velocityY.reset();
    movement.continuous = true;
    movement.distanceToTravelSquared = length;
    entity_.updated();
}

// An empty list is nothing to follow: the present move ends.
void SelfPropelled::startMovingAlongPath(std::vector<map::MapPoint> points) {
    // The result is dropped on purpose: an entity without a footprint throws here, at the order,
    // and not later in a tick.
    footprint();
    if (points.empty()) {
        stopMoving();
        return;
    }
    startPathMove(std::move(points), std::nullopt);
}

void SelfPropelled::startMoving(double vX, double vY, bool continuous) {
    startCommon();
    movement.endX.reset();
    movement.endY.reset();
    // With speed 2 and vX 0.5 this is 60 px/s. As the move has no end point, workOutVelocity
    // leaves the value alone, even after the entity's speed changes.
    movement.velocityX = velocity * vX * VELOCITY_NORMALIZATION_MULTIPLIER;
    movement.velocityY = velocity * vY * VELOCITY_NORMALIZATION_MULTIPLIER;
    movement.velocity = velocity;
    movement.continuous = continuous;
    movement.distanceToTravelSquared.reset();
    entity_.updated();
}

// Clears the goal and the path but keeps the unreachable flag, the distance travelled and the
// paralysis fields. Calling it on a standing entity does no more than mark it as updated again.
void SelfPropelled::stopMoving() {
    movement.moving = false;
    movement.startTime.reset();
    movement.endX.reset();
    movement.endY.reset();
    movement.velocityX.reset();
    movement.velocityY.reset();
    movement.path.reset();
    movement.pathIndex.reset();
    movement.previousDistanceSquared = {};
    movement.previousDistanceSquaredIndex = 1;
    movement.withinDistance.reset();
    movement.endPositionX.reset();
    movement.endPositionY.reset();
    entity_.state[Entity::MOVING] = false;
    entity_.updated();
}

// Asks the same questions as startMovingToPosition and in the same order, so a clear straight line
// answers without a search. Without a map every point counts as reachable.
bool SelfPropelled::canPath(double x, double y) {
    const FootprintMeasures& f = footprint();
    map::Map* tileMap = World::getMap();
    if (!tileMap) return true;
    const map::CollisionTile start = tileMap->mapToCollisionTileCoordinates(entity_.x + f.centerOffsetX, entity_.y + f.centerOffsetY);
    const map::CollisionTile destination = tileMap->mapToCollisionTileCoordinates(x + f.centerOffsetX, y + f.centerOffsetY);
    if (!lineBlocked(*tileMap, start, destination)) return true;
    const leapwise::PathResult found = PathPlanner::forMap(*tileMap).getPath(start.x, start.y, destination.x, destination.y);
    // A path that stops on another tile than the destination's is a no here, although
    // startMovingToPosition may still walk it.
    return found.path && !found.path->empty() && found.path->back()->x == destination.x && found.path->back()->y == destination.y;
}

// The per-tick step.

void SelfPropelled::tickStep() {
    if (entity_.isAlive() == false || !movement.moving) return;
    // Waypoints move on first, so that the velocity worked out below already points to the new
    // one.
    if (movement.path) advanceWaypoints();
    recordTick();
    workOutVelocity();
    // Measured to the move's final position, not to the current waypoint, so the entity may stop
    // partway along a path.
    if (movement.withinDistance && movement.endPositionX && movement.endPositionY &&
        utils::Geometry::distance(entity_.x, entity_.y, *movement.endPositionX, *movement.endPositionY) <= *movement.withinDistance) {
        stopMoving();
        return;
    }
    if (!stuck()) return;
    // A stuck move in a direction has no point to plan toward, so it ends.
    if (!movement.endX || !movement.endY) {
        stopMoving();
        return;
    }
    // An entity held up within its footprint tolerance of the goal counts as arrived, for instance
    // when something stands on the spot.
    if (closeToPosition(movement.endX, movement.endY, footprint().footprintTolerance)) {
        stopMoving();
        return;
    }
    // Pausing here keeps the entity from asking for a new path at every stuck tick.
    if (movement.unreachable && movement.stuckCount < UNREACHABLE_STUCK_TICKS) {
        ++movement.stuckCount;
        return;
    }
    // Copied by value, because restarting the move throws the path away.
    const map::MapPoint to = movement.path ? movement.path->back() : map::MapPoint{*movement.endX, *movement.endY};
    MoveOptions options;
    // If the goal was already unreachable and still is, the new attempt leaves the entity
    // standing.
    options.cancelWhenUnreachable = movement.unreachable;
    startMovingToPosition(to.x, to.y, options);
}

// The wanted velocity is worked out anew toward each new waypoint before it is tested: closeness
// reads the direction of motion, and the direction toward the waypoint just passed would count
// every waypoint behind that motion as reached, skipping the corners of the path.
void SelfPropelled::advanceWaypoints() {
    // Both references point into the record, so nothing in the loop may start or stop a move.
    const std::vector<map::MapPoint>& path = *movement.path;
    int& index = *movement.pathIndex;
    const double tolerance = footprint().footprintTolerance;
    // The last waypoint is not passed here: the index stops at the path's size and the sprite ends
    // the move. With three points and index 1, being close to the first makes the index 2 and the
    // second point the new end.
    while (index < static_cast<int>(path.size()) &&
           closeToPosition(path[static_cast<std::size_t>(index - 1)].x, path[static_cast<std::size_t>(index - 1)].y, tolerance)) {
        ++index;
        movement.endX = path[static_cast<std::size_t>(index - 1)].x;
        movement.endY = path[static_cast<std::size_t>(index - 1)].y;
        movement.velocityX.reset();
        movement.velocityY.reset();
        entity_.updated();
    }
}

void SelfPropelled::recordTick() {
    const map::MapPoint was = movement.previousPosition.value_or(map::MapPoint{entity_.x, entity_.y});
    const double d2 = utils::Geometry::distanceSquared(was.x, was.y, entity_.x, entity_.y);
    movement.previousDistanceSquared[static_cast<std::size_t>(movement.previousDistanceSquaredIndex)] = d2;
    // The root turns the square into pixels: a step of 3 across and 4 down gives 25 and adds 5.
    movement.traveledDistanceSquared += std::sqrt(d2);
    movement.previousPosition = map::MapPoint{entity_.x, entity_.y};
    // The slots form a ring filled in the order 1, 2, 3, 4, 0, so a sixth displacement overwrites
    // the first.
    movement.previousDistanceSquaredIndex = (movement.previousDistanceSquaredIndex + 1) % TOTAL_PREVIOUS_POSITIONS;
}

// Stuck once five displacements are on record and their mean is below the threshold.
bool SelfPropelled::stuck() const {
    const int n = TOTAL_PREVIOUS_POSITIONS;
    // The slot written last lies just before the next one; when the next is 0 this gives 4.
    const int last = (movement.previousDistanceSquaredIndex + n - 1) % n;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const std::optional<double>& value = movement.previousDistanceSquared[static_cast<std::size_t>((last - k + n) % n)];
        if (!value) return false;
        sum += std::abs(*value);
    }
    // A steady 0.4 px per tick has a mean square of 0.16 and is stuck; 0.5 px gives 0.25 and is
    // not.
    return sum / n < STUCK_THRESHOLD;
}

// Speeds.

void SelfPropelled::workOutVelocity() {
    // Without an end point the velocity that startMoving set stays in force.
    if (!movement.endX || !movement.endY) return;
    // Splits the speed along the line to the end point. At speed 2, with the end 30 px right and
    // 40 px down, the cosine is 0.6 and the sine 0.8, which gives 72 and 96 px/s.
    const double theta = std::atan2(*movement.endY - entity_.y, *movement.endX - entity_.x);
    movement.velocityX = velocity * std::cos(theta) * VELOCITY_NORMALIZATION_MULTIPLIER;
    movement.velocityY = velocity * std::sin(theta) * VELOCITY_NORMALIZATION_MULTIPLIER;
    movement.velocity = velocity;
}

double SelfPropelled::getVelocityX() {
    if (!movement.moving) return 0;
    // The comparison with the speed used last catches a change made since then, so a new modifier
    // takes effect before the next tick.
    if (!movement.velocityX || movement.velocity != velocity) workOutVelocity();
    return movement.velocityX.value_or(0);
}

double SelfPropelled::getVelocityY() {
    if (!movement.moving) return 0;
    if (!movement.velocityY || movement.velocity != velocity) workOutVelocity();
    return movement.velocityY.value_or(0);
}

Velocities SelfPropelled::getVelocities() {
    if (!movement.moving) return {};
    Velocities v;
    v.vx = getVelocityX();
    v.vy = getVelocityY();
    v.endX = movement.endX;
    v.endY = movement.endY;
    return v;
}

// Modifiers add up and do not compound: a normal speed of 2 with modifiers 0.5 and -0.25 gives 2 +
// 2 * 0.25 = 2.5.
double SelfPropelled::getMaxVelocity() const {
    double sum = 0;
    for (const auto& [id, amount] : velocityModifiers) sum += amount;
    return normalVelocity + normalVelocity * sum;
}

void SelfPropelled::addVelocityModifier(const std::string& id, double amount) {
    // A second modifier with the same id replaces the first. The reset that follows also drops a
    // speed set through setVelocityUnchecked.
    velocityModifiers[id] = amount;
    resetVelocity();
}

void SelfPropelled::removeVelocityModifier(const std::string& id) {
    velocityModifiers.erase(id);
    resetVelocity();
}

// Closeness.

bool SelfPropelled::closeToX(std::optional<double> x, std::optional<double> tolerance) {
    if (!x) return false;
    const double vx = getVelocityX();
    // Without a given tolerance, faster motion on the axis widens it: 600 px/s is 10 units and
    // gives 35 px, while 60 px/s would give 3.5 and is raised to 20.
    const double tol = tolerance.value_or(
        std::max(MINIMUM_STOP_LOCATION_TOLLERANCE, std::abs(vx) / VELOCITY_NORMALIZATION_MULTIPLIER * STOP_LOCATION_TOLLERANCE_MULTIPLIER));
    // Moving right from 100 with a tolerance of 20, 119 is close, 125 is not, and 50 is close
    // because it lies behind. No motion on the axis is judged like motion to the left.
    return vx <= 0 ? *x > entity_.x - tol : *x < entity_.x + tol;
}

bool SelfPropelled::closeToY(std::optional<double> y, std::optional<double> tolerance) {
    if (!y) return false;
    const double vy = getVelocityY();
    const double tol = tolerance.value_or(
        std::max(MINIMUM_STOP_LOCATION_TOLLERANCE, std::abs(vy) / VELOCITY_NORMALIZATION_MULTIPLIER * STOP_LOCATION_TOLLERANCE_MULTIPLIER));
    return vy <= 0 ? *y > entity_.y - tol : *y < entity_.y + tol;
}

bool SelfPropelled::closeToPosition(std::optional<double> x, std::optional<double> y, std::optional<double> tolerance) {
    // The axes are tested apart, so the area that counts as close is not a circle around the
    // entity.
    return closeToX(x, tolerance) && closeToY(y, tolerance);
}

void SelfPropelled::updateUnreachableTarget(const Entity& target) {
    if (!movement.unreachable || !movement.path || !movement.pathIndex) return;
    std::vector<map::MapPoint>& path = *movement.path;
    // Only the last leg is redirected; before that the planned waypoints still lead the way.
    if (*movement.pathIndex != static_cast<int>(path.size())) return;
    if (utils::Geometry::distanceSquared(path.back().x, path.back().y, target.x, target.y) <= TARGET_MOVED_SQUARED) return;
    // The old end becomes the entity's own position and the target is added after it. The index
    // then points at a waypoint that is already reached, so the next tick steps on to the target
    // and sets the end point and velocity for it.
    path.back() = {entity_.x, entity_.y};
    path.push_back({target.x, target.y});
}

// A move without a length (along given points, or to where the entity stands) counts as done.
double SelfPropelled::getPercentMovementComplete() const {
    if (!movement.moving || !movement.endX || !movement.distanceToTravelSquared || *movement.distanceToTravelSquared <= 0) return 1;
    // Not capped: an entity that covers more ground than the planned length gets a result above 1.
    return movement.traveledDistanceSquared / *movement.distanceToTravelSquared;
}

// Paralysis.

void SelfPropelled::setBodyDamping(double damping) {
    // Does nothing while the entity has no sprite or the sprite has no body.
    if (Sprite* sprite = World::getSprite(entity_.worldIndex))
        if (platform::PhysicsBody body = sprite->mainBody()) body.setLinearDamping(damping);
}

void SelfPropelled::paralyze() {
    movement.paralyzed = true;
    // Only a body without damping of its own is slowed, and unparalyze resets it under the same
    // condition, so an entity's own damping is never overwritten.
    if (entity_.bodies.linearDamping == 0) setBodyDamping(PARALYSED_DAMPING);
}

void SelfPropelled::unparalyze() {
    movement.paralyzed = false;
    if (entity_.bodies.linearDamping == 0) setBodyDamping(0);
}

void SelfPropelled::unparalyzeOnStop() {
    // The delay gives an outside force time to set the body moving; without it the sprite could
    // take a body not yet pushed for one that has come to rest.
    entity_.scheduleAction([this] { movement.unparalyzeOnStop = true; }, UNPARALYZE_DELAY_TICKS);
}

}  // namespace engine
