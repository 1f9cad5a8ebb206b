#pragma once
// A World on a small test map: the review map's tiles with the object layer and map properties a
// test writes, hosted by a headless game on a manual clock, with test entity kinds ("walker" with
// a sprite, "beacon" without one) that record their ticks and frames.
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/map/map_test_support.h"
#include "scripts/components/circle.h"
#include "scripts/engine/collisionfilters.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/utils/random.h"
#include "support/game_harness.h"

namespace worldtest {

using engine::Entity;
using engine::EntityParams;
using engine::Sprite;
using engine::SpriteParams;

// Ticks every tick in `tickMod` and notes them; a hit box of radius 10 and a sensing ring of 40.
class Walker : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "categories", utils::Value::array({"enemy"}));
        engine::fillMissing(params.values, "collisionFilters", {{"sensingRadius", utils::Value::array({"hero"})}});
        engine::fillMissing(params.values, "linearDamping", 0);
        return params;
    }
    explicit Walker(EntityParams params) : Entity(defaults(std::move(params))) {
        map::BodyElement hitBox;
        hitBox.shape = platform::CircleShape{10, 0, 0};
        hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
        hitBox.name = "body";
        map::BodyElement sensing;
        sensing.shape = platform::CircleShape{40, 0, 0};
        sensing.isSensor = true;
        sensing.collisionGroup = std::string(Enums::CollisionGroups::SENSING_RADIUS);
        bodies.physicsBodies = {hitBox, sensing};
    }
    void tick4realz(int tickNbr) override {
        ticks.push_back(tickNbr);
        if (onTick) onTick(*this, tickNbr);
    }
    std::optional<bool> isAlive() const override { return alive; }
    void switchUp() override { switches.push_back("up"); }
    void switchTriggered() override { switches.push_back("triggered"); }

    std::vector<int> ticks;
    std::vector<std::string> switches;
    std::function<void(Walker&, int)> onTick;
    bool alive = true;
};

class Beacon : public Entity {
public:
    explicit Beacon(EntityParams params) : Entity(std::move(params)) {}
    void tick4realz(int tickNbr) override { ticks.push_back(tickNbr); }
    std::vector<int> ticks;
};

// A flying projectile: one footprint element that meets the flying terrain.
class Dart : public Entity {
public:
    explicit Dart(EntityParams params) : Entity(std::move(params)) {
        map::BodyElement footprint;
        footprint.shape = platform::CircleShape{6, 0, 0};
        footprint.collisionGroup = std::string(Enums::CollisionGroups::FLYING_FOOTPRINT);
        bodies.physicsBodies = {footprint};
    }
};

// A circle of radius 10; notes its full updates.
class Dot : public Sprite {
public:
    static SpriteParams defaults(SpriteParams params) {
        if (!params.name && params.entity) params.name = params.entity->name;
        components::CircleParams circle;
        circle.radius = 10;
        circle.color = components::ColorList{240, 180, 60};
        params.children.push_back({components::Circle::create(circle), std::nullopt, std::nullopt});
        return params;
    }
    explicit Dot(SpriteParams params) : Sprite(defaults(std::move(params))) {}
    void frame4realz(int frameNbr) override {
        fullUpdates.push_back(frameNbr);
        if (onFrame) onFrame(frameNbr);
    }
    std::vector<int> fullUpdates;
    std::function<void(int)> onFrame;
};

// Each kind's class names its entities, as an entity class does.
template <typename Kind>
engine::EntityFactory named(const std::string& name) {
    return [name](EntityParams p) {
        engine::fillMissing(p.values, "name", name);
        return std::make_unique<Kind>(std::move(p));
    };
}

inline engine::EntityTypeLookup testLookup() {
    engine::EntityTypeLookup lookup;
    auto dot = [](SpriteParams p) { return std::make_unique<Dot>(std::move(p)); };
    for (const char* name : {"walker", "pushable-object", "pickupable-object", "callback-area", "swarm-area", "swarm-trigger"})
        lookup[name] = {named<Walker>(name), dot};
    lookup["beacon"] = {named<Beacon>("beacon"), nullptr};
    lookup["dart"] = {named<Dart>("dart"), dot};
    lookup["crate"] = {named<Beacon>("crate"), nullptr};  // the map's one destructable tile
    return lookup;
}

inline engine::CollisionFilters levelFilters() {
    engine::CollisionFilters filters;
    namespace G = Enums::CollisionGroups;
    for (auto [a, b] : {std::pair{G::UNWALKABLE, G::WALKING_FOOTPRINT}, {G::UNFLYABLE, G::FLYING_FOOTPRINT}, {G::SENSING_RADIUS, G::HITBOX},
                        {G::ATTACK_RANGE, G::HITBOX}, {G::HITBOX, G::HITBOX}, {G::CONE, G::HITBOX}})
        filters.addCollision({std::string(a), std::string(b)});
    return filters;
}

// An object of the test map's object layer, in the review map's pixels (half the map's units).
inline utils::Value object(const std::string& name, const std::string& type, double x, double y,
                           utils::Value properties = utils::Value::object()) {
    return {{"name", name}, {"type", type}, {"x", x}, {"y", y}, {"width", 16}, {"height", 16}, {"properties", std::move(properties)}};
}

class WorldRun {
public:
    // The review map with `objects` in its object layer and `mapProperties` as its own.
    explicit WorldRun(utils::Value objects = utils::Value::array(), utils::Value mapProperties = utils::Value::object()) {
        platform::Json document = maptest::readData("review_old.json");
        for (auto& layer : document["layers"])
            if (layer["type"] == "objectgroup") layer["objects"] = std::move(objects);
        for (auto& [key, value] : mapProperties.items()) document["properties"][key] = value;
        folders.write("maps/world.json", document);
        params = folders.params("world.json");
        params.collisionFilters = filters.lookup();
        tileMap = std::make_unique<map::Map>(params);
    }
    ~WorldRun() { engine::World::destroy(); }

    // The test kinds, with `kinds` added (or put in their place).
    void init(std::uint32_t seed = 7, const engine::EntityTypeLookup& kinds = {}) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = testLookup();
        for (const auto& [name, kind] : kinds) p.entityTypes[name] = kind;
        engine::World::init(std::move(p));
    }

    template <typename T = Entity>
    T* entity(const engine::EntityHandle& handle) {
        return dynamic_cast<T*>(engine::World::resolve(handle));
    }
    template <typename T = Entity>
    T* named(const std::string& mapName) {
        return entity<T>(engine::World::getEntityByMapName(mapName));
    }
    engine::EntityHandle add(const std::string& kind, double x, double y, utils::Value values = utils::Value::object()) {
        values["x"] = x;
        values["y"] = y;
        EntityParams p;
        p.values = std::move(values);
        return engine::World::registerEntity(engine::World::constructEntity(kind, std::move(p)));
    }
    // Platform frames of 1000/30 ms: the World's frame on each, its tick on every third.
    void step(int frames = 1) { harness.step(frames); }

    maptest::MapFolders folders;
    harness::GameHarness harness{harness::HarnessOptions{.resourceRoot = folders.folders.resources().string()}};
    engine::CollisionFilters filters = levelFilters();
    map::MapParams params;
    std::unique_ptr<map::Map> tileMap;
};

}  // namespace worldtest
