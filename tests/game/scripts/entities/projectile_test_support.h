#pragma once
// A World for the props on the hero's test map (open ground, a wall column from x 1280 to 1344
// between y 128 and 768, the map's border walls): the level's standard kinds with their real
// sprites (on stand-in pictures), the rocket, and test entities to fire at:
// - "hero": the hero of the hero tests (a turret with the "aim" cone and the real hero's "force"
//   cone, facing `facing` degrees) that can also be hurt and senses everything within 600 px;
// - "foe": an enemy that walks, with a hit box of radius 20 named "body" and 100 hit points,
//   that notes the oink's calls; `refuses` makes it refuse every damage, `still` leaves out its
//   walking, `solidHitbox` makes its hit box solid (as lock-on wants it); other `categories`
//   make it something else;
// - "vegan-pushable-object": a stand-in for the heavy car that Vegans push.
// The characters of the level (the hero "player-01", the mobs, the pressure switch) are the real
// ones, drawn as discs. Statistics start a fresh session.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "game/scripts/engine/hero_test_support.h"
#include "game/scripts/map/map_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/pushable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/pewpew04_entity.h"
#include "scripts/levels/entity_types.h"
#include "scripts/services/stats.h"
#include "scripts/sprites/pewpew04_sprite.h"
#include "support/body_elements.h"

namespace projectiletest {

using engine::Entity;
using engine::EntityHandle;
using engine::EntityParams;
namespace World = engine::World;
namespace G = Enums::CollisionGroups;
namespace N = Enums::EntityName;

// Every picture the props' sprites and the aiming mode name.
inline const std::vector<std::string> PICTURES{
    "images/ammo/pew_pew01.png", "images/ammo/pew_pew02.png", "images/ammo/pew_pew03.png", "images/ammo/cleaver.png",
    "images/ammo/sauce.png", "images/ammo/nega_pew_pew01.png", "images/ammo/pew_pew05.png", "images/ammo/pew_pew06.png",
    "images/ammo/launchable01.png", "images/ammo/launchable02.png", "images/ammo/mine01.png",
    "images/sprites/mobs/boss05/rocket.png", "images/sprites/mobs/boss05/explosion.png", "images/effects/explosion.png",
    "images/sprites/objects/door/wooden_door.png", "images/sprites/objects/door/metal_gate.png",
    "images/sprites/objects/door/wood_gate.png", "images/sprites/objects/door/sliding_glass.png",
    "images/sprites/objects/door/sliding_counter.png", "images/sprites/objects/door/indoor_door_nw.png",
    "images/sprites/objects/door/indoor_door_ne.png", "images/sprites/objects/door/indoor_door_se.png",
    "images/sprites/objects/door/indoor_door_sw.png", "images/controls/target/crosshair.png",
    "images/controls/target/range_shadow.png"};

// The test map's tile pictures stand in for each: a sheet maps any file onto its declared size.
inline void placeStandInPictures(const std::filesystem::path& resources) {
    for (const std::string& picture : PICTURES) {
        const std::filesystem::path file = resources / picture;
        std::filesystem::create_directories(file.parent_path());
        if (!std::filesystem::exists(file)) std::filesystem::copy_file(maptest::DATA / "review_tiles.png", file);
    }
}

class Firer : public herotest::Hero {
public:
    static constexpr double SENSES = 600;
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "collisionFilters", {{"cone", utils::Value::array({"all"})}, {"sensingRadius", utils::Value::array({"all"})}});
        return params;
    }
    explicit Firer(EntityParams params) : Hero(defaults(std::move(params))) {
        bodies.physicsBodies.push_back(support::circleBody(SENSES, G::SENSING_RADIUS, true));
        // The real hero's force cone: from 70 px ahead (60 wide) to 200 px ahead (200 wide).
        for (map::BodyElement& cone : bodies.rotatables["turret"].physicsBodies)
            if (cone.name == std::optional<std::string>("force")) cone.shape = platform::PolygonShape{{{-100, -200}, {100, -200}, {30, -70}, {-30, -70}}};
        engine::Hittable::addTo(*this);
        engine::Damageable::addTo(*this);
    }
};

class Foe : public Entity {
public:
    static constexpr double RADIUS = 20;
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "categories", utils::Value::array({"enemy"}));
        engine::fillMissing(params.values, "cullable", false);
        engine::fillMissing(params.values, "linearDamping", 0);
        return params;
    }
    explicit Foe(EntityParams params) : Entity(defaults(std::move(params))) {
        refuses = this->params.value("refuses", false);
        const bool sensor = !this->params.value("solidHitbox", false);
        bodies.physicsBodies = {support::bodyElement(platform::CircleShape{RADIUS, 0, 0}, G::HITBOX, sensor, 1, "body"),
                                support::circleBody(RADIUS, G::WALKING_FOOTPRINT, false, 1)};
        // A still foe cannot be slowed: it does not walk by itself.
        if (!this->params.value("still", false)) engine::SelfPropelled::addTo(*this);
        engine::Hittable::addTo(*this);
        engine::Damageable::addTo(*this);
    }
    std::optional<engine::DamageVerdict> beforeDamage(double, Entity*, const std::optional<std::string>&) override {
        if (!refuses) return std::nullopt;
        ++refusals;
        return engine::DamageVerdict{.apply = false};
    }
    void beforeOinked(double vX, double vY) override { oinks.push_back({"before", vX, vY}); }
    void afterOinked(double vX, double vY) override {
        oinks.push_back({"after", vX, vY});
        paralysedAfterOink = movement() && movement()->movement.paralyzed;
    }
    double hps() const { return damageable()->hps; }

    struct Oinked {
        std::string hook;
        double vX, vY;
    };
    bool refuses = false;
    int refusals = 0;
    std::vector<Oinked> oinks;
    bool paralysedAfterOink = false;
};

