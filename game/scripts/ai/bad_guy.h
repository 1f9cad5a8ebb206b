#pragma once
// What every Vido Enthusiast thinks: feeding makes it fatter and slower (bacon) or healthier
// (carrots) until, at twice its full hit points, it turns into a Vegan on the spot; it looks
// around its sight circle for a hero or ally to chase and bite or throw at, speeds up while it
// attacks, and turns on whoever fed it a shot. Every function takes the Vido Enthusiast first.
#include <string>

#include "scripts/engine/entity.h"

namespace BadGuyAI {

inline constexpr int FATNESS_STAGES = 4;
inline constexpr double FATNESS_VELOCITY_PENALTY = 0.05;  // speed lost per fatness stage
inline constexpr double ATTACK_VELOCITY_MODIFIER = 0.2;

// The speed modifier ids of one Vido Enthusiast: its name and world index, then the reason.
std::string fatnessPenaltyId(const engine::Entity& e);
std::string attackingId(const engine::Entity& e);

// Fed to twice its full hit points (or more).
bool isTooHealthy(const engine::Entity& e);
// 0 (full hit points or above) to 3 (fattest).
int getFatnessStage(const engine::Entity& e);
// Takes it out of the World and puts a Vegan ("mob-02") where it stood, then fires
// "converted.<name>.<world index>" with (it, the Vegan). Returns the Vegan.
engine::EntityHandle convertToMob02(engine::Entity& e);
// The reaction to a damage already applied: convert, update the fatness penalty, and turn on
// the shooter of a shot that is not an enemy's.
void afterDamage(engine::Entity& e, double damage, engine::Entity* source);
void startedAttacking(engine::Entity& e);
void stoppedAttacking(engine::Entity& e);
// Pushes an ATTACK on the target over its orders; an alert cry each time it becomes the
// running order.
void attack(engine::Entity& e, engine::Entity& target);

struct FindPlayerParams {
    // A sensed shot counts as its shooter.
    bool includeProjectiles = false;
};
// Attacks one hero or ally it senses and sees, if any (a FOLLOW it runs stays beneath).
void findPlayer(engine::Entity& e, const FindPlayerParams& params = {});

}  // namespace BadGuyAI
