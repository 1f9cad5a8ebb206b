#pragma once
// A World on the review test map with the level's real prop and trigger kinds and a few test
// figures: "figure" (a hit box named "body" of radius 10 at its centre; `category` picks its one
// category, hero unless told; `second` adds a second hit box, as the hero has two; `life` gives it
// hit points, `walks` makes it self-propelled and `solid` makes its hit box push what it meets) and "dart" (a projectile; the test sets its
// shooter); "target" is the damage tests' looting target. Entities are moved by placing their sprites, as physics would carry
// them; the bus events a test names are noted in firing order.
#include <filesystem>
#include <string>
#include <vector>

#include "game/scripts/engine/damage_test_support.h"
#include "game/scripts/engine/world_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/levels/entity_types.h"
#include "scripts/utils/event_bus.h"
#include "support/body_elements.h"

namespace proptest {

using engine::Entity;
using engine::EntityHandle;
using engine::EntityParams;
using utils::Value;
namespace World = engine::World;
namespace G = Enums::CollisionGroups;

class Figure : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "name", "figure");
        engine::fillMissing(params.values, "categories", Value::array({params.values.value("category", std::string("hero"))}));
        engine::fillMissing(params.values, "cullable", false);
        engine::fillMissing(params.values, "linearDamping", 0);
        engine::fillMissing(params.values, "tickMod", 1);
        if (!params.values.value("life", false)) params.values["hps"] = -1;
        return params;
    }
    explicit Figure(EntityParams p) : Entity(defaults(std::move(p))) {
        const bool solid = params.value("solid", false);
        map::BodyElement body = support::circleBody(10, G::HITBOX, !solid, solid ? 1 : 0);
        body.name = "body";
        bodies.physicsBodies = {support::circleBody(10, G::WALKING_FOOTPRINT, false, 1), body};
        if (params.value("second", false)) {
            map::BodyElement head = support::bodyElement(platform::CircleShape{6, 0, -20}, G::HITBOX, true);
            head.name = "head";
            bodies.physicsBodies.push_back(head);
        }
        if (params.value("walks", false)) engine::SelfPropelled::addTo(*this);
        engine::Hittable::addTo(*this);
        engine::Damageable::addTo(*this);
    }
};

class Dart : public Entity {
public:
    explicit Dart(EntityParams p) : Entity(std::move(p)) {
        categories = {std::string(Enums::EntityCategory::PROJECTILE)};
        bodies.physicsBodies = {support::circleBody(4, G::HITBOX, true)};
    }
};

struct Heard {
    std::string name;
    EntityHandle entity, source;
};

inline engine::EntityTypeLookup propLookup() {
    engine::EntityTypeLookup lookup = worldtest::testLookup();
    for (auto& [name, type] : levels::defaultEntityTypes()) lookup[name] = type;
    auto dot = [](engine::SpriteParams p) { return std::make_unique<worldtest::Dot>(std::move(p)); };
    lookup["figure"] = {worldtest::named<Figure>("figure"), dot};
    lookup["dart"] = {worldtest::named<Dart>("dart"), dot};
    // Drops its loot as real gems.
    lookup["target"] = {worldtest::named<damagetest::Target>("target"), dot};
    // The review map's one destructable tile names the kind "crate".
    lookup["crate"] = lookup.at(std::string(Enums::EntityName::DESTRUCTABLE_TILE));
    return lookup;
}

class PropWorld {
public:
    explicit PropWorld(Value objects = Value::array(), Value mapProperties = Value::object()) : run(std::move(objects), std::move(mapProperties)) {
        const std::filesystem::path built = HOGS_TEST_RESOURCE_ROOT;
        for (const char* file : {"images/sprites/objects/gem/shadow.png", "images/sprites/objects/gem/colored_bits.png",
                                 "images/sprites/objects/gem/uncolored_bits.png",
                                 "images/sprites/objects/hurtful_object_01/hurtful_object_01.png"}) {
            std::filesystem::create_directories((run.folders.folders.resources() / file).parent_path());
            std::filesystem::copy_file(built / file, run.folders.folders.resources() / file);
        }
    }

    void init(std::uint32_t seed = 7) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = run.tileMap.get();
        p.entityTypes = propLookup();
        World::init(std::move(p));
    }

    template <typename T = Entity>
    T& add(const std::string& kind, double x, double y, Value values = Value::object(), engine::SpriteParams sprite = {}) {
        values["x"] = x;
        values["y"] = y;
        EntityParams p;
        p.values = std::move(values);
        const EntityHandle handle = World::registerEntity(World::constructEntity(kind, std::move(p)), std::move(sprite));
        return dynamic_cast<T&>(*World::resolve(handle));
    }
    // An area of `kind` covering w x h from (x, y), with these map properties and params.
    template <typename T>
    T& area(const std::string& kind, double x, double y, double w, double h, Value properties = Value::object(),
            Value values = Value::object()) {
        properties["width"] = w;
        properties["height"] = h;
        values["mapProperties"] = std::move(properties);
        return add<T>(kind, x, y, std::move(values));
    }

    // Puts the entity's sprite, and with it its bodies, at (x, y).
    static void place(const Entity& entity, double x, double y) {
        auto composite = World::getSprite(entity.worldIndex)->getComposite();
        composite->setX(x);
        composite->setY(y);
    }

    void listen(const std::string& name) {
        subscriptions.push_back(utils::EventBus::shared().registerListener(name, [this, name](const utils::EventArgs& e) {
            heard.push_back({name, e.get<EntityHandle>(0), e.has(1) ? e.get<EntityHandle>(1) : EntityHandle{}});
        }));
    }
    std::vector<std::string> heardNames() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.name);
        return names;
    }

    // Steps frames until `count` more World ticks have run.
    void ticks(int count) {
        const int until = World::getCurrentTick() + count;
        for (int guard = 0; World::getCurrentTick() < until && guard < 100000; ++guard) run.step();
    }

    worldtest::WorldRun run;
    std::vector<Heard> heard;
    std::vector<platform::Subscription> subscriptions;
};

}  // namespace proptest
