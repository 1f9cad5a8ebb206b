#pragma once
// Duzivaz ("boss-05"), the huge boss on a jet-driven sled. First its four launchers open their
// hatches and fire volleys of seeking rockets while its body cannot be hurt; only an open
// launcher takes damage, into hit points of its own, and each destroyed one makes the rest fire
// more often. With all four gone it hunts the hero at double speed, drops 64 px onto him with a
// stomp that hurts and throws back everything near, and lies stunned a while: only then does its
// body take damage. Then it rises and hunts again. Now and then it looks hungry.
//
// The launch delay is real time, as the hatch's close and the shockwave are in its look: they run
// on through a pause of the World and end with it, and one whose boss has gone does nothing.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"
#include "scripts/entities/common/boss05_launchers.h"

namespace entities {

class Boss05Entity : public engine::Entity {
public:
    static constexpr double BOSS_HPS = 1000;
    static constexpr double MOVE_VELOCITY = 3;
    static constexpr double ATTACK_RANGE = 100;
    static constexpr double SENSING_RADIUS = 1000;
    static constexpr int LAUNCHER_DAMAGED_TICKS = 10;
    static constexpr int FIRE_PERCENTAGE = 65;
    static constexpr int DESTROYED_LAUNCHER_BONUS = 10;
    static constexpr int VIDO_SEEKING_PERCENTAGE = 50;
    static constexpr int MIN_ROCKETS_AT_A_TIME = 1;
    static constexpr int MAX_ROCKETS_AT_A_TIME = 5;
    static constexpr int TICKS_BETWEEN_ROCKETS = 2;
    static constexpr int VOLLEY_COOLDOWN = 15;  // ticks: a volley every 16
    static constexpr double LAUNCH_DELAY = 500;  // ms of real time while the hatch opens
    static constexpr const char* LAUNCHERS_DEAD_MODIFIER = "launchersDead";
    static constexpr double LAUNCHERS_DEAD_SPEED = 1;
    static constexpr const char* DROP_MODIFIER = "drop";
    static constexpr double DROP_SPEED = 2;
    static constexpr double DROP_DISTANCE = 64;
    static constexpr double HUNT_OFFSET_Y = -90;  // it comes down on the hero from just above him
    static constexpr int STOMP_DELAY_TICKS = 2;    // from the drop's start
    static constexpr double HERO_STOMP_DAMAGE = 10;
    static constexpr double NON_HERO_STOMP_DAMAGE = 50;
    static constexpr double STOMP_PUSH_VELOCITY = 25;
    static constexpr int NON_HERO_RECOVERY_TICKS = 4;
    static constexpr int STUNNED_TICKS = 25;  // from the drop's end to the rise
    static constexpr int MIN_EXPRESSION_TICKS = 50;
    static constexpr int MAX_EXPRESSION_TICKS = 400;
    static constexpr int EXPRESSION_TICKS = 20;

    // Its bodies by name: the one that takes damage while it is stunned, and the sensor the
    // stomp reaches.
    static constexpr const char* MAIN_BODY = "main";
    static constexpr const char* STOMP_RANGE = "stompRange";
    // Flags of `state` the look reads.
    static constexpr const char* DROP_ATTACK_STARTED = "dropAttackStarted";  // from the drop until it rises
    static constexpr const char* DROP_ATTACK_DROPPED = "dropAttackDropped";  // the tick of the stomp
    static constexpr const char* EXPRESSION_SCHEDULED = "expressionScheduled";
    static constexpr const char* HUNGRY = "hungry";

    // Fields of the record, beside the World's: `hps` and `maximumHps` (1000), `velocity` (3),
    // `tickMod` (1) and the flags `ignoreShield`, `immuneToFreeze` (true), `lockOnable` and
    // `oinkable` (false).
    explicit Boss05Entity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    std::optional<engine::DamageVerdict> beforeDamage(double damage, engine::Entity* source,
                                                      const std::optional<std::string>& bodyName) override;
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;
    // The hunt has brought the hero within reach: the drop.
    void doAttack(engine::Entity& target) override;

    bool allLaunchersDead() const;
    // Over the launchers not destroyed: 1200 at the start, 0 at the end.
    double getTotalLauncherHps() const;
    // One volley: each launcher left fires by chance, more likely the fewer are left.
    using Entity::fire;
    void fire();
    // Opens the hatch and, once the launch delay has run out, fires the launcher's rockets.
    void fireLauncher(std::size_t launcher);
    // One to five rockets, two ticks apart.
    void fireRockets(std::size_t launcher);
    // One rocket, unless the launcher has been destroyed meanwhile.
    void fireRocket(std::size_t launcher);
    void doStomp();
    void scheduleExpression();
    // The kept hero, or the first live one it senses, kept from then on; null while it knows none.
    engine::Entity* findPlayer();

    LauncherStates launchers;
    // The first hero it ever found.
    engine::EntityHandle playerEntity;
    // Written by the look: the horizontal speed its jets are turned for, px/s.
    std::optional<double> velocityX;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void hunt();
    void hitLauncher(std::size_t launcher, double damage);
    // The angle a launcher fires at: its base angle, or toward the hero within a side launcher's
    // aim range.
    double launchAngle(std::size_t launcher);
    void startDrop();
    void recover();
};

}  // namespace entities
