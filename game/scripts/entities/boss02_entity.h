#pragma once
// The Ruvavar ("boss-02"), an undead boss who rises from a grave. Damage works backwards on him:
// the hero's bacon heals him, the hero's carrots pass through him, and only Vegans hurt him (a
// Vegan's feeding of -200 takes him from any hit points to none). He hunts the hero, bites him
// and stands chewing for a second. Every 75 to 150 ticks he turns on the Vegans he sees within
// 128 px: he shoves them all away, sends the first three home, shouts "VIDO!" and, when more than
// two were there, speeds up for a while.
#include <optional>
#include <string>
#include <vector>

#include "scripts/engine/entity.h"

namespace entities {

class Boss02Entity : public engine::Entity {
public:
    static constexpr double VELOCITY = 5.5;
    static constexpr double HPS = 200;
    static constexpr double ATTACK_RADIUS = 40;
    static constexpr double SIGHT_RADIUS = 1000;
    static constexpr double VEGAN_REACH = 128;
    static constexpr const char* VEGAN_SENSOR = "VeganSensor";
    static constexpr double BITE_DAMAGE = 20;
    static constexpr int CHEWING_TICKS = 10;
    static constexpr int SHOVE_MIN_TICKS = 75, SHOVE_MAX_TICKS = 150;  // from arming to looking for Vegans
    static constexpr double SHOVE_FORCE = 25;
    static constexpr int SHOVE_HOLD_TICKS = 4;  // a shoved Vegan is carried by the push this long
    static constexpr int VEGANS_SENT_HOME = 3;
    static constexpr int VEGANS_TOLERATED = 2;  // he speeds up for each one beyond these
    static constexpr const char* ATTACKING_MODIFIER = "boss-attacking";
    static constexpr double ATTACKING_SPEED_UP = 0.2;
    static constexpr const char* ANTI_VEGAN_MODIFIER = "anti-vegan";
    static constexpr double ANTI_VEGAN_SPEED_UP = 0.2;  // per Vegan beyond two
    static constexpr int ANTI_VEGAN_TICKS = 30;
    static constexpr const char* SHOUT = "VIDO!";
    static constexpr int SHOUT_TICKS = 20;
    static constexpr const char* BASE_ROTATABLE = "base";
    // Flags of `state`.
    static constexpr const char* GOBBLING = "gobbling";
    static constexpr const char* RISING = "rising";
    static constexpr const char* READY_FOR_VEGANS = "readyForVegans";
    static constexpr const char* LOOKING_FOR_VEGANS = "lookingForVegans";

    // `skipRise` true: he is built standing, without the rise from the grave.
    explicit Boss02Entity(engine::EntityParams params);

    // Whether the rise is shown; his look changes at his next redraw.
    void setRising(bool rising);
    bool skipsRise() const { return skipRise_; }

    std::optional<engine::DamageVerdict> beforeDamage(double damage, engine::Entity* source,
                                                      const std::optional<std::string>& bodyName) override;
    void afterDamage(double damage, engine::Entity* source, const std::optional<std::string>& bodyName) override;
    void doAttack(engine::Entity& target) override;
    void tick4realz(int tickNbr) override;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void huntTheHero();
    void armShoveCycle();
    // The live Vegans he can see within his Vegan reach, in the order his contacts list them.
    std::vector<engine::Entity*> vegansInReach();
    void shove(const std::vector<engine::Entity*>& vegans);

    bool skipRise_ = false;
};

}  // namespace entities
