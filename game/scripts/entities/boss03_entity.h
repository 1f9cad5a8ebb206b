#pragma once
// Grandma and the wolf ("boss-03"), a boss in two phases. Grandma is slow, chases the hero she
// senses and nibbles him while he stands within her reach, and cannot be killed: a hit that would
// take her last hit point leaves her one, and the boss level then turns her into the wolf. The
// wolf runs a cycle of four phases, each a walk of its own: a run-up to a spot 1280 px from the
// hero, a charge to where the hero stood when the run-up ended, an escape to a spot 960 px from
// there, and a howl of 40 ticks, during which a hero (or one of his shots) within 96 px makes it
// dodge 640 px away and howl on after. Beside the cycle it bites any hero within 100 px, 20
// points at a time with a rest of 50 ticks. A story level also uses the kind as a wolf puppet
// that it moves and poses itself (unmotivated, with the wolf's flags set from outside).
#include <optional>
#include <string>

#include "scripts/engine/entity.h"
#include "scripts/entities/common/place_search.h"

namespace entities {

class Boss03Entity : public engine::Entity {
public:
    static constexpr double GRANDMA_HPS = 500;
    static constexpr double GRANDMA_VELOCITY = 3;
    static constexpr double GRANDMA_DAMAGE_BUCKS = 1;
    static constexpr double WOLF_HPS = 1000;
    static constexpr double WOLF_VELOCITY = 10;
    static constexpr double WOLF_DAMAGE_BUCKS = 20;
    static constexpr int WOLF_BITE_COOLDOWN = 50;  // ticks
    static constexpr int HOWLING_TICKS = 40;
    static constexpr double TILE_SIZE = 64;
    static constexpr double TILES_TO_PREP_CHARGE = 20;
    static constexpr double TILES_TO_ESCAPE = 15;
    static constexpr double TILES_TO_EVADE = 10;
    // Where the wolf may run: two tiles off the sides and the bottom, nine off the top.
    static constexpr MapMargins MARGINS{.left = 2 * TILE_SIZE, .top = 9 * TILE_SIZE, .right = 2 * TILE_SIZE, .bottom = 2 * TILE_SIZE};
    // The speed modifiers of the wolf's phases.
    static constexpr const char* PREP_CHARGE_MODIFIER = "prepCharge";
    static constexpr double PREP_CHARGE_SPEED_UP = 0.2;
    static constexpr const char* CHARGE_MODIFIER = "charge";
    static constexpr double CHARGE_SPEED_UP = 0.2;
    static constexpr const char* ESCAPE_MODIFIER = "escape";
    static constexpr double ESCAPE_SPEED_UP = 1;
    static constexpr const char* EVADE_MODIFIER = "evade";
    static constexpr double EVADE_SPEED_UP = 0.2;
    // Its named sensing circles.
    static constexpr const char* ATTACKING_SENSOR = "attacking";  // 128 px: the wolf shows its teeth
    static constexpr const char* EVASION_SENSOR = "evasion";      // 96 px: too close while it howls
    // Its flags, for the look and the story level's puppet.
    static constexpr const char* IS_WOLF = "isWolf";
    static constexpr const char* TRANSITIONING = "transitioning";
    static constexpr const char* ATTACKING = "attacking";
    static constexpr const char* CHARGING = "charging";
    static constexpr const char* ESCAPING = "escaping";
    static constexpr const char* HOWLING = "howling";
    static constexpr const char* BASE_ROTATABLE = "base";

    // Reads `hps`, `maximumHps` (both 500 unless given), `velocity` (3) and `unmotivated` (the
    // map property, else the parameter).
    explicit Boss03Entity(engine::EntityParams params);
    // A wolf removed while it howls takes its howl with it.
    ~Boss03Entity() override;

    void tick4realz(int tickNbr) override;
    // Grandma's nibble, on every tick the hero is within her reach.
    void doAttack(engine::Entity& target) override;
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;
    // Grandma becomes the wolf: 1000 hit points, the wolf's speed, and the turn shown for a tick.
    void convertToWolf();

    // The first hero within its bite.
    engine::Entity* getVictim();
    // The hero it senses first (on the named sensor only, when one is named): a hero, or, unless
    // `heroOnly`, an ally or the shooter of a shot. Nothing when the first it senses is a shot of
    // an enemy.
    engine::Entity* getHogsworth(const std::optional<std::string>& sensorName = std::nullopt, bool heroOnly = false);
    // A hero within 128 px.
    bool canAttack();

    std::optional<int> howlingTicks;  // ticks of the howl left
    std::optional<int> howlChannel;   // where the howl plays

private:
    enum class Phase { runUp, charge, escape, evade };

    static engine::EntityParams defaults(engine::EntityParams params);
    void tickAsGrandma();
    void tickAsWolf();
    void prepareToCharge(engine::Entity& target);
    void charge();
    void escape();
    void evade();
    // Appends the phase's walk; nothing when no spot was found.
    void startPhase(Phase phase, const std::optional<map::MapPoint>& destination);
    void phaseStarted(Phase phase);
    void phaseStopped(Phase phase);
    void startHowling();
    void handleHowling();
    void stopHowling();
    // Stops the howl's sound, if one plays.
    void silenceHowl();
    void setFlag(const char* flag, bool on);

    // The hero of the running cycle, chosen at its run-up.
    engine::EntityHandle cycleTarget_;
};

}  // namespace entities
