#pragma once
// The sausage link: 25 damage (times the multiplier), a slower shot (720 px/s) that flies
// fourteen tiles and ends at the first wall it meets.
#include "scripts/entities/common/shot_entity.h"

namespace entities {

class PewPew06Entity : public ShotEntity {
public:
    static const ShotKind KIND;
    explicit PewPew06Entity(engine::EntityParams params) : ShotEntity(std::move(params), KIND) {}
};

}  // namespace entities
