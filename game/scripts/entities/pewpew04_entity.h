#pragma once
// The Duzivaz's rocket: a slow shot (390 px/s, twenty tiles) with hit points of its own. Shots
// that touch it deal it their damage (bacon, sausage and ice destroy it at once); anything else
// it touches takes 10 and the rocket explodes, except its own firer during its first 3 ticks.
// With `vidoSeeking` it homes in on the first hero it senses and sees; an oink turns such a rocket
// away for good. Dead, it shows its explosion until the World removes it.
#include "scripts/entities/common/shot_entity.h"

namespace entities {

class Pewpew04Entity : public ShotEntity {
public:
    static const ShotKind KIND;
    static constexpr double DAMAGE = 10;
    static constexpr double HPS = 25;
    static constexpr double MAX_DISTANCE_IN_TILES = 20;
    static constexpr int TICKS_BEFORE_SEEK = 1;
    static constexpr int TICKS_BEFORE_ENEMY_DAMAGE = 3;
    static constexpr double VELOCITY = 6.5;
    static constexpr double SENSING_RADIUS = 500;
    static constexpr std::string_view IS_SEEKING_VIDO = "isSeekingVido";

    explicit Pewpew04Entity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    void beforeOinked(double vX, double vY) override;
    // Deals the rocket its own hit points: it dies where it is and hurts nobody more.
    void explode();

    int birthTick = 0;
    bool vidoSeeking = false;

protected:
    void handleCollisions() override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void seek();
};

}  // namespace entities
