#pragma once
// Carries out the order on top of an entity's stack, once per entity tick, before the entity's
// own behaviour and its movement step: whether to start, re-plan or stop a move, whether to hit
// or fire, and when the order is over. Handlers end orders by popping them and build longer ones
// by pushing short ones on top (a path pushes a MOVE per point, a push order pushes a path to get
// into position, wandering pushes waits and moves).
//
// What the game leaves open is decided here so that no order ever stops the game:
// - an order whose entity does not walk by itself (all kinds but RETURN_FIRE and WAIT need one)
//   stays and does nothing;
// - an order given no target ends at once, as do a MOVE without its place, a WAIT without its
//   duration, a WANDER without its box and an empty PATROL, each with a warning;
// - a target no longer in the World counts as dead; a GUARD then keeps to its x and y, or ends
//   with a warning without them, and a PUSH ends with a warning;
// - a target that does not walk by itself sets no pace: the follower keeps its own top speed;
// - a WANDER box or wait range given the wrong way round is taken the right way round, and a
//   wait given on one side only (a map's minWait of 7 against the default maxWait of 5) wins
//   over the default of the other.
#include "scripts/engine/entity.h"
#include "scripts/engine/order.h"

namespace engine::Orders {

inline constexpr double TILE_SIZE = 64;                 // PUSH: the pushers' strip and the detour's margin
inline constexpr double DEFAULT_FOLLOW_DISTANCE = 200;  // px
inline constexpr double DEFAULT_GUARD_DISTANCE = 64;    // px
inline constexpr double RANGE_BUFFER_MULTIPLIER = 0.75;  // ATTACK: stop closing in inside this share of the attack radius
inline constexpr double DEFAULT_WAIT_CHANCE = 0.1;
inline constexpr int DEFAULT_MIN_WAIT = 2;  // ticks
inline constexpr int DEFAULT_MAX_WAIT = 5;  // ticks

// Carries out `order`, the top of the entity's stack, for world tick `tickNbr`. Nothing is done
// for an entity that is dead. std::logic_error "Guard orders require an x and y coordinate (or a
// target)." for a GUARD with neither.
void handleOrder(int tickNbr, Entity& entity, Order& order);

// A MOVE to (x, y); `moveDirectly` walks straight there without planning a path.
Order moveOrder(double x, double y, bool moveDirectly = false);

}  // namespace engine::Orders
