/*
 * Builds a static box and, on each tick off cooldown, goes through its HITBOX contacts, hurts and
 * pushes the live ones and starts the cooldown. Victims are handled by the parts they have: one
 * without a Damageable is still pushed, and one without movement is not paralyzed.
 */
#include "scripts/entities/hurtful_object01_entity.h"

#include <cmath>

#include "scripts/engine/damageable.h"
#include "scripts/engine/entity_fields.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/entities/prop_bodies.h"
#include "scripts/enums.h"

namespace entities {

namespace {

namespace C = Enums::EntityCategory;

engine::EntityParams defaults(engine::EntityParams params) {
    utils::Value& values = params.values;
    engine::fillMissing(values, "name", std::string(Enums::EntityName::HURTFUL_OBJECT_01));
    engine::fillMissing(values, "categories", utils::Value::array({std::string(C::OBJECT)}));
    engine::fillMissing(values, "bodyType", "static");
    engine::fillMissing(values, "collisionFilters",
                        {{std::string(Enums::CollisionGroups::HITBOX), utils::Value::array({std::string(C::ENEMY), std::string(C::HERO)})}});
    return params;
}

}  // namespace

HurtfulObject01Entity::HurtfulObject01Entity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    const PropMaterial material{engine::numberIn(mapProperties, "bounce").value_or(0.5), engine::numberIn(mapProperties, "density").value_or(1)};
    bodies.physicsBodies = propBodies(platform::BoxShape{HALF_WIDTH, HALF_HEIGHT, 0, 0, 0}, material);
    // Never hurt: the map's `hps` would make it a target.
    mapProperties.erase("hps");
    this->params["hps"] = -1;
    engine::Hittable::addTo(*this);
    engine::Damageable::addTo(*this);
}

void HurtfulObject01Entity::tick4realz(int) {
    if (onCooldown()) return;
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(Enums::CollisionGroups::HITBOX))) {
        Entity* victim = engine::World::resolve(record->entity);
        // An entity whose isAlive gives no answer counts as live here, so it is pushed as well.
        if (!victim || !victim->isAlive().value_or(true)) continue;
        if (engine::Damageable* life = victim->damageable()) life->applyDamage(DAMAGE_BUCKS, this);
        const double dx = victim->x - x, dy = victim->y - y;
        // Scaling the offset to length 1 makes the push equally strong at any distance: a victim 3
        // right and 4 below gives 0.6 and 0.8, hence a force of 18 and 24.
        const double length = std::hypot(dx, dy);
        // Straight down the map when it stands on the centre: any way out will do.
        const double ux = length > 0 ? dx / length : 0, uy = length > 0 ? dy / length : 1;
        victim->applyForce(ux * KNOCKBACK_VELOCITY, uy * KNOCKBACK_VELOCITY);
        if (engine::SelfPropelled* walker = victim->movement()) {
            walker->paralyze();
            walker->unparalyzeOnStop();
        }
        // The cooldown is tested once, before the loop, so starting it here does not spare the
        // other victims of the same tick. A tick without a live victim leaves it unset.
        setCooldown(COOLDOWN);
    }
}

}  // namespace entities
