#pragma once
// The carrot shot: it feeds what it hits (damage -25, times the multiplier a barrage gives), which
// overfeeds a Vido Enthusiast into a Vegan; it counts no kills.
#include "scripts/entities/common/shot_entity.h"

namespace entities {

class PewPew02Entity : public ShotEntity {
public:
    static const ShotKind KIND;
    explicit PewPew02Entity(engine::EntityParams params) : ShotEntity(std::move(params), KIND) {}
};

}  // namespace entities
