#pragma once
// The enemies' thrown shot (a fork, a cleaver, sauce or a strip of bacon, by `ammoType`, which
// changes only its look): 5 damage and 420 px/s unless the thrower gives others. It stops at the
// first live target that accepts its damage; a refusal (the hero charging or shielded) lets it fly
// on and try again. It keeps no list of what it hit and counts no statistics.
#include "scripts/entities/common/shot_entity.h"

namespace entities {

class PewPew03Entity : public ShotEntity {
public:
    static const ShotKind KIND;
    explicit PewPew03Entity(engine::EntityParams params);

    std::string ammoType;

protected:
    void handleCollisions() override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
