#pragma once
// Grimtrotter ("mini-boss-01"), the hero's evil double: a ranged mini-boss that keeps its
// distance. Once it senses the hero (directly, or through one of his shots) it circles him in
// hops of 90 degrees at most 512 px out, now and then turning the other way round, runs off to a
// spot 640 px from him when he comes within 320 px, and fires bursts of two to five dark-bacon
// shots along one angle, one a tick, with a rest of 10 ticks after each burst. A survival wave
// hands it a FOLLOW on the hero, which it drops as soon as it senses him.
#include "scripts/engine/entity.h"
#include "scripts/entities/common/place_search.h"

namespace entities {

class MiniBoss01Entity : public engine::Entity {
public:
    static constexpr double BOSS_HPS = 1000;
    static constexpr double MOVE_VELOCITY = 7;
    static constexpr double TILE_SIZE = 64;
    static constexpr double CIRCLING_DESTINATION_DELTA = 90;  // degrees round the hero per hop
    static constexpr double CIRCLE_GRANULARITY = 2;           // waypoints per hop
    static constexpr int MAX_REVERSE_TICKS = 200;
    static constexpr double MIN_DISTANCE = 5 * TILE_SIZE;    // closer than this, it runs off
    static constexpr double MAX_DISTANCE = 8 * TILE_SIZE;    // it circles no farther out
    static constexpr double ESCAPE_DISTANCE = 10 * TILE_SIZE;
    static constexpr int MIN_PROJECTILES_AT_A_TIME = 2;
    static constexpr int MAX_PROJECTILES_AT_A_TIME = 5;
    static constexpr double DAMAGE_BUCKS = 10;  // one shot
    static constexpr double SHOT_VELOCITY = 15;
    static constexpr double MUZZLE_DISTANCE = 50;  // px out along the angle, where a shot starts
    static constexpr int FIRING_COOLDOWN = 10;     // ticks
    // Where it may go: one tile off the sides and the bottom, seven off the top.
    static constexpr MapMargins MARGINS{.left = TILE_SIZE, .top = 7 * TILE_SIZE, .right = TILE_SIZE, .bottom = TILE_SIZE};
    static constexpr const char* BASE_ROTATABLE = "base";
    static constexpr const char* FIRING = "firing";

    // Reads `hps`, `maximumHps` (both 1000 unless given), `velocity` (7), `additionalLoot`,
    // `gemMultiplier` and the map property `unmotivated`.
    explicit MiniBoss01Entity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    // One burst along the angle, unless it is resting.
    void fire(double angleInDegrees) override;

    // The hero or ally it senses first, directly or through a shot; nothing when the first it
    // senses is a shot of an enemy (its own, say).
    engine::Entity* getHogsworth();
    // Plans the next hop round the hero, or runs off.
    void circle(engine::Entity& hero);
    // Walks off to a spot 640 px from the hero; stays put when the map has none.
    void escape(engine::Entity& hero);
    // Whether this hop turns the circling round: ever likelier as ticks pass since the last turn.
    bool shouldReverse();

    double angleDelta = CIRCLING_DESTINATION_DELTA / CIRCLE_GRANULARITY;  // its sign is the direction
    int lastReverseTick = 0;
    double firingAngle = 0;  // the current burst's

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void fireProjectile();
};

}  // namespace entities
