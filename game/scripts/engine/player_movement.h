#pragma once
// The player's movement input turned into the hero's motion, and his charge: a 500 ms dash at
// three times his speed in the direction his body faces, shoving aside the entities whose hit
// boxes meet his charge cone and breaking those a charge can break.
//
// The state lives for the whole run (the last move angle and whether charging is enabled carry
// over from one level to the next); what a charge leaves running (its end, its push timers, the
// cone's listeners) is made through the World's scope, so leaving a level mid-charge ends the
// charge with it and the next level can charge again.
#include <cstddef>

namespace engine {
class Entity;
}

namespace PlayerMovement {

inline constexpr double CHARGE_TIME = 500;  // ms
inline constexpr const char* CHARGE_VELOCITY_MOD_ID = "charging";
inline constexpr double CHARGE_VELOCITY_MOD = 2;
inline constexpr double CHARGING_FORCE = 20;
inline constexpr double PUSH_COOLDOWN = 150;  // ms before an entity can be pushed again

// Remembers the angle; unless a charge runs, moves the hero continuously that way and turns his
// "base" rotatable to it.
void handleMoved(engine::Entity& hero, double angleInDegrees);
// Stops the hero, or, during a charge, makes him stop when it ends.
void stop(engine::Entity& hero);
// Starts a charge unless one runs or charging is disabled.
void handleCharged(engine::Entity& hero);
// Allows or forbids new charges; a running one goes on.
void setChargeEnabled(bool enabled);

bool isCharging();
bool isChargeEnabled();
double lastMoveAngle();
// Entities pushed within the last PUSH_COOLDOWN ms.
std::size_t pushedCount();

}  // namespace PlayerMovement
