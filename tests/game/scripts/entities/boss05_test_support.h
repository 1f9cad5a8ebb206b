#pragma once
// The characters' World with Duzivaz's level kinds added: the boss "boss-05" and its rocket
// "pewpew-04", both with their real looks on stand-in pictures. It builds the boss, hits it as a
// shot would, lists the rockets in flight and steps real time.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/entities/characters_test_support.h"
#include "scripts/entities/boss05_entity.h"
#include "scripts/entities/pewpew04_entity.h"
#include "scripts/sprites/boss05_sprite.h"
#include "scripts/sprites/pewpew01_sprite.h"
#include "scripts/sprites/pewpew04_sprite.h"

namespace bosstest {

using chartest::Shot;
using engine::Entity;
using engine::EntityHandle;
using entities::Boss05Entity;
using entities::Pewpew04Entity;
namespace World = engine::World;

// Where the boss stands unless a test says otherwise: the upper middle of the test map, with room
// below for the hero.
inline constexpr double BOSS_X = 1500, BOSS_Y = 700;

inline engine::EntityTypeLookup bossLevelKinds() {
    engine::EntityTypeLookup kinds;
    kinds[std::string(Enums::EntityName::BOSS_05)] = {
        [](engine::EntityParams p) { return std::make_unique<Boss05Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::Boss05Sprite>(std::move(p)); }};
    kinds[std::string(Enums::EntityName::PEW_PEW_04)] = {
        [](engine::EntityParams p) { return std::make_unique<Pewpew04Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::Pewpew04Sprite>(std::move(p)); }};
    return kinds;
}

class BossRun : public chartest::CharacterRun {
public:
    BossRun() {
        std::vector<std::string> pictures{sprites::Pewpew04Sprite::ROCKET_IMAGE, sprites::PewPew01Sprite::IMAGE};
        for (const std::string& sheet : sprites::Boss05Sprite::sheetFiles()) pictures.push_back(sheet);
        for (const std::string& picture : pictures)
            platform::testing::writeSolidPng(folders.folders.resources() / picture, 8, 8, {120, 90, 200, 255});
    }

    void init(std::uint32_t seed = 7) { CharacterRun::init(seed, bossLevelKinds()); }

    Boss05Entity& boss(double x = BOSS_X, double y = BOSS_Y, utils::Value values = utils::Value::object()) {
        return make<Boss05Entity>(std::string(Enums::EntityName::BOSS_05), x, y, std::move(values));
    }

    // What a shot does to the boss when it touches the body of that name (none: the sled).
    bool hit(Boss05Entity& boss, double damage, const std::optional<std::string>& body) {
        if (!shooter) shooter = make<Shot>("shot", 100, 100).handle();
        return boss.damageable()->applyDamage(damage, World::resolve(shooter), body);
    }
    bool hit(Boss05Entity& boss, double damage, std::size_t launcher) { return hit(boss, damage, entities::LAUNCHERS[launcher].name); }

    // Opens the launcher's hatch and shoots it to pieces.
    void destroyLauncher(Boss05Entity& boss, std::size_t launcher) {
        boss.launchers[launcher].open = true;
        hit(boss, entities::LAUNCHER_HPS, launcher);
    }
    void destroyLaunchers(Boss05Entity& boss) {
        for (std::size_t i = 0; i < entities::LAUNCHER_COUNT; ++i) destroyLauncher(boss, i);
    }

    // The rockets on the map, oldest first.
    static std::vector<Pewpew04Entity*> rockets() {
        std::vector<Pewpew04Entity*> found;
        for (const EntityHandle& h : World::getEntitiesByCategory({std::string(Enums::EntityCategory::PROJECTILE)}))
            if (auto* rocket = dynamic_cast<Pewpew04Entity*>(World::resolve(h))) found.push_back(rocket);
        std::sort(found.begin(), found.end(), [](const Entity* a, const Entity* b) { return a->worldIndex < b->worldIndex; });
        return found;
    }

    // Platform frames for at least `ms` of real time.
    void realTime(double ms) { step(static_cast<int>(std::ceil(ms * 30 / 1000))); }

    platform::Timers& timers() { return harness.runtime().timers(); }

private:
    EntityHandle shooter;
};

}  // namespace bosstest
