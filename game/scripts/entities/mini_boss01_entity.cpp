/*
 * Drives a boss that plans its moves and fires from the same tick. With no order, or a FOLLOW, it
 * senses a target, and circle either sets a PATH of waypoints or hands over to escape, which sets
 * a move; while such an order stands, no new one is planned. Firing does not depend on the order:
 * it needs the cooldown to be over and a target sensed in the same tick. The first shot of a burst
 * and the scheduled ones share their angle through firingAngle.
 */
#include "scripts/entities/mini_boss01_entity.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/orders.h"
#include "scripts/engine/lootable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/body_element.h"
#include "scripts/entities/common/boss_basics.h"
#include "scripts/enums.h"
#include "scripts/utils/geometry.h"
#include "scripts/utils/number.h"
#include "scripts/utils/random.h"

namespace entities {

namespace World = engine::World;
namespace Category = Enums::EntityCategory;
namespace G = Enums::CollisionGroups;
using engine::Entity;
using engine::Order;
using Enums::OrderType;

namespace {

constexpr double HITBOX_DENSITY = 1;
constexpr double SOLID_HITBOX_RADIUS = 25;
constexpr double SENSING_RADIUS = 1000;

// The tall sensor outline is what shots hit and what the World measures it by; the small solid
// circle at its heart bumps into the hero; the footprint round its legs meets the terrain.
std::vector<map::BodyElement> doubleBodies() {
    map::BodyElement outline =
        element(platform::PolygonShape{{{2, -58}, {22, -50}, {44, 8}, {20, 52}, {-24, 52}, {-50, 12}, {-32, -52}}}, G::HITBOX, true);
    outline.density = HITBOX_DENSITY;
    map::BodyElement footprint = element(
        platform::PolygonShape{{{-13, -10}, {-3, -20}, {18, -20}, {28, -10}, {28, 50}, {18, 60}, {-3, 60}, {-13, 50}}}, G::WALKING_FOOTPRINT,
        false);
    footprint.bounce = 0;
    return {std::move(outline), element(platform::CircleShape{SOLID_HITBOX_RADIUS, 0, 0}, G::HITBOX, false),
            element(platform::CircleShape{SENSING_RADIUS, 0, 0}, G::SENSING_RADIUS, true), std::move(footprint)};
}

// Folds the angle into the range from 0 up to, but not including, 360, so -90 becomes 270.
double bearing(double fromX, double fromY, double toX, double toY) {
    return utils::Number::floorMod(utils::Geometry::degreesBetweenCoordinates(fromX, fromY, toX, toY), 360);
}

}  // namespace

engine::EntityParams MiniBoss01Entity::defaults(engine::EntityParams params) {
    fillBossDefaults(params.values, {Enums::EntityName::MINI_BOSS_01, BOSS_HPS, MOVE_VELOCITY});
    // Projectiles are in the filter so that getHogsworth can trace a shot back to a shooter
    // outside the circle.
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::SENSING_RADIUS), utils::Value::array({std::string(Category::HERO), std::string(Category::PROJECTILE)})}});
    return params;
}

MiniBoss01Entity::MiniBoss01Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    readBossFlags(*this);
    // Counting from the present tick gives a new boss the full span of 200 in shouldReverse, not
    // one shortened by the age of the World.
    lastReverseTick = World::getCurrentTick();
    bodies.physicsBodies = doubleBodies();
    bodies.rotatables[BASE_ROTATABLE] = {};
    engine::Lootable::addTo(*this);
    engine::SelfPropelled::addTo(*this);
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

Entity* MiniBoss01Entity::getHogsworth() {
    Entity* found = nullptr;
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(G::SENSING_RADIUS))) {
        if (record->endedTime) continue;
        Entity* other = World::resolve(record->entity);
        if (!other || other->isAlive() == false) continue;
        if (!other->isCategory({Category::HERO, Category::ALLY, Category::PROJECTILE})) continue;
        found = other;
        break;
    }
    // The search stopped at its first match, so a shot whose shooter is gone or is an enemy yields
    // nothing in this tick, even with the hero inside the circle.
    if (found && found->isCategory({Category::PROJECTILE})) found = World::resolve(found->firingEntity);
    return found && found->isCategory({Category::HERO, Category::ALLY}) ? found : nullptr;
}

// A new hop is planned only once the last one is walked; firing does not wait for the walk.
void MiniBoss01Entity::tick4realz(int tickNbr) {
    (void)tickNbr;
    if (unmotivated || !damageable()->isAlive()) return;
    engine::EntityHandle hero;
    bool looked = false;
    if (const Order* top = getCurrentOrder(); !top || top->type == OrderType::FOLLOW) {
        looked = true;
        if (Entity* found = getHogsworth()) {
            hero = found->handle();
            // top points at the order being cancelled, so it must not be read after this.
            if (top) cancelCurrentOrder();
            circle(*found);
        }
    }
    if (onCooldown()) return;
    if (!looked)
        if (const Entity* found = getHogsworth()) hero = found->handle();
    if (const Entity* target = World::resolve(hero)) fire(bearing(x, y, target->x, target->y));
}

