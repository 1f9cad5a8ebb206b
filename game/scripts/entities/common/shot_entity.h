#pragma once
// What every shot shares: it flies straight at its own speed from where it is built, bounces off
// walls a set number of times (the sprite's wall rule counts them), lives until its flight length
// is used up (its sprite ends it at `expirationFrame`), and at every World tick looks at what its
// hit box touches. The plain hit rule (bacon, carrot, sausage) damages the first live target it
// has not hit yet and ends there; with `pierce` it flies on and hits every target once.
//
// A kind is its row of numbers (`ShotKind`) and, where it differs, its own hit rule.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/physics_shapes.h"
#include "scripts/engine/entity.h"
#include "scripts/entities/common/hits.h"

namespace entities {

// Body shapes in the shot's own frame, nose toward negative y.
namespace ShotShapes {
platform::FixtureShape nose();       // N: a rounded nose
platform::FixtureShape rectangle();  // R: 30 x 90
platform::FixtureShape triangle();   // T: 32 wide at its base, 100 long
}  // namespace ShotShapes

struct ShotKind {
    std::string_view name;
    std::vector<std::string_view> acts;  // the categories whose hit boxes the shot acts on
    double damage = 0;                   // per hit; scaled kinds multiply it by `damageMultiplier`
    bool scaled = false;
    double velocity = 1;
    double maxDistance = 12;  // tiles
    int ricochetLimit = 1;
    platform::FixtureShape hitbox;
    double hitboxDensity = 1;
    platform::FixtureShape footprint;
    double footprintBounce = 1;
    bool countsKills = false;  // the plain hit rule counts KILLED
};

class ShotEntity : public engine::Entity {
public:
    static constexpr double FRAMES_PER_SECOND = 30;

    // The kind's numbers fill what the parameters leave unset; the bodies, movement and hit box
    // layers follow. `kind` must outlive the shot.
    ShotEntity(engine::EntityParams params, const ShotKind& kind);

    void tick4realz(int tickNbr) override;

    const ShotKind& kind() const { return kind_; }
    // The shooter (`firingEntity`), or null once it is gone.
    engine::Entity* firer() const;
    // The firer's name and world index, else the shot's own: who an effect of the shot is from.
    std::string applicantName() const;
    int applicantIndex() const;

    double damage = 0;
    bool pierce = false;
    double maxDistance = 0;
    double expirationFrame = 0;
    std::set<int> hitEntities;  // world indexes

protected:
    // The shot's hit rule, once per tick; the plain one by default.
    virtual void handleCollisions();
    // Its hit box's contacts, those that ended since its last tick included.
    std::vector<Touch> hitboxTouches();
    // Counts HIT under the shot's name and ends the shot.
    void stopAtHit();

private:
    static engine::EntityParams defaults(engine::EntityParams params, const ShotKind& kind);

    const ShotKind& kind_;
};

}  // namespace entities
