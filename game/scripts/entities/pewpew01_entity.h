#pragma once
// The bacon shot, the hero's first ammunition: 25 damage (times the multiplier a barrage gives),
// one bounce off a wall, twelve tiles of flight at 900 px/s.
#include "scripts/entities/common/shot_entity.h"

namespace entities {

class PewPew01Entity : public ShotEntity {
public:
    static const ShotKind KIND;
    explicit PewPew01Entity(engine::EntityParams params) : ShotEntity(std::move(params), KIND) {}
};

}  // namespace entities
