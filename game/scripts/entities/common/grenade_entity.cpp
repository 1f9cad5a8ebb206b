/*
 * Builds a grenade as a single blast sensor and settles its effect on landing. The kind supplies
 * the default damage and the categories for the sensor's filter; triggerEffect later reads the
 * contacts of that same group, so the two must keep using one group name.
 */
#include "scripts/entities/common/grenade_entity.h"

#include <stdexcept>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/entities/common/hits.h"
#include "scripts/enums.h"
#include "scripts/services/stats.h"

namespace entities {

namespace G = Enums::CollisionGroups;
using services::StatsService;

engine::EntityParams GrenadeEntity::defaults(engine::EntityParams params, const GrenadeKind& kind) {
    utils::Value& v = params.values;
    // Both checks come before any default is filled, since neither value has one.
    if (!engine::numberIn(v, "effectRadius")) throw std::logic_error("Launchable items must have effectRadius");
    if (!engine::handleIn(v, "firingEntity")) throw std::logic_error("Launchable items must have firingEntity");
    utils::Value acts = utils::Value::array();
    for (std::string_view category : kind.acts) acts.push_back(std::string(category));
    engine::fillMissing(v, "name", std::string(kind.name));
    engine::fillMissing(v, "categories", utils::Value::array({std::string(Enums::EntityCategory::PROJECTILE)}));
    engine::fillMissing(v, "collisionFilters", {{std::string(G::SENSING_RADIUS), std::move(acts)}});
    engine::fillMissing(v, "damage", kind.damage);
    engine::fillMissing(v, "tickMod", 1);
    return params;
}

// The argument is called `p` because it is moved from here; `params` in the body is the entity's
// own, filled record.
GrenadeEntity::GrenadeEntity(engine::EntityParams p, const GrenadeKind& kind) : Entity(defaults(std::move(p), kind)), kind_(kind) {
    damage = engine::numberIn(params, "damage").value_or(kind.damage);
    effectRadius = *engine::numberIn(params, "effectRadius");
    map::BodyElement blast;
    blast.shape = platform::CircleShape{effectRadius, 0, 0};
    blast.collisionGroup = std::string(G::SENSING_RADIUS);
    blast.isSensor = true;
    bodies.physicsBodies = {blast};
}

void GrenadeEntity::triggerEffect() {
    // Works on a copied list, so dealing damage cannot disturb the loop.
    for (const Touch& touch : touchesOf(*this, std::string(G::SENSING_RADIUS), {.requireVisibility = true})) {
        Entity* target = engine::World::resolve(touch.entity);
        // The target may have gone or died since it was touched. A refused hit ends here and
        // enters no statistics.
        if (!target || !aliveOrTimeless(*target) || !hurt(*target, damage, *this, touch.bodyName)) continue;
        StatsService::shared().recordPlusOne(StatsService::Type::HIT, name);
        // The target passed the same test before the damage, so failing it now means this blast
        // killed it. Hits are counted under the grenade's name, kills under the target's.
        if (kind_.countsKills && !aliveOrTimeless(*target)) StatsService::shared().recordPlusOne(StatsService::Type::KILLED, target->name);
    }
    // Comes last because the loop still uses this grenade, and runs even when nothing was hit.
    engine::World::unregisterEntity(*this);
}

}  // namespace entities
