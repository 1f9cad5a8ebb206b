#pragma once
// The traffic car ("car"): a sedan or coupe that drives in a straight line east or west from its
// first tick and deals its damage, at every one of its ticks, to each living thing whose solid
// hit box its front bumper touches. Dying and dead things it drives through (see its sprite).
// It never starts again by itself once stopped; level scripts remove it at the end of its road.
#include <string>

#include "scripts/engine/entity.h"
#include "scripts/engine/pushable.h"
#include "scripts/engine/rgb.h"

namespace entities {

// The car's outline: half its length, its depth (from -V/2 to V about its position) and the cut
// of its corners.
struct CarShape {
    double horizontalEdge = 0;  // H
    double verticalEdge = 0;    // V
    double cornerCutoff = 0;    // k
};

class CarEntity : public engine::Entity {
public:
    static constexpr double DEFAULT_VELOCITY = 2;
    static constexpr double DEFAULT_DAMAGE = 1000;
    static constexpr double BOUNDS_HALF_HEIGHT = 45;
    static constexpr int RGB_MAXIMUM = 175;
    static constexpr int RGB_MINIMUM_DIFFERENCE = 30;

    // Parameters (a map property stands in for a missing `carType`; the map's `velocity` wins):
    // `carType` (required: "sedan" or "coupe"), `movementDirection` ("west" drives west, anything
    // else east), `velocity`, `startMovingOnSpawn`, `damage`, `rgb` ([r, g, b], drawn at random
    // when absent). std::invalid_argument for a missing or unknown type and for values of the
    // wrong kind.
    explicit CarEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    engine::PushBounds getBounds() const;
    // -1 driving west, 1 east.
    double direction() const { return drivesWest ? -1 : 1; }

    std::string carType;
    CarShape shape;
    bool drivesWest = false;
    bool startMovingOnSpawn = true;
    double damage = DEFAULT_DAMAGE;
    engine::Rgb rgb;
    bool firstTickComplete = false;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

// The shape of a car type; std::invalid_argument for a type without one.
const CarShape& carShape(const std::string& carType);

}  // namespace entities