// A heavy object that Vegans push north, from its south side, 2 px a push; it counts the pushes.
class PushedObject : public Entity, public engine::Pushable {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "name", std::string(Enums::EntityName::VEGAN_PUSHABLE_OBJECT));
        engine::fillMissing(params.values, "categories", utils::Value::array({"object"}));
        engine::fillMissing(params.values, "bodyType", "static");
        return params;
    }
    explicit PushedObject(EntityParams params) : Entity(defaults(std::move(params))) {
        bodies.physicsBodies = {support::bodyElement(platform::BoxShape{40, 40, 0, 0, 0}, G::HITBOX, false, 1)};
    }
    std::optional<std::string> pushDirection() const override { return std::string(Enums::Direction::SOUTH); }
    double pushBucksPerVegan() const override { return 2; }
    engine::PushBounds getBounds() const override { return {y - 40, x + 40, y + 40, x - 40}; }
    bool inFinalPosition() const override { return false; }
    void push(double, double) override { ++pushes; }
    int pushes = 0;
};

inline engine::EntityTypeLookup propsLookup() {
    engine::EntityTypeLookup lookup = herotest::heroLookup();
    for (auto& [name, type] : levels::defaultEntityTypes()) lookup[name] = std::move(type);
    // The characters' looks are not what these tests look at: they draw as discs.
    for (std::string_view character : {N::PLAYER_01, N::MOB_01, N::MOB_02, N::MOB_03, N::MOB_04, N::PRESSURE_SWITCH})
        lookup[std::string(character)].sprite = lookup["walker"].sprite;
    lookup[std::string(N::VEGAN_PUSHABLE_OBJECT)] = {[](EntityParams p) { return std::make_unique<PushedObject>(std::move(p)); },
                                                      lookup["walker"].sprite};
    lookup[std::string(Enums::EntityName::PEW_PEW_04)] = {
        [](EntityParams p) { return std::make_unique<entities::Pewpew04Entity>(std::move(p)); },
        [](engine::SpriteParams p) { return std::make_unique<sprites::Pewpew04Sprite>(std::move(p)); }};
    lookup["hero"] = {[](EntityParams p) { return std::make_unique<Firer>(std::move(p)); }, lookup["hero"].sprite};
    lookup["foe"] = {worldtest::named<Foe>("foe"), lookup["walker"].sprite};
    return lookup;
}

class PropsRun : public herotest::HeroRun {
public:
    explicit PropsRun(utils::Value objects = utils::Value::array()) : HeroRun(std::move(objects)) {
        placeStandInPictures(folders.folders.resources());
        services::StatsService::shared().startSession();
    }

    void init(std::uint32_t seed = 7) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = propsLookup();
        engine::World::init(std::move(p));
    }

    EntityHandle firer(double x, double y, double facing = 0) { return add("hero", x, y, {{"facing", facing}}); }
    EntityHandle foe(double x, double y, utils::Value values = utils::Value::object()) { return add("foe", x, y, std::move(values)); }
    Foe& foeAt(const EntityHandle& handle) { return *entity<Foe>(handle); }

    // A shot of the kind at (x, y) flying along `angle`, as the launcher and the mobs build them.
    EntityHandle shoot(const std::string& kind, double x, double y, double angle, utils::Value values = utils::Value::object()) {
        values["angle"] = angle;
        const EntityHandle shot = add(kind, x, y, std::move(values));
        const double radians = angle * std::numbers::pi / 180;
        entity(shot)->movement()->startMoving(std::cos(radians), std::sin(radians));
        return shot;
    }

    // Frames until `count` more World ticks have run.
    void ticks(int count) {
        const int until = World::getCurrentTick() + count;
        for (int guard = 0; World::getCurrentTick() < until && guard < 10000; ++guard) step();
    }
    // Whether the World still holds the entity and it has not been unregistered.
    bool exists(const EntityHandle& handle) {
        const Entity* e = entity(handle);
        return e && e->exists();
    }

    static std::int64_t stat(std::string_view type, const std::string& name) {
        const services::StatsRecord& session = services::StatsService::shared().session();
        auto byType = session.find(type);
        if (byType == session.end()) return 0;
        auto count = byType->second.find(name);
        return count == byType->second.end() ? 0 : count->second;
    }
};

}  // namespace projectiletest
