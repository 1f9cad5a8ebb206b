#pragma once
// The Vegan ("mob-02"), what a Vido Enthusiast becomes when it is fed to twice its hit points. It
// is on no side: free, it follows the hero it sees, or goes to stand on a pressure switch that is
// up, or attacks an enemy it sees (the thrower of a fork stands for the fork). Its attack slows
// the enemy for a while and, now and then, feeds it so much that a Vido Enthusiast converts too.
// While it guards a switch that has come up it walks back onto it, slowly when it is close, and
// gives the switch up when it has been carried far off and stands. Sent away, it says why (one
// Vegan at a time, no more often than every ten seconds) and leaves 50 ticks later.
#include <array>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class PressureSwitchEntity;

class Mob02Entity : public engine::Entity {
public:
    static constexpr double VELOCITY = 4;
    static constexpr double ATTACK_RADIUS = 96;
    static constexpr double SIGHT_RADIUS = 600;
    static constexpr double CONVERSION_PERCENTAGE = 1;
    static constexpr double DAMAGE_BUCKS = -200;
    static constexpr double GUARD_TOO_FAR = 64;  // px off its switch
    static constexpr const char* MOVE_BACK_VELOCITY_MODIFIER_ID = "moveBackToSwitch";
    static constexpr double MOVE_BACK_VELOCITY_MODIFIER = -0.65;
    static constexpr double VELOCITY_DEBUFF = -0.2;  // the slow it puts on an enemy
    static constexpr int SLOW_TICKS = 30;
    static constexpr int ATTACK_COOLDOWN = 10;  // ticks
    static constexpr double FOLLOW_DISTANCE = 300;
    static constexpr double GUARD_DISTANCE = 10;
    static constexpr int BOREDOM_SPEECH_TICKS = 50;
    static constexpr int BOREDOM_LEAVING_TICKS = 50;
    static constexpr double BOREDOM_SPEECH_COOLDOWN = 10000;  // ms of real time
    static constexpr std::array<const char*, 5> BOREDOM_PHRASES{
        "This scene is dead. I'm out.", "I see a whale that needs rescuing!", "I'm late for my yoga class.",
        "Helping pigs is becoming too mainstream.", "I've got to try that new tempeh recipe."};
    static constexpr const char* BASE_ROTATABLE = "base";
    static constexpr const char* PLAYER_SENSED = "playerSensed";
    static constexpr const char* BORED = "bored";

    // `conversionPercentage` (1: the chance in percent that an attack feeds) and `damageBucks`
    // (the parameter, else the map property, else -200: the feeding's damage).
    explicit Mob02Entity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    void doAttack(engine::Entity& target) override;
    // Makes it leave; a second call does nothing.
    void leaveOutOfBoredom();

    double conversionPercentage = CONVERSION_PERCENTAGE;
    double damageBucks = DAMAGE_BUCKS;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void lookAround();
    void lookForEnemy();
    void keepToSwitch(PressureSwitchEntity& plate);
};

// Whether a Vegan leaving now may say why: the one permit all Vegans share. It is down for ten
// seconds after a Vegan spoke, and only within the level where that happened.
bool mayTalkAboutBeingBored(const engine::Entity& vegan);

}  // namespace entities
