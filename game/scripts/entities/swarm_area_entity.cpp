/*
 * Gathers sensed entities into a named swarm. The constructor fills in a default name and the
 * enemy category, reads the map properties and adds the area body; from then on each tick passes
 * the current sensing collisions to the World, which keeps the swarm under `swarmName`.
 */
#include "scripts/entities/swarm_area_entity.h"

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/entities/area_body.h"
#include "scripts/entities/swarm_name.h"
#include "scripts/enums.h"

namespace entities {

namespace {

engine::EntityParams defaults(engine::EntityParams params) {
    engine::fillMissing(params.values, "name", std::string(Enums::EntityName::SWARM_AREA));
    return areaDefaults(std::move(params), {std::string(Enums::EntityCategory::ENEMY)});
}

}  // namespace

SwarmAreaEntity::SwarmAreaEntity(engine::EntityParams params) : Entity(defaults(std::move(params))) {
    swarmName = swarmNameOf(this->params, "A swarm area needs a swarmName param.");
    hideMod = static_cast<int>(engine::numberIn(mapProperties, "hideMod").value_or(DEFAULT_HIDE_MOD));
    lifetime = static_cast<int>(engine::numberIn(mapProperties, "lifetime").value_or(DEFAULT_LIFETIME));
    addAreaBody(*this);
}

void SwarmAreaEntity::tick4realz(int tickNbr) {
    // Tests for presence, not value, so a first tick numbered 0 still counts. Removal is scheduled
    // only here, once, and not at all for a lifetime of 0 or less.
    if (!firstTick) {
        firstTick = tickNbr;
        if (lifetime > 0)
            scheduleAction([this] { engine::World::unregisterEntity(*this); }, lifetime);
    }
    for (engine::CollisionRecord* record : getCurrentCollisions(std::string(Enums::CollisionGroups::SENSING_RADIUS))) {
        record->handled = true;
        if (Entity* member = engine::World::resolve(record->entity)) engine::World::addToSwarm(swarmName, *member, hideMod);
    }
}

}  // namespace entities
