/*
 * Runs a rocket that is both a shot and a damageable entity. Each tick it first settles what its
 * hit box touches, which may kill it, and only a rocket still alive then looks for a hero. Seeking
 * takes two steps: a sighting raises a state flag and schedules a follow order, and the order is
 * given only if no oink has cleared vidoSeeking in between. Every way of exploding goes through
 * its own hit points.
 */
#include "scripts/entities/pewpew04_entity.h"

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"

namespace entities {

namespace C = Enums::EntityCategory;
namespace G = Enums::CollisionGroups;
namespace World = engine::World;

const ShotKind Pewpew04Entity::KIND{.name = Enums::EntityName::PEW_PEW_04,
                                    .acts = {C::ALLY, C::DESTRUCTABLE, C::ENEMY, C::HERO, C::PROJECTILE},
                                    .damage = DAMAGE,
                                    .scaled = false,
                                    .velocity = VELOCITY,
                                    .maxDistance = MAX_DISTANCE_IN_TILES,
                                    .ricochetLimit = 1,
                                    .hitbox = ShotShapes::triangle(),
                                    .hitboxDensity = 8,
                                    .footprint = ShotShapes::triangle(),
                                    .footprintBounce = 1.05,
                                    .countsKills = false};

engine::EntityParams Pewpew04Entity::defaults(engine::EntityParams params) {
    // The filters are filled in as one value, so the hit box's categories from KIND have to be
    // listed beside the sensing circle's, which reacts to heroes alone.
    utils::Value acts = utils::Value::array();
    for (std::string_view category : KIND.acts) acts.push_back(std::string(category));
    engine::fillMissing(params.values, "collisionFilters",
                        {{std::string(G::HITBOX), std::move(acts)}, {std::string(G::SENSING_RADIUS), utils::Value::array({std::string(C::HERO)})}});
    engine::fillMissing(params.values, "hps", HPS);
    return params;
}

Pewpew04Entity::Pewpew04Entity(engine::EntityParams p) : ShotEntity(defaults(std::move(p)), KIND) {
    map::BodyElement sensing;
    sensing.shape = platform::CircleShape{SENSING_RADIUS, 0, 0};
    sensing.collisionGroup = std::string(G::SENSING_RADIUS);
    sensing.isSensor = true;
    bodies.physicsBodies.push_back(sensing);
    // Gives the rocket the damageable() part that handleCollisions() and explode() rely on; its
    // hit points were put into the params by defaults().
    engine::Damageable::addTo(*this);
    birthTick = World::getCurrentTick();
    vidoSeeking = engine::booleanIn(params, "vidoSeeking").value_or(false);
}

void Pewpew04Entity::tick4realz(int) {
    if (!isAlive().value_or(false)) return;
    handleCollisions();
    // Asked again because handleCollisions() may just have killed the rocket, and a dead one must
    // not take up a chase.
    if (isAlive().value_or(false)) seek();
}

void Pewpew04Entity::handleCollisions() {
    for (const Touch& touch : hitboxTouches()) {
        Entity* other = World::resolve(touch.entity);
        // Comparing names makes rockets ignore one another.
        if (!other || !aliveOrTimeless(*other) || other->name == name) continue;
        if (other->isCategory({C::PROJECTILE})) {
            // The damage comes from the other shot's params, so a shot with no number there does
            // nothing to the rocket. An ice shot's 25 uses up the full 25 hit points in one touch.
            if (const std::optional<double> shotDamage = engine::numberIn(other->params, "damage"))
                damageable()->applyDamage(*shotDamage, other);
            // Shot down, it does nothing more.
            if (!isAlive().value_or(false)) return;
            continue;
        }
        // The firer is spared so that a rocket does not blow up as it leaves: born at tick 100, it
        // passes over its firer at 100, 101 and 102 and can hit it from 103 on.
        if (other->handle() == firingEntity && currentTick < birthTick + TICKS_BEFORE_ENEMY_DAMAGE) continue;
        // If the target refuses the damage the rocket stays whole and tries the next touch.
        if (hurt(*other, damage, *this, touch.bodyName)) {
            explode();
            return;
        }
    }
}

void Pewpew04Entity::seek() {
    if (!vidoSeeking || hasState(IS_SEEKING_VIDO)) return;
    for (const Touch& touch : touchesOf(*this, std::string(G::SENSING_RADIUS))) {
        Entity* hero = World::resolve(touch.entity);
        if (!hero || touch.ended || !hero->isAlive().value_or(false) || !canSee(*hero)) continue;
        // Raised before the order is scheduled, so that later ticks do not schedule a second one
        // while the first is waiting.
        state[std::string(IS_SEEKING_VIDO)] = true;
        // The delayed action keeps a handle, not the pointer, since the hero may be gone by the
        // time it runs.
        const engine::EntityHandle target = hero->handle();
        // An oink in the meantime has turned it away for good.
        scheduleAction(
            [this, target] {
                if (!vidoSeeking) return;
                engine::Order follow;
                follow.type = Enums::OrderType::FOLLOW;
                follow.target = target;
                // A distance of 0 makes the rocket close in fully instead of stopping short of the
                // hero.
                follow.followDistance = 0;
                setOrder(follow);
            },
            TICKS_BEFORE_SEEK);
        return;
    }
}

void Pewpew04Entity::explode() { damageable()->applyDamage(damageable()->hps, this); }

void Pewpew04Entity::beforeOinked(double vX, double vY) {
    if (!vidoSeeking) return;
    // Cleared first: an order still waiting in seek() checks this flag and gives up, and seek()
    // itself returns early from now on.
    vidoSeeking = false;
    state[std::string(IS_SEEKING_VIDO)] = false;
    // Just a follow order is dropped; with any other current order the queue is left as it is.
    if (const engine::Order* order = getCurrentOrder(); order && order->type == Enums::OrderType::FOLLOW) cancelAllOrders();
    movement()->startMoving(vX, vY);
}

}  // namespace entities
