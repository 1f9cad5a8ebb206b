#pragma once
// The ham grenade: 150 damage to every enemy and destructible thing its blast reaches and can see
// where it lands; it counts kills.
#include "scripts/entities/common/grenade_entity.h"

namespace entities {

class Launchable01Entity : public GrenadeEntity {
public:
    static const GrenadeKind KIND;
    explicit Launchable01Entity(engine::EntityParams params) : GrenadeEntity(std::move(params), KIND) {}
};

}  // namespace entities
