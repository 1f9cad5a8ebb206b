#pragma once
// A cut scene started during play: the hero stops first, so that he does not walk on under it.
#include "scripts/engine/cut_scene.h"
#include "scripts/levels/level.h"

namespace levels::templates {

// Stops the hero's present move (during a charge, when the charge ends).
void stopHero(Level& level);
// Stops the hero, then plays the cut scene over the level.
void executeWithHeroStopped(Level& level, engine::CutSceneScript cutScene);

}  // namespace levels::templates
