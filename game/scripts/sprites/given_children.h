#pragma once
// Sprites of props drawn with the picture the map gives them (the object's tile image): they
// must be given children.
#include "scripts/engine/sprite.h"

namespace sprites {

// The params named after their entity; std::logic_error `missing` when they bring no children.
engine::SpriteParams withGivenChildren(engine::SpriteParams params, const char* missing);

// The look of a prop that can be destroyed: state set "1" (alive) is its first child, state set
// "0" (dead) a hidden 64 x 64 rectangle, added to the children.
engine::SpriteParams withDeadState(engine::SpriteParams params);

// State "0" once the entity is dead, else "1".
void showLifeState(engine::Sprite& sprite);

}  // namespace sprites
