#pragma once
// The vegan-pushable car ("vegan-pushable-object"): a parked car that neither the hero nor
// physics can move; only the pushes of Vegans under PUSH orders do, a little at each of their
// ticks, shoving aside what it bumps into on the way. It is in its final position once it has
// passed the point `deltaX` / `deltaY` from where it started, going away from the side its
// pushers stand on. It fires "push.started.<name>.<type>.<worldIndex>" at the first push and
// "push.ended.<name>.<type>.<worldIndex>" at its first tick in the final position, each once.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"
#include "scripts/engine/pushable.h"
#include "scripts/engine/rgb.h"

namespace entities {

class VeganPushableObjectEntity : public engine::Entity, public engine::Pushable {
public:
    static constexpr double CAR_HORIZONTAL_EDGE = 137;
    static constexpr double CAR_VERTICAL_EDGE = 45;
    static constexpr double CAR_CORNER_CUTOFF = 20;
    static constexpr const char* PUSH_STARTED = "pushStarted";
    static constexpr const char* PUSH_ENDED = "pushEnded";

    // Parameters: `type` (required; only "car" exists), `deltaX`, `deltaY`, `pushDirection`
    // (default "south"), `pushBucksPerVegan` (default 1), `rgb` ([r, g, b], a tint). A missing or
    // unknown type, or a value of the wrong kind, is an std::invalid_argument.
    explicit VeganPushableObjectEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;

    std::optional<std::string> pushDirection() const override { return pushDirection_; }
    double pushBucksPerVegan() const override { return pushBucksPerVegan_; }
    engine::PushBounds getBounds() const override;
    bool inFinalPosition() const override;
    // Moves it and bumps what lies ahead; walls do not stop it.
    void push(double vX, double vY) override;

    std::string type;
    std::optional<double> finalX, finalY;
    std::optional<engine::Rgb> rgb;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void bump(double vX, double vY);
    std::string eventName(std::string_view format) const;

    std::string pushDirection_;
    double pushBucksPerVegan_ = 1;
};

// "There is no entity initializer for Vegan Pushable Object type [<type>]." unless the type is
// one there is a car for; the sprite asks the same.
void requireVeganPushableType(const std::string& type);

}  // namespace entities
