#pragma once
// The level's standard entity kinds: entity name -> the entity class and sprite class the World
// builds for it. Level scripts add their bosses and special shots to their own copy.
#include "scripts/engine/world.h"

namespace levels {

engine::EntityTypeLookup defaultEntityTypes();

}  // namespace levels
