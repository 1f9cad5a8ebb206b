#pragma once
// A hero-like test entity on the World's test map: a hit box, a "grabber" rotatable that the
// Grabber layer gives its cones, and a "turret" rotatable with the "aim" cone lock-on watches,
// both turned to `facing` (degrees) at construction; grabbable boxes (a circle of `radius`, or a
// bar of `halfWidth` by `halfHeight`, optionally inside a sensing ring of `ring`); and a sprite
// with nothing to show ("ghost", for enemies whose sprite has no size).
#include <memory>
#include <string>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/engine/grabber.h"
#include "support/body_elements.h"

namespace herotest {

using engine::Entity;
using engine::EntityParams;
using engine::Sprite;
using engine::SpriteParams;

// Solid elements weigh as much as a real hero's or box's; sensors next to nothing.
// Solid bodies weigh 1 per unit of area.
inline map::BodyElement element(platform::FixtureShape shape, std::string_view group, bool sensor = false,
                                std::optional<std::string> name = std::nullopt) {
    return support::bodyElement(std::move(shape), group, sensor, sensor ? 0 : 1, std::move(name));
}

class Hero : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "name", "hero");
        engine::fillMissing(params.values, "categories", utils::Value::array({"hero"}));
        engine::fillMissing(params.values, "collisionFilters", {{"cone", utils::Value::array({"all"})}});
        engine::fillMissing(params.values, "tickMod", 1);
        return params;
    }
    explicit Hero(EntityParams params) : Entity(defaults(std::move(params))) {
        namespace G = Enums::CollisionGroups;
        bodies.physicsBodies = {element(platform::CircleShape{10, 0, 0}, G::HITBOX, false, "body")};
        const double facing = this->params.value("facing", 0.0);
        engine::EntityRotatable grabber;
        grabber.angle = facing;
        // The aim cone reaches 570 ahead, 40 wide at the hero and 200 wide at its far end.
        engine::EntityRotatable turret;
        turret.angle = facing;
        turret.physicsBodies = {
            element(platform::PolygonShape{{{-20, 0}, {20, 0}, {100, -570}, {-100, -570}}}, G::CONE, true, "aim"),
            element(platform::PolygonShape{{{-10, 0}, {10, 0}, {30, -150}, {-30, -150}}}, G::CONE, true, "force")};
        bodies.rotatables = {{"grabber", grabber}, {"turret", turret}};
        engine::Grabber::addTo(*this);
    }
};

// Turns its rotatables to their entity angles.
class HeroSprite : public Sprite {
public:
    static SpriteParams defaults(SpriteParams params) {
        params.name = "hero";
        params.frameMod = 1;
        for (const char* name : {"grabber", "turret"}) {
            engine::SpriteRotatable part;
            part.autoRotate = true;
            params.rotatables[name] = std::move(part);
        }
        return params;
    }
    explicit HeroSprite(SpriteParams params) : Sprite(defaults(std::move(params))) {}
};

class Box : public Entity {
public:
    explicit Box(EntityParams params) : Entity(std::move(params)) {
        namespace G = Enums::CollisionGroups;
        isGrabbable = true;
        categories = {"object"};
        if (const double ring = this->params.value("ring", 0.0); ring > 0)
            bodies.physicsBodies.push_back(element(platform::CircleShape{ring, 0, 0}, G::SENSING_RADIUS, true));
        if (this->params.contains("halfWidth")) {
            bodies.physicsBodies.push_back(
                element(platform::BoxShape{this->params["halfWidth"].get<double>(), this->params["halfHeight"].get<double>(), 0, 0, 0}, G::HITBOX));
        } else {
            bodies.physicsBodies.push_back(element(platform::CircleShape{this->params.value("radius", 12.0), 0, 0}, G::HITBOX));
        }
    }
};

class Ghost : public Sprite {
public:
    explicit Ghost(SpriteParams params) : Sprite([](SpriteParams p) {
        p.name = p.entity->name;
        return p;
    }(std::move(params))) {}
};

inline engine::EntityTypeLookup heroLookup() {
    engine::EntityTypeLookup lookup = worldtest::testLookup();
    lookup["hero"] = {[](EntityParams p) { return std::make_unique<Hero>(std::move(p)); },
                      [](SpriteParams p) { return std::make_unique<HeroSprite>(std::move(p)); }};
    lookup["box"] = {worldtest::named<Box>("box"), lookup["walker"].sprite};
    lookup["ghost"] = {worldtest::named<worldtest::Walker>("ghost"), [](SpriteParams p) { return std::make_unique<Ghost>(std::move(p)); }};
    return lookup;
}

// The World's test run with the hero's kinds, on the test map with a wall across it: a column of
// wall tiles from x 1280 to 1344, y 128 to 768.
class HeroRun : public worldtest::WorldRun {
public:
    explicit HeroRun(utils::Value objects = utils::Value::array()) : WorldRun(std::move(objects)) {
        const std::filesystem::path file = folders.folders.resources() / "maps/world.json";
        platform::Json document = *platform::decodeJson(gametest::contentOf(file));
        for (auto& layer : document["layers"]) {
            if (layer["name"] != "Default") continue;
            const int width = layer["width"].get<int>();
            for (int row = 2; row < 12; ++row) layer["data"][row * width + WALL_COLUMN] = WALL_TILE;
        }
        folders.write("maps/world.json", document);
        tileMap.reset();
        tileMap = std::make_unique<map::Map>(params);
    }
    static constexpr int WALL_COLUMN = 20;
    static constexpr int WALL_TILE = 3;

    void init(std::uint32_t seed = 7) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = heroLookup();
        engine::World::init(std::move(p));
    }

    Hero& hero(const engine::EntityHandle& handle) { return *entity<Hero>(handle); }
    engine::Grabber& grabber(const engine::EntityHandle& handle) { return *entity(handle)->grabber(); }
    platform::PhysicsBody body(const engine::EntityHandle& handle) {
        return params.physics->bodyOf(*engine::World::getSprite(handle.worldIndex)->getComposite()->getPhysicsBody());
    }
    platform::Point position(const engine::EntityHandle& handle) { return body(handle).position(); }
    void place(const engine::EntityHandle& handle, double x, double y) {
        auto composite = engine::World::getSprite(handle.worldIndex)->getComposite();
        composite->setX(x);
        composite->setY(y);
    }
};

}  // namespace herotest
