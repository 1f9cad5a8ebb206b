#pragma once
// The rules every level plays by: the level ends lost at the hero's death, won once its end
// conditions are met or something enters the exit area; the hero's hurt sound plays at most once a
// second and the enemies' hit sounds by what hit them; a conversion counts as a kill, sends the
// oldest of more than five Vegans home, and can end a level whose enemies are all gone. Each enemy
// counts once, whether it was converted, killed, or converted by the hit that reports its death.
#include <optional>

#include "scripts/levels/factory.h"
#include "scripts/levels/projectiles.h"

namespace levels::LevelRules {

// The rules' listeners (stored under a leading "_", registered without it), then the level
// script's, then the equipment service's; all kept on the Level.
void registerListeners(const LevelPtr& level, const LevelParams& params);

// The fire of the current ammunition: the oink's push, else a shot; nothing without ammunition.
std::optional<Projectiles::FireParams> fireParams(const Level& level);

}  // namespace levels::LevelRules
