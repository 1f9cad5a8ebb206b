#pragma once
// The characters' World with the kinds of the allies, the story NPC and the Farmer: the piglet
// and the NPC come with the standard kinds, the razorback ("ally-02") and the Farmer ("boss-01")
// are added as the levels that use them add them. Their pictures, and those of the hero's bacon,
// carrot and ice, are small stand-ins.
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/entities/ally02_entity.h"
#include "scripts/entities/boss01_entity.h"
#include "scripts/sprites/ally02_sprite.h"
#include "scripts/sprites/boss01_sprite.h"

namespace allytest {

inline const std::vector<std::string> PICTURES{
    "images/sprites/mobs/ally01/idle.png",      "images/sprites/mobs/ally01/moving.png",  "images/sprites/mobs/ally01/damage.png",
    "images/sprites/mobs/ally01/dead.png",      "images/sprites/mobs/ally02/idle.png",    "images/sprites/mobs/ally02/moving.png",
    "images/sprites/mobs/ally02/attacking.png", "images/sprites/mobs/ally02/dead.png",    "images/sprites/mobs/dr_vaze/idle.png",
    "images/sprites/mobs/boss01/idle.png",      "images/sprites/mobs/boss01/moving.png",  "images/sprites/mobs/boss01/eating.png",
    "images/sprites/mobs/boss01/damage.png",    "images/sprites/mobs/boss01/dead.png",    "images/ammo/pew_pew01.png",
    "images/ammo/pew_pew02.png",                "images/ammo/pew_pew05.png"};

// The kinds a level adds for the razorback and the Farmer.
inline engine::EntityTypeLookup levelKinds() {
    engine::EntityTypeLookup kinds;
    kinds[std::string(Enums::EntityName::ALLY_02)] = {
        [](engine::EntityParams p) { return std::make_unique<entities::Ally02Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::Ally02Sprite>(std::move(p)); }};
    kinds[std::string(Enums::EntityName::BOSS_01)] = {
        [](engine::EntityParams p) { return std::make_unique<entities::Boss01Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::Boss01Sprite>(std::move(p)); }};
    return kinds;
}

class AllyRun : public chartest::CharacterRun {
public:
    explicit AllyRun(bool wall = false) : CharacterRun(wall) {
        for (const std::string& picture : PICTURES)
            platform::testing::writeSolidPng(folders.folders.resources() / picture, 8, 8, {200, 200, 200, 255});
    }

    void init(std::uint32_t seed = 7) { CharacterRun::init(seed, levelKinds()); }

    // The top order's type, or nothing.
    static std::optional<Enums::OrderType> topOf(engine::Entity& e) {
        const engine::Order* top = e.getCurrentOrder();
        return top ? std::optional(top->type) : std::nullopt;
    }
};

}  // namespace allytest
