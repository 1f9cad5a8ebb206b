/*
 * Stops a map-named entity's ticks and starts them again, keeping only a handle in between, so an
 * entity that has left the World by then is passed over.
 */
#include "r/templates/held_entity.h"

#include <utility>

#include "scripts/components/assertion.h"
#include "scripts/engine/world.h"

namespace levels::templates {

void HeldEntity::hold(const std::string& mapName) {
    const engine::EntityHandle found = engine::World::getEntityByMapName(mapName);
    engine::Entity* entity = engine::World::resolve(found);
    if (!entity) throw components::AssertionError("The map has no entity named [" + mapName + "] to hold.");
    engine::World::stopTicks(*entity);
    entity_ = found;
}

void HeldEntity::release() {
    // The exchange empties the handle before the entity is started, so a second call finds
    // nothing.
    if (engine::Entity* entity = engine::World::resolve(std::exchange(entity_, {}))) engine::World::startTicks(*entity);
}

}  // namespace levels::templates
