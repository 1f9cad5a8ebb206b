/*
 * Each tick looks for a live intruder in the small detection circle and, at the first one, hurts
 * what the larger effect circle touches, records hits and kills, shows the explosion and
 * unregisters the mine. Both circles are sensors in the same collision group and are told apart by
 * name, so the names given at construction must match those passed to inSight.
 */
#include "scripts/entities/mine01_entity.h"

#include "scripts/engine/effects.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/hits.h"
#include "scripts/enums.h"
#include "scripts/services/stats.h"

namespace entities {

namespace G = Enums::CollisionGroups;
using services::StatsService;

namespace {

map::BodyElement circle(double radius, const char* name) {
    map::BodyElement e;
    e.shape = platform::CircleShape{radius, 0, 0};
    e.collisionGroup = std::string(G::SENSING_RADIUS);
    e.isSensor = true;
    e.name = name;
    return e;
}

std::vector<Touch> inSight(engine::Entity& mine, const char* circleName) {
    return touchesOf(mine, std::string(G::SENSING_RADIUS), {.name = circleName, .requireVisibility = true});
}

}  // namespace

engine::EntityParams Mine01Entity::defaults(engine::EntityParams params) {
    utils::Value& v = params.values;
    engine::fillMissing(v, "name", std::string(Enums::EntityName::MINE_01));
    engine::fillMissing(v, "categories", utils::Value::array({std::string(Enums::EntityCategory::PROJECTILE)}));
    engine::fillMissing(v, "collisionFilters",
                        {{std::string(G::SENSING_RADIUS), utils::Value::array({std::string(Enums::EntityCategory::ENEMY)})}});
    engine::fillMissing(v, "damage", DAMAGE);
    engine::fillMissing(v, "tickMod", 1);
    return params;
}

Mine01Entity::Mine01Entity(engine::EntityParams p) : Entity(defaults(std::move(p))) {
    damage = engine::numberIn(params, "damage").value_or(DAMAGE);
    bodies.physicsBodies = {circle(DETECT_RADIUS, DETECT), circle(EFFECT_RADIUS, EFFECT)};
}

void Mine01Entity::tick4realz(int) {
    for (const Touch& touch : inSight(*this, DETECT)) {
        const engine::Entity* intruder = engine::World::resolve(touch.entity);
        if (!intruder || !aliveOrTimeless(*intruder)) continue;
        handleExplosion();
        // One intruder is enough: the mine has been unregistered by now, and going on could set it
        // off twice.
        return;
    }
}

void Mine01Entity::handleExplosion() {
    for (const Touch& touch : inSight(*this, EFFECT)) {
        engine::Entity* target = engine::World::resolve(touch.entity);
        // The tests run left to right, so hurt is called just for a target that is resolved and
        // alive, and a false result from it records no hit.
        if (!target || !aliveOrTimeless(*target) || !hurt(*target, damage, *this, touch.bodyName)) continue;
        StatsService::shared().recordPlusOne(StatsService::Type::HIT, name);
        // The target was alive before hurt, so finding it dead now credits the kill to this blast.
        if (!aliveOrTimeless(*target)) StatsService::shared().recordPlusOne(StatsService::Type::KILLED, target->name);
    }
    engine::Effects::explosion({.x = x, .y = y, .alpha = 0.75, .scale = 4});
    engine::World::unregisterEntity(*this);
}

}  // namespace entities
