/*
 * Carries one order a step further per call: handleOrder passes the record to run, which picks a
 * handler by the order's type, and the handler keeps its progress between ticks in the Order's own
 * fields. It reports whether it left the order stack alone; after a kept outcome handleOrder
 * clears firstRun, so the set-up branches are then left behind. Walking goes through the entity's
 * SelfPropelled part, whose MovementRecord tells later ticks whether a new plan is due. Once a
 * handler has cancelled or prepended an order, its Order reference may be stale, so whatever it
 * still needs must be read first.
 */
#include "scripts/engine/orders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "scripts/engine/pushable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"

namespace engine::Orders {

namespace {

using T = Enums::OrderType;
using utils::Geometry::distanceSquared;

constexpr double ATTACK_REPLAN_DISTANCE = 250;  // px: a present move shorter than this is planned anew
constexpr double FOLLOW_REPLAN_DISTANCE = 640;
constexpr double REPLAN_FRACTION = 0.5;         // or one more than half done

// Whether the order is still the untouched top when its handler returns: only then is its
// `firstRun` cleared. A handler that popped it or covered it changed the stack, and the record
// may be gone.
enum class Outcome { kept, changed };

void warn(const Entity& entity, const Order& order, const char* what) {
    utils::log.warn(std::string(Enums::orderTypeName(order.type)) + " order of [" + entity.name + "] " + what);
}

// Cancels the top; the order below waits for the entity's next tick.
Outcome cancel(Entity& entity) {
    entity.cancelCurrentOrder();
    return Outcome::changed;
}

// Cancels the top and hands the new one its first handling in this same tick.
Outcome cancelAndGoOn(int tickNbr, Entity& entity) {
    // The order that was on top must not be touched after this line. The nested handleOrder does
    // its own firstRun bookkeeping for the next record, and the caller gets changed so that it
    // leaves the old one alone.
    entity.cancelCurrentOrder();
    if (Order* next = entity.getCurrentOrder()) handleOrder(tickNbr, entity, *next);
    return Outcome::changed;
}

// Warns before cancelling because the warning reads order.type from a record that cancelling may
// destroy.
Outcome giveUp(Entity& entity, const Order& order, const char* why) {
    warn(entity, order, why);
    return cancel(entity);
}

bool isDead(const Entity& entity) { return entity.isAlive() == false; }

// The target, or null (with the order ended) when there is none to act on: never given, or
// gone from the World, which counts as dead.
Entity* targetOf(Entity& entity, Order& order) {
    // Warns only when no target was ever given; a target that has left the World gives null
    // silently. Cancelling is left to the callers, which tell the two cases apart by order.target
    // where it matters.
    if (!order.target) {
        warn(entity, order, "has no target and ends.");
        return nullptr;
    }
    return World::resolve(order.target);
}

// A pace-setter's speed: the target's present speed, or none for a target that does not walk.
double pace(SelfPropelled& own, const Entity& target) {
    const SelfPropelled* theirs = target.movement();
    // With an own top speed of 200, a target walking at 120 gives 120 and one running at 300 gives
    // 200.
    return theirs ? std::min(theirs->velocity, own.getMaxVelocity()) : own.getMaxVelocity();
}

// The stop callback also resets the entity's speed, once per order.
void resetVelocityOnStop(Entity& entity, Order& order) {
    // Handlers may call this on many ticks; without the flag each call would wrap the callback
    // once more.
    if (order.resetsVelocityOnStop) return;
    order.resetsVelocityOnStop = true;
    // Holds a handle and not a reference, since the entity may be gone when the callback runs. The
    // callback set earlier is moved into the new one and still runs, after the speed reset.
    order.onStopped = [handle = entity.handle(), earlier = std::move(order.onStopped)] {
        if (Entity* self = World::resolve(handle))
            if (SelfPropelled* move = self->movement()) move->resetVelocity();
        if (earlier) earlier();
    };
}

// True only if the key holds a real boolean. A missing key or another type, such as the text
// "true", returns false and leaves `out` untouched, so the caller can try another source.
bool readFlag(const utils::Value& record, const char* key, bool& out) {
    auto found = record.find(key);
    if (found == record.end() || !found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

std::vector<CollisionRecord*> contactsWith(Entity& entity, const Entity& target, const Order& order, const std::string& group) {
    return entity.getCurrentCollisions(group, {.worldIndex = target.worldIndex, .requireVisibility = order.requireVisibility});
}

// Goes on each tick from sensing the target, to biting it when in range, to deciding whether the
// walk needs a new plan. The bite sits in the middle because it can change the order stack, after
// which nothing here may use `order`.
Outcome attack(Entity& entity, SelfPropelled& move, Order& order) {
    if (entity.unmotivated) return Outcome::kept;
    if (order.firstRun && !order.relentless) {
        bool relentless = false;
        // The first source with a boolean wins: a false in params hides a true in mapProperties,
        // because || skips the second read. A value already set on the order itself is never
        // overridden.
        if (readFlag(entity.params, "relentless", relentless) || readFlag(entity.mapProperties, "relentless", relentless))
            order.relentless = relentless;
    }
    // The name is looked up only while no target is set; if it finds nobody, the order ends just
    // below, so there is no second try on a later tick.
    if (!order.target && order.targetName) order.target = World::getEntityByMapName(*order.targetName);
    resetVelocityOnStop(entity, order);
    Entity* target = targetOf(entity, order);
    if (!target || isDead(*target)) {
        cancel(entity);
        move.stopMoving();
        return Outcome::changed;
    }
    // The first tick counts as sensed, so an order can start against a target outside the sensing
    // radius. From the second tick on, a sensing contact that has not ended is needed.
    bool sensed = order.firstRun;
    if (!sensed) {
        const auto sensing = contactsWith(entity, *target, order, std::string(Enums::CollisionGroups::SENSING_RADIUS));
        sensed = !sensing.empty() && !sensing.front()->endedTime;
    }
    // An entity that lost sight of its target walks its present move to the end and then drops the
    // order; a relentless one skips this and keeps chasing.
    if (!sensed && !order.relentless.value_or(false)) return move.isMoving() ? Outcome::kept : cancel(entity);

    // The offsets shift only the point walked to and measured against; the range contact and the
    // bite still concern the target itself.
    const double approachX = target->x + order.offsetX.value_or(0), approachY = target->y + order.offsetY.value_or(0);
    // A contact that ended during the last tick still counts as in range.
    if (!contactsWith(entity, *target, order, std::string(Enums::CollisionGroups::ATTACK_RANGE)).empty()) {
        const std::uint64_t revision = entity.orderStackRevision();
        entity.doAttack(*target);
        // A bite that cancels or replaces the orders ends this order's part in the tick: its
        // record may be gone, or be another order now.
        if (entity.orderStackRevision() != revision) return Outcome::changed;
        // An attack range of 40 gives a buffer of 30, so the entity stops once the squared
        // distance is at most 900. Between the buffer and the edge of the range it bites and keeps
        // closing in. Without an attack range the buffer is 0, and only standing exactly on the
        // point stops it.
        const double buffer = RANGE_BUFFER_MULTIPLIER * entity.getAttackRange().value_or(0);
        if (distanceSquared(entity.x, entity.y, approachX, approachY) <= buffer * buffer) {
            move.stopMoving();
            return Outcome::kept;
        }
        // In range but not yet close enough, the entity falls in with the target's speed; out of
        // range, the branch below gives it back its own.
        move.setVelocityUnchecked(pace(move, *target));
    } else {
        move.resetVelocity();
    }
    const MovementRecord& record = move.movement;
    const double length = record.distanceToTravelSquared.value_or(0);
    // A first tick or a halted entity gets a plan whatever the record says. A move under way
    // towards an unreachable place is not planned again here but goes to updateUnreachableTarget
    // below. A record without a length counts as 0 and so is planned anew.
    if (order.firstRun || !move.isMoving() ||
        (!record.unreachable && (length < ATTACK_REPLAN_DISTANCE || move.getPercentMovementComplete() > REPLAN_FRACTION))) {
        move.startMovingToPosition(approachX, approachY, {.moveDirectly = order.moveDirectly, .cancelWhenUnreachable = order.requirePath});
    } else if (record.unreachable) {
        move.updateUnreachableTarget(*target);
    }
    return Outcome::kept;
}

Outcome follow(Entity& entity, SelfPropelled& move, Order& order) {
    if (order.firstRun) {
        // The square is stored once so that later ticks compare squared distances without a root:
        // the default of 200 becomes 40000.
        if (!order.followDistance) order.followDistance = DEFAULT_FOLLOW_DISTANCE;
        order.followDistanceSquared = *order.followDistance * *order.followDistance;
        resetVelocityOnStop(entity, order);
    }
    Entity* target = targetOf(entity, order);
    if (!target || isDead(*target)) {
        cancel(entity);
        move.stopMoving();
        return Outcome::changed;
    }
    const MoveOptions toTarget{.cancelWhenUnreachable = order.cancelWhenUnreachable, .withinDistance = order.followDistance};
    // The first tick sets off without checking the distance; whether the entity is already near
    // enough is asked from the next handling on.
    if (order.firstRun) {
        move.startMovingToPosition(target->x, target->y, toTarget);
        return Outcome::kept;
    }
    const MovementRecord& record = move.movement;
    // Leaves a long move alone until it is more than half done, so the path is not searched again
    // on every tick. The speed is not adjusted on such ticks either.
    if (move.isMoving() && record.distanceToTravelSquared.value_or(0) >= FOLLOW_REPLAN_DISTANCE &&
        move.getPercentMovementComplete() <= REPLAN_FRACTION)
        return Outcome::kept;
    move.setVelocityUnchecked(pace(move, *target));
    // With the default distance, a target 150 away gives 22500, within 40000, and the entity
    // halts; at 250 it is 62500 and a new move starts. The order stays in both cases and resumes
    // when the target walks off.
    const bool nearEnough = distanceSquared(entity.x, entity.y, target->x, target->y) <= order.followDistanceSquared.value_or(0);
    if (record.unreachable && order.cancelWhenUnreachable) {
        cancel(entity);
        move.stopMoving();
        return Outcome::changed;
    }
    if (!nearEnough) {
        move.startMovingToPosition(target->x, target->y, toTarget);
    } else if (move.isMoving()) {
        move.stopMoving();
    }
    return Outcome::kept;
}

// The guarded point is worked out afresh each tick, so a living target is guarded where it stands
// now, while x and y serve as the fixed place when there is no target or it has gone.
Outcome guard(Entity& entity, SelfPropelled& move, Order& order) {
    std::optional<map::MapPoint> point;
    if (order.target) {
        Entity* target = World::resolve(order.target);
        if (!target && !(order.x && order.y)) return giveUp(entity, order, "lost its target and ends.");
        if (target) point = map::MapPoint{target->x, target->y};
    }
    if (!point && order.x && order.y) point = map::MapPoint{*order.x, *order.y};
    // Reached only when the order has neither a target nor both coordinates; a lone x or y counts
    // as none.
    if (!point) throw std::logic_error("Guard orders require an x and y coordinate (or a target).");
    const MoveOptions options{.cancelWhenUnreachable = order.cancelWhenUnreachable};
    if (order.firstRun) {
        if (!order.distance) order.distance = DEFAULT_GUARD_DISTANCE;
        order.distanceSquared = *order.distance * *order.distance;
        // The first tick walks to the point even when autoReturn is false; that flag only governs
        // going back later. With the default distance of 64, going back starts once the squared
        // distance exceeds 4096.
        move.startMovingToPosition(point->x, point->y, options);
    } else if (order.autoReturn.value_or(true) &&
               distanceSquared(entity.x, entity.y, point->x, point->y) > order.distanceSquared.value_or(0)) {
        move.startMovingToPosition(point->x, point->y, options);
    }
    return Outcome::kept;
}

Outcome moveTo(int tickNbr, Entity& entity, SelfPropelled& move, Order& order) {
    if (!order.x || !order.y) return giveUp(entity, order, "has no place to go to and ends.");
    const Order* below = entity.getNthOrder(1);
    entity.stopOnMoveComplete = below && (below->type == T::MOVE || below->type == T::PATH);
    if (order.firstRun) {
        move.startMovingToPosition(*order.x, *order.y, {.moveDirectly = order.moveDirectly});
        return Outcome::kept;
    }
    // A halt for whatever reason counts as the end of the move. Handling the order below at once
    // lets a PATH issue its next point in this tick, so the entity does not idle between points.
    if (!move.isMoving()) return cancelAndGoOn(tickNbr, entity);
    return Outcome::kept;
}

// Each call issues one MOVE and is called again when that MOVE has been popped, so the path
// advances point by point without checking positions itself.
Outcome walkPath(int tickNbr, Entity& entity, Order& order, bool patrol) {
    const std::size_t points = order.path ? order.path->size() : 0;
    if (patrol && points == 0) return giveUp(entity, order, "has no points and ends.");
    // currentIndex counts from 1, and unset means not started. With three points the calls give 1,
    // 2, 3 and then 4, which ends a PATH but takes a patrol back to 1. An empty PATH ends on its
    // first call, since 1 > 0.
    int index = order.currentIndex.value_or(0) + 1;
    if (index > static_cast<int>(points)) {
        if (!patrol) return cancelAndGoOn(tickNbr, entity);
        index = 1;
    }
    // The index is stored and the point copied before prependOrder, which may move or replace the
    // record that `order` refers to.
    order.currentIndex = index;
    const map::MapPoint to = (*order.path)[static_cast<std::size_t>(index - 1)];
    entity.prependOrder(moveOrder(to.x, to.y));
    // A path's MOVE starts at once; a patrol's at the entity's next tick.
    if (!patrol) handleOrder(tickNbr, entity, *entity.getCurrentOrder());
    return Outcome::changed;
}

// Where a pusher stands relative to its load: vX and vY are the direction of the push, and
// approach holds the points to walk when inPosition is false.
struct PushPlan {
    bool inPosition = false;
    double vX = 0, vY = 0;
    std::vector<map::MapPoint> approach;
};

// Both ends are excluded, so an entity exactly on an edge of the strip is not in position.
bool between(double v, double low, double high) { return v > low && v < high; }

// The direction names the side the pusher stands on, so NORTH pushes towards larger y. The entity
// is in position inside a strip one TILE_SIZE deep along that side. Otherwise it walks to the
// middle of the side, going round a corner first if it is not yet beyond that side.
std::optional<PushPlan> planPush(const std::string& direction, const PushBounds& b, double x, double y) {
    const double tx = (b.left + b.right) / 2, ty = (b.top + b.bottom) / 2, m = TILE_SIZE;
    PushPlan plan;
    if (direction == Enums::Direction::NORTH) {
        plan = {between(y, b.top - m, b.top) && between(x, b.left, b.right), 0, 1, {}};
        // For a load from 100 to 200 on both axes, an entity at (120, 250) is below the top edge
        // and left of the middle at 150, so it goes round by (36, 36) and then to (150, 100).
        if (y > b.top) plan.approach.push_back({x < tx ? b.left - m : b.right + m, b.top - m});
        plan.approach.push_back({tx, b.top});
    } else if (direction == Enums::Direction::EAST) {
        plan = {between(x, b.right, b.right + m) && between(y, b.top, b.bottom), -1, 0, {}};
        if (x < b.right) plan.approach.push_back({b.right + m, y < ty ? b.top - m : b.bottom + m});
        plan.approach.push_back({b.right, ty});
    } else if (direction == Enums::Direction::SOUTH) {
        plan = {between(y, b.bottom, b.bottom + m) && between(x, b.left, b.right), 0, -1, {}};
        if (y < b.bottom) plan.approach.push_back({b.left - m, b.bottom + m});
        plan.approach.push_back({tx, b.bottom});
    } else if (direction == Enums::Direction::WEST) {
        plan = {between(x, b.left - m, b.left) && between(y, b.top, b.bottom), 1, 0, {}};
        if (x > b.left) plan.approach.push_back({b.left - m, y < ty ? b.top - m : b.bottom + m});
        plan.approach.push_back({b.left, ty});
    } else {
        return std::nullopt;
    }
    return plan;
}

Outcome push(Entity& entity, SelfPropelled& move, Order& order) {
    Entity* target = targetOf(entity, order);
    // A target that was never given has already been warned about by targetOf, so only a vanished
    // one gets a warning here.
    if (!target) return order.target ? giveUp(entity, order, "lost its target and ends.") : cancel(entity);
    auto* pushable = dynamic_cast<Pushable*>(target);
    const std::optional<std::string> direction = pushable ? pushable->pushDirection() : std::nullopt;
    // A target that cannot be pushed, or has no push direction at present, keeps the order
    // waiting; it is asked again on the next tick.
    if (!direction) return Outcome::kept;
    if (pushable->inFinalPosition()) return cancel(entity);
    const std::optional<PushPlan> plan = planPush(*direction, pushable->getBounds(), entity.x, entity.y);
    if (!plan) {
        if (order.firstRun) warn(entity, order, ("has a target pushed from [" + *direction + "], no side it knows.").c_str());
        return Outcome::kept;
    }
    if (plan->inPosition) {
        move.startMoving(plan->vX, plan->vY);
        // The pusher walks in the full direction while the load gets only its share: a share of
        // 0.5 from the EAST side pushes by (-0.5, 0).
        const double share = pushable->pushBucksPerVegan();
        pushable->push(plan->vX * share, plan->vY * share);
        return Outcome::kept;
    }
    // The detour goes on top as a PATH. When its last point is done, cancelling it hands control
    // back here, and the position is judged again from where the entity then stands.
    Order path;
    path.type = T::PATH;
    path.path = plan->approach;
    entity.prependOrder(std::move(path));
    return Outcome::changed;
}

Outcome returnFire(Entity& entity, const Order& order) {
    // The angle is taken before the cancel because the order's velocity may be gone afterwards.
    const double angle = utils::Geometry::degreesBetweenVelocities(order.xVelocity, order.yVelocity);
    cancel(entity);
    // The order is already cancelled, so a shot that falls into the cooldown is dropped, not
    // postponed.
    if (!entity.onCooldown()) entity.fire(angle);
    return Outcome::changed;
}

// A whole number from the range, taken the right way round.
double drawWhole(double low, double high) {
    // Bounds are rounded down after sorting: 5.9 and 2.7 give the range 2 to 5.
    const auto lo = static_cast<std::int64_t>(std::floor(std::min(low, high)));
    const auto hi = std::max(lo, static_cast<std::int64_t>(std::floor(std::max(low, high))));
    return static_cast<double>(utils::sharedRandom().between(lo, hi));
}

// Each call puts one short order on top, a wait or a move, and the WANDER stays below to draw
// again when that one is over.
Outcome wander(Entity& entity, const Order& order) {
    if (!order.minX || !order.maxX || !order.minY || !order.maxY) return giveUp(entity, order, "has no box to wander in and ends.");
    double minWait = order.minWait.value_or(DEFAULT_MIN_WAIT), maxWait = order.maxWait.value_or(DEFAULT_MAX_WAIT);
    if (order.firstRun && (*order.minX > *order.maxX || *order.minY > *order.maxY || (order.minWait && order.maxWait && minWait > maxWait)))
        warn(entity, order, "has a box or a wait the wrong way round; it is taken the right way round.");
    // A wait given on one side only wins over the default of the other.
    if (minWait > maxWait && !order.maxWait) maxWait = minWait;
    // A maxWait of 1 alone against the default minWait of 2 lowers minWait to 1. If both were
    // given the wrong way round, neither line applies and drawWhole sorts them.
    if (minWait > maxWait && !order.minWait) minWait = maxWait;
    const double r = utils::sharedRandom().fraction();
    if (r < order.waitChance.value_or(DEFAULT_WAIT_CHANCE)) {
        Order wait;
        wait.type = T::WAIT;
        wait.duration = static_cast<int>(drawWhole(minWait, maxWait));
        entity.prependOrder(std::move(wait));
    } else {
        // x is drawn in its own statement because C++ leaves the order of argument evaluation
        // open; drawing both inside the call could swap which random number goes to which axis.
        const double x = drawWhole(*order.minX, *order.maxX);
        entity.prependOrder(moveOrder(x, drawWhole(*order.minY, *order.maxY)));
    }
    return Outcome::changed;
}

Outcome wait(int tickNbr, Entity& entity, Order& order) {
    if (!order.duration) return giveUp(entity, order, "has no duration and ends.");
    if (order.firstRun) {
        // A duration of 3 first handled at tick 10 gives endTick 13; the wait is cancelled at tick
        // 13 and the order below runs at the entity's next tick.
        order.endTick = tickNbr + *order.duration;
        return Outcome::kept;
    }
    if (order.endTick && *order.endTick <= tickNbr) return cancel(entity);
    return Outcome::kept;
}

Outcome run(int tickNbr, Entity& entity, Order& order) {
    // These two are handled before the movement check because they also work for entities that do
    // not walk by themselves.
    if (order.type == T::RETURN_FIRE) return returnFire(entity, order);
    if (order.type == T::WAIT) return wait(tickNbr, entity, order);
    SelfPropelled* move = entity.movement();
    if (!move) {
        if (order.firstRun) warn(entity, order, "is for an entity that does not walk by itself; it waits.");
        return Outcome::kept;
    }
    switch (order.type) {
        case T::ATTACK: return attack(entity, *move, order);
        case T::FOLLOW: return follow(entity, *move, order);
        case T::GUARD: return guard(entity, *move, order);
        case T::MOVE: return moveTo(tickNbr, entity, *move, order);
        case T::PATH: return walkPath(tickNbr, entity, order, false);
        case T::PATROL: return walkPath(tickNbr, entity, order, true);
        case T::PUSH: return push(entity, *move, order);
        case T::WANDER: return wander(entity, order);
        default: return Outcome::kept;
    }
}

}  // namespace

Order moveOrder(double x, double y, bool moveDirectly) {
    Order move;
    move.type = T::MOVE;
    move.x = x;
    move.y = y;
    move.moveDirectly = moveDirectly;
    return move;
}

void handleOrder(int tickNbr, Entity& entity, Order& order) {
    if (isDead(entity)) return;
    // Taken before the handler runs; any change it makes to the stack, directly or through a
    // callback, shows as a different number afterwards.
    const std::uint64_t revision = entity.orderStackRevision();
    const Outcome outcome = run(tickNbr, entity, order);
    // A hook called by the handler may have changed the stack: the record is cleared only while
    // it is untouched, since a new order can sit where the old one was.
    if (outcome == Outcome::kept && entity.orderStackRevision() == revision) order.firstRun = false;
}

}  // namespace engine::Orders