void MiniBoss01Entity::circle(Entity& hero) {
    double around = bearing(hero.x, hero.y, x, y);
    const double distance = utils::Geometry::distance(hero.x, hero.y, x, y);
    if (distance < MIN_DISTANCE) {
        escape(hero);
        return;
    }
    // A boss 700 px out gets waypoints at 512 px and so closes in, while one at 400 px keeps its
    // distance.
    const double radius = std::min(distance, MAX_DISTANCE);
    if (shouldReverse()) {
        angleDelta = -angleDelta;
        lastReverseTick = World::getCurrentTick();
    }
    std::vector<map::MapPoint> hop;
    for (int i = 0; i < CIRCLE_GRANULARITY; ++i) {
        // With an angleDelta of 45 and a start at 350 degrees, the two waypoints lie at 35 and 80
        // degrees.
        around = utils::Number::floorMod(around + angleDelta, 360);
        const utils::Geometry::Point waypoint = utils::Geometry::coordinatesOnCircle(hero.x, hero.y, radius, around);
        // One bad waypoint throws away the whole hop, so a partly valid path is never set.
        if (!isValidLocation(*this, waypoint.x, waypoint.y, MARGINS)) {
            escape(hero);
            return;
        }
        hop.push_back({waypoint.x, waypoint.y});
    }
    Order path;
    path.type = OrderType::PATH;
    path.path = std::move(hop);
    path.currentIndex = 0;
    setOrder(std::move(path));
}

// The span shrinks by one for each tick since the last turn, and a draw of 10 or less turns the
// boss. Right after a turn the draw runs from 0 to 200, a small chance; from 190 ticks on the span
// is at most 10, so the turn is certain.
bool MiniBoss01Entity::shouldReverse() {
    const int span = std::max(0, MAX_REVERSE_TICKS - (World::getCurrentTick() - lastReverseTick));
    return utils::sharedRandom().between(0, span) <= 10;
}

void MiniBoss01Entity::escape(Entity& hero) {
    const std::optional<map::MapPoint> away = randomPlaceAtDistance(*this, hero.x, hero.y, ESCAPE_DISTANCE, MARGINS);
    // No order is set here, so the next tick plans afresh.
    if (!away) return;
    setOrder(engine::Orders::moveOrder(away->x, away->y));
}

// The burst's later shots and its end are the entity's own scheduled actions: they wait while
// the World is paused and go with the entity when it is removed.
void MiniBoss01Entity::fire(double angleInDegrees) {
    if (onCooldown()) return;
    // Kept in the entity because the delayed shots read it later: the burst holds its line even if
    // the hero moves.
    firingAngle = angleInDegrees;
    state[FIRING] = true;
    const int shots = static_cast<int>(utils::sharedRandom().between(MIN_PROJECTILES_AT_A_TIME, MAX_PROJECTILES_AT_A_TIME));
    fireProjectile();
    // With three shots, the first leaves at once, the others after 1 and 2 ticks, and FIRING is
    // cleared after 3.
    for (int shot = 2; shot <= shots; ++shot) scheduleAction([this] { fireProjectile(); }, shot - 1);
    scheduleAction(
        [this] {
            state[FIRING] = false;
            updated();
        },
        shots);
    updated();
    setCooldown(FIRING_COOLDOWN);
}

void MiniBoss01Entity::fireProjectile() {
    const utils::Geometry::Point direction = utils::Geometry::coordinatesFromDegrees(firingAngle);
    engine::EntityParams shot;
    // The shot starts 50 px out, beyond the solid circle of radius 25: a direction of (1, 0) puts
    // it at x + 50 and y.
    shot.values = {{"ammoType", std::string(Enums::AmmoType::NEGA_BACON)},
                   {"angle", firingAngle},
                   {"damage", DAMAGE_BUCKS},
                   {"firingEntity", engine::handleValue(handle())},
                   {"velocity", SHOT_VELOCITY},
                   {"x", x + MUZZLE_DISTANCE * direction.x},
                   {"y", y + MUZZLE_DISTANCE * direction.y}};
    const engine::EntityHandle fired = World::registerEntity(World::constructEntity(std::string(Enums::EntityName::PEW_PEW_03), std::move(shot)));
    if (Entity* flying = World::resolve(fired))
        if (engine::SelfPropelled* flight = flying->movement()) flight->startMoving(direction.x, direction.y);
}

}  // namespace entities
