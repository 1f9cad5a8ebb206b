/*
 * Watches an area and asks the World to unleash a swarm at whatever enters it. The constructor
 * sets up the body and the properties; each tick then turns sensed collisions into a target and
 * releases at the first one that resolves.
 */
#include "scripts/entities/swarm_trigger_entity.h"

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/entities/area_body.h"
#include "scripts/entities/swarm_name.h"
#include "scripts/enums.h"

namespace entities {

namespace {

engine::EntityParams defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::SWARM_TRIGGER));
    return areaDefaults(std::move(params), {std::string(Enums::EntityCategory::HERO)});
}

// Who a sensed entity releases the swarm at: itself, or the shooter of a shot (none when the
// shot has no shooter or the shooter is gone).
engine::EntityHandle releaser(const engine::EntityHandle& sensed) {
    engine::Entity* entity = engine::World::resolve(sensed);
    if (!entity) return {};
    // A shot is traded for its shooter, so the swarm goes after an entity that outlasts the
    // projectile.
    if (!entity->isCategory({Enums::EntityCategory::PROJECTILE})) return sensed;
    engine::Entity* shooter = engine::World::resolve(entity->firingEntity);
    return shooter ? shooter->handle() : engine::EntityHandle{};
}

}  // namespace

SwarmTriggerEntity::SwarmTriggerEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    swarmName = swarmNameOf(this->params, "A swarm trigger needs a swarmName param.");
    singleUse = engine::booleanIn(mapProperties, "singleUse").value_or(true);
    interval = engine::numberIn(mapProperties, "interval").value_or(DEFAULT_INTERVAL);
    addAreaBody(*this);
}

void SwarmTriggerEntity::tick4realz(int) {
    if (triggered) return;
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(Enums::CollisionGroups::SENSING_RADIUS))) {
        const engine::EntityHandle target = releaser(record->entity);
        // A record without a target is passed over unhandled and the next one is tried, so a shot
        // whose shooter is gone does not use up a single-use trigger.
        if (!target) continue;
        record->handled = true;
        if (singleUse) {
            // The flag stops a further tick from releasing the swarm a second time.
            triggered = true;
            engine::World::unregisterEntity(*this);
        }
        engine::World::unleashSwarm({.swarmName = swarmName, .interval = interval, .order = std::nullopt, .target = target});
        // One release a tick at most: later records stay unhandled.
        return;
    }
}

}  // namespace entities
