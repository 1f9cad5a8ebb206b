#pragma once
// A World on a tiny map drawn as text ('#' a wall tile, anything else open ground; one character
// per 64 px tile, so one collision tile is 32 px), hosted by a headless game on a manual clock,
// with self-propelled test kinds: "mover" (walking footprint, hit box, sensing ring and attack
// range; records what it was asked to attack and fire), "pushable" (a box pushed into place) and
// "door" (a static block in the walk group).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/engine/pushable.h"
#include "scripts/engine/self_propelled.h"
#include "support/body_elements.h"

namespace movetest {

using engine::Entity;
using engine::EntityParams;
using engine::SelfPropelled;
using engine::Sprite;

using support::circleBody;

// Params: `footprint` (radius, default 20), `attackRange` (radius, default 40), `sensing`
// (radius, default 200), and the usual entity and movement fields.
class Mover : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "categories", utils::Value::array({"enemy"}));
        engine::fillMissing(params.values, "collisionFilters",
                            {{"sensingRadius", utils::Value::array({"hero"})}, {"attackRange", utils::Value::array({"hero"})}});
        return params;
    }
    explicit Mover(EntityParams p) : Entity(defaults(std::move(p))) {
        namespace G = Enums::CollisionGroups;
        map::BodyElement hitBox = circleBody(10, G::HITBOX, true);
        hitBox.name = "body";
        bodies.physicsBodies = {circleBody(params.value("footprint", 20.0), G::WALKING_FOOTPRINT), hitBox,
                                circleBody(params.value("sensing", 200.0), G::SENSING_RADIUS, true),
                                circleBody(params.value("attackRange", 40.0), G::ATTACK_RANGE, true)};
        SelfPropelled::addTo(*this);
    }
    SelfPropelled& move() const { return *movement(); }
    std::optional<bool> isAlive() const override { return alive; }
    void doAttack(Entity& target) override {
        attacked.push_back(target.worldIndex);
        if (onAttack) onAttack();
    }
    void fire(double angle) override { fired.push_back(angle); }

    bool alive = true;
    std::vector<int> attacked;
    std::function<void()> onAttack;  // what the hit does beside being counted
    std::vector<double> fired;
};

// A box 64 px square pushed from one side (west unless told); in its final position once it has
// gone `goal` px.
class Crate : public Entity, public engine::Pushable {
public:
    explicit Crate(EntityParams p) : Entity(std::move(p)) {
        bodies.physicsBodies = {circleBody(10, Enums::CollisionGroups::HITBOX, true)};
        bodies.bodyType = "static";
    }
    std::optional<std::string> pushDirection() const override { return direction; }
    double pushBucksPerVegan() const override { return 4; }
    engine::PushBounds getBounds() const override { return {y - 32, x + 32, y + 32, x - 32}; }
    bool inFinalPosition() const override { return moved >= goal; }
    void push(double dx, double dy) override {
        pushes.push_back({dx, dy});
        moved += std::abs(dx) + std::abs(dy);
        x += dx;
        y += dy;
        if (engine::Sprite* sprite = engine::World::getSprite(worldIndex)) {
            auto composite = sprite->getComposite();
            composite->setX(x);
            composite->setY(y);
        }
    }

    std::optional<std::string> direction = "west";
    double moved = 0, goal = 1e9;
    std::vector<std::pair<double, double>> pushes;
};

// A static block that walking footprints meet; `halfWidth`, `halfHeight` in px.
class Door : public Entity {
public:
    explicit Door(EntityParams p) : Entity(std::move(p)) {
        map::BodyElement block;
        block.shape = platform::BoxShape{params.value("halfWidth", 32.0), params.value("halfHeight", 32.0), 0, 0, 0};
        block.collisionGroup = std::string(map::UNWALKABLE);
        bodies.physicsBodies = {block};
        bodies.bodyType = "static";
    }
};

inline engine::EntityTypeLookup movementLookup() {
    engine::EntityTypeLookup lookup = worldtest::testLookup();
    auto dot = [](engine::SpriteParams p) { return std::make_unique<worldtest::Dot>(std::move(p)); };
    lookup["mover"] = {worldtest::named<Mover>("mover"), dot};
    lookup["door"] = {worldtest::named<Door>("door"), dot};
    lookup["pushable"] = {worldtest::named<Crate>("pushable"), dot};
    return lookup;
}

// The tile map: rows of text, a wall tile for '#'.
inline platform::Json textMap(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows.front().size());
    platform::Json ground = platform::Json::array(), walls = platform::Json::array();
    for (const std::string& row : rows)
        for (char c : row) {
            ground.push_back(1);
            walls.push_back(c == '#' ? 2 : 0);
        }
    auto layer = [&](const char* name, platform::Json data) {
        return platform::Json{{"name", name}, {"type", "tilelayer"}, {"width", width}, {"height", height}, {"data", std::move(data)}};
    };
    platform::Json tileset = platform::Json::parse(R"({"firstgid":1,"name":"terrain","image":"review_tiles.png","imagewidth":134,
      "imageheight":66,"tilewidth":32,"tileheight":32,"spacing":2,
      "terrains":[{"name":"wall","tile":-1,"properties":{"canWalk":"false","canFly":"false"}}],
      "tiles":{"1":{"terrain":[0,0,0,0]}}})");
    return {{"width", width},
            {"height", height},
            {"tilewidth", 32},
            {"tileheight", 32},
            {"tilesets", {tileset}},
            {"layers", {layer("ground", ground), layer("default", walls)}},
            {"properties", platform::Json::object()}};
}

class MovementRun {
public:
    // The map of `rows` and the movement test kinds, with `kinds` added (or put in their place).
    explicit MovementRun(const std::vector<std::string>& rows, const engine::EntityTypeLookup& kinds = {}) {
        folders.write("maps/moves.json", textMap(rows));
        params = folders.params("moves.json");
        params.collisionFilters = filters.lookup();
        tileMap = std::make_unique<map::Map>(params);
        utils::sharedRandom().seed(7);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = movementLookup();
        for (const auto& [name, kind] : kinds) p.entityTypes[name] = kind;
        engine::World::init(std::move(p));
    }
    ~MovementRun() { engine::World::destroy(); }

    template <typename T = Mover>
    T& add(const std::string& kind, double x, double y, utils::Value values = utils::Value::object(),
           engine::SpriteParams sprite = {}) {
        values["x"] = x;
        values["y"] = y;
        EntityParams p;
        p.values = std::move(values);
        const engine::EntityHandle handle =
            engine::World::registerEntity(engine::World::constructEntity(kind, std::move(p)), std::move(sprite));
        return dynamic_cast<T&>(*engine::World::resolve(handle));
    }
    // Platform frames of 1000/30 ms: the World's frame on each, its tick on every third.
    void step(int frames = 1) { harness.step(frames); }
    // Steps until `done` holds or `limit` frames have passed; the frames it took.
    template <typename Done>
    int stepUntil(Done done, int limit = 900) {
        int frames = 0;
        while (!done() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    // A mover that is not in the World: its ticks and position are the test's to set.
    static std::unique_ptr<Mover> loose(utils::Value values = utils::Value::object()) {
        values["name"] = "mover";
        EntityParams p;
        p.values = std::move(values);
        return std::make_unique<Mover>(std::move(p));
    }

    maptest::MapFolders folders;
    harness::GameHarness harness{harness::HarnessOptions{.resourceRoot = folders.folders.resources().string()}};
    engine::CollisionFilters filters = worldtest::levelFilters();
    map::MapParams params;
    std::unique_ptr<map::Map> tileMap;
};

}  // namespace movetest
