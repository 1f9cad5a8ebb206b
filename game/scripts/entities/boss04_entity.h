#pragma once
// The Sauce Boss ("boss-04") plays a shooting gallery from his post: he ducks into cover two
// tiles further down, slides along the cover line to a random spot, pops up again and throws
// cleavers or sauce at the hero, one shot or a fan of five, then rests a second before the next
// round. Only while he stands out of cover can he be hurt; shots fly on through him in cover.
// Without the hero in reach he skips the throw and the rest and ducks again at once.
#include <optional>
#include <string>

#include "scripts/engine/entity.h"

namespace entities {

class Boss04Entity : public engine::Entity {
public:
    static constexpr double HPS = 500;
    static constexpr double VELOCITY = 10;       // on the slide
    static constexpr double COVER_VELOCITY = 2;  // sinking and rising
    static constexpr double TILE_SIZE = 64;
    static constexpr double COVER_DEPTH = 2 * TILE_SIZE;
    static constexpr double SIDE_MARGIN = 2 * TILE_SIZE;  // he keeps this far from the map's sides
    static constexpr double SIGHT_RADIUS = 1000;
    static constexpr double FOOTPRINT_RADIUS = 40;
    static constexpr int THROW_DELAY = 3;  // ticks from the throw's start to the shots
    static constexpr int THROW_LOOK = 8;   // ticks the throw shows
    static constexpr int THROW_COOLDOWN = 10;
    static constexpr double SHOT_VELOCITY = 10;
    static constexpr double SHOT_START = 50;  // px out along the aim, where a shot starts
    static constexpr int FAN_SHOTS = 5;
    static constexpr double FAN_SPREAD = 65;  // degrees from the first shot of a fan to the last
    static constexpr const char* BASE_ROTATABLE = "base";
    static constexpr const char* ATTACKING_WITH_CLEAVER = "attackingWithCleaver";
    static constexpr const char* ATTACKING_WITH_SAUCE = "attackingWithSauce";

    explicit Boss04Entity(engine::EntityParams params);

    std::optional<engine::DamageVerdict> beforeDamage(double damage, engine::Entity* source,
                                                      const std::optional<std::string>& bodyName) override;
    // The throw at the target; his own cycle calls it when he has risen.
    void doAttack(engine::Entity& target) override;
    void tick4realz(int tickNbr) override;

    // Whom a throw now would be aimed at: the hero, when the first live one of the hero and the
    // shots he senses is the hero or a shot of the hero's; else nobody.
    engine::Entity* findTarget();

    double exposedY = 0;  // his post
    double coverY = 0;
    bool inCover = false;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void startCoverCycle();
    double slideTarget() const;
    void throwShots(const engine::EntityHandle& target, const std::string& ammoType);
    void throwShot(double angle, const std::string& ammoType);
};

}  // namespace entities
