#pragma once
// The pineapple grenade: it feeds every enemy its blast reaches and can see where it lands by 150
// hit points (which can overfeed a Vido Enthusiast into a Vegan) and leaves destructible things
// alone.
#include "scripts/entities/common/grenade_entity.h"

namespace entities {

class Launchable02Entity : public GrenadeEntity {
public:
    static const GrenadeKind KIND;
    explicit Launchable02Entity(engine::EntityParams params) : GrenadeEntity(std::move(params), KIND) {}
};

}  // namespace entities
