/*
 * Stops the hero through PlayerMovement before handing a cut scene to the level; a hero whose
 * handle no longer resolves is passed over and the scene still plays.
 */
#include "r/templates/hero_stopped.h"

#include <utility>

#include "scripts/engine/player_movement.h"
#include "scripts/engine/world.h"

namespace levels::templates {

void stopHero(Level& level) {
    if (engine::Entity* hero = engine::World::resolve(level.playerEntity)) PlayerMovement::stop(*hero);
}

void executeWithHeroStopped(Level& level, engine::CutSceneScript cutScene) {
    stopHero(level);
    level.executeCutScene(std::move(cutScene));
}

}  // namespace levels::templates
