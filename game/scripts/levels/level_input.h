#pragma once
// The player's input during play: the move stick walks and stops the hero, the aim stick turns his
// turret (the body follows once he has stood a second without aiming), the fire control shoots the
// current ammunition (held for auto-fire, or one shot per release), and the charge and grab
// inputs reach the hero's charge and the grab buttons.
#include "scripts/levels/factory.h"

namespace levels::LevelInput {

// Starts the input on the Level's layout and registers the handlers; nothing without a layout.
void start(const LevelPtr& level, const LevelParams& params);

}  // namespace levels::LevelInput
