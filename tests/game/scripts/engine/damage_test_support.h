#pragma once
// A World with entities that take damage and drop loot: "target" kinds made of Lootable,
// Hittable and Damageable (under the target's own name and the Vido Enthusiasts' names, for
// their built-in loot), a "prop" made with hit points below 0, and a stand-in "gem" that keeps
// what it was built with. The event bus's death and damage events are noted in firing order.
#include <string>
#include <vector>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/lootable.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/number.h"

namespace damagetest {

using engine::Entity;
using engine::EntityParams;

// A hit box named "body" and a sensing ring; the damage hooks note their calls, and
// `verdict` is what beforeDamage answers.
class Target : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "categories", utils::Value::array({"enemy"}));
        engine::fillMissing(params.values, "cullable", false);
        engine::fillMissing(params.values, "linearDamping", 0);
        return params;
    }
    explicit Target(EntityParams params) : Entity(defaults(std::move(params))) {
        map::BodyElement sensing;
        sensing.shape = platform::CircleShape{40, 0, 0};
        sensing.isSensor = true;
        sensing.collisionGroup = std::string(Enums::CollisionGroups::SENSING_RADIUS);
        map::BodyElement hitBox;
        hitBox.shape = platform::CircleShape{12, 0, 0};
        hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
        hitBox.name = "body";
        bodies.physicsBodies = {sensing, hitBox};
        engine::Lootable::addTo(*this);
        engine::Hittable::addTo(*this);
        engine::Damageable::addTo(*this);
    }
    std::optional<engine::DamageVerdict> beforeDamage(double damage, Entity*, const std::optional<std::string>& bodyName) override {
        hooks.push_back("before " + utils::Number::text(damage) + " " + bodyName.value_or("-"));
        return verdict;
    }
    void afterDamage(double damage, Entity*, const std::optional<std::string>&) override {
        hooks.push_back("after " + utils::Number::text(damage) + " at " + utils::Number::text(damageable()->hps));
    }
    void tick4realz(int tickNbr) override { ticks.push_back(tickNbr); }

    std::optional<engine::DamageVerdict> verdict;
    std::vector<std::string> hooks;
    std::vector<int> ticks;
};

// Made with hit points below 0 unless told otherwise, as the plain pushable object is.
class Prop : public Entity {
public:
    explicit Prop(EntityParams params) : Entity(std::move(params)) {
        map::BodyElement hitBox;
        hitBox.shape = platform::CircleShape{8, 0, 0};
        hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
        bodies.physicsBodies = {hitBox};
        engine::Hittable::addTo(*this);
        engine::Damageable::addTo(*this);
    }
};

// Stands in for the real gem: keeps the record it was built with.
class Gem : public Entity {
public:
    explicit Gem(EntityParams params) : Entity(std::move(params)) {}
    double value() const { return params.at("value").get<double>(); }
    double targetX() const { return params.at("targetX").get<double>(); }
};

// `gems` notes every gem made, in order; the World owns them.
inline engine::EntityTypeLookup damageLookup(std::vector<Gem*>& gems) {
    engine::EntityTypeLookup lookup = worldtest::testLookup();
    auto dot = [](engine::SpriteParams p) { return std::make_unique<worldtest::Dot>(std::move(p)); };
    for (const char* name : {"target", "mob-01", "mob-03", "mob-04"}) lookup[name] = {worldtest::named<Target>(name), dot};
    lookup["prop"] = {[](EntityParams p) {
                          engine::fillMissing(p.values, "name", "prop");
                          engine::fillMissing(p.values, "hps", -1);
                          return std::make_unique<Prop>(std::move(p));
                      },
                      dot};
    lookup["gem"] = {[&gems](EntityParams p) {
                         engine::fillMissing(p.values, "name", "gem");
                         auto gem = std::make_unique<Gem>(std::move(p));
                         gems.push_back(gem.get());
                         return gem;
                     },
                     nullptr};
    return lookup;
}

// What the bus carried: the exact name fired, the entity, the source (when given) and the damage.
struct Heard {
    std::string name;
    engine::EntityHandle entity;
    std::optional<engine::EntityHandle> source;
    std::optional<double> damage;
};

class DamageWorld {
public:
    explicit DamageWorld(std::uint32_t seed = 7) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = run.tileMap.get();
        p.entityTypes = damageLookup(gems);
        engine::World::init(std::move(p));
    }

    Target& target(const std::string& kind = "target", utils::Value values = utils::Value::object(), double x = 200, double y = 150) {
        return *run.entity<Target>(run.add(kind, x, y, std::move(values)));
    }

    // Notes every death and damage event of that entity under its exact names.
    void listen(const Entity& entity) {
        const std::string death = "death." + entity.name;
        const std::string damage = "damage." + entity.name + "." + std::to_string(entity.worldIndex);
        for (const std::string& name : {death, damage})
            subscriptions.push_back(utils::EventBus::shared().registerListener(name, [this, name](const utils::EventArgs& e) {
                Heard h{name, e.get<engine::EntityHandle>(0), std::nullopt, std::nullopt};
                if (e.has(1)) h.source = e.get<engine::EntityHandle>(1);
                if (e.size() > 2) h.damage = e.number(2);
                heard.push_back(h);
            }));
    }
    std::vector<std::string> heardNames() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.name);
        return names;
    }

    // Steps frames until `count` more World ticks have run.
    void ticks(int count) {
        const int until = engine::World::getCurrentTick() + count;
        for (int guard = 0; engine::World::getCurrentTick() < until && guard < 10000; ++guard) run.step();
    }

    worldtest::WorldRun run;
    std::vector<Gem*> gems;
    std::vector<Heard> heard;
    std::vector<platform::Subscription> subscriptions;
};

}  // namespace damagetest
