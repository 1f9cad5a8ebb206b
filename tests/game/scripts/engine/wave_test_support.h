#pragma once
// A World for survival waves: the test map with four spawn points ("SpawnPoint1" to
// "SpawnPoint4") and a named post ("Post"), a hero, and mob kinds of the waves' own ("grunt" and
// "brute", with hit points to lose; "vegan", what a converted grunt becomes). Every mob built
// is noted with the World time it came at and the record it was built from.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/engine/world_test_support.h"
#include "scripts/components/display_services.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/wave.h"
#include "scripts/utils/event_bus.h"

namespace wavetest {

using engine::Entity;
using engine::EntityParams;

class Grunt : public Entity {
public:
    explicit Grunt(EntityParams params) : Entity(std::move(params)) {
        map::BodyElement hitBox;
        hitBox.shape = platform::CircleShape{10, 0, 0};
        hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
        bodies.physicsBodies = {hitBox};
        engine::Damageable::addTo(*this);
    }
};

struct Built {
    std::string kind;
    double worldTime = 0;
    utils::Value params;
};

inline engine::EntityTypeLookup waveLookup(std::vector<Built>& built) {
    engine::EntityTypeLookup lookup = worldtest::testLookup();
    auto dot = [](engine::SpriteParams p) { return std::make_unique<worldtest::Dot>(std::move(p)); };
    for (const char* kind : {"grunt", "brute", "vegan", "hero"})
        lookup[kind] = {[kind, &built](EntityParams p) {
                            engine::fillMissing(p.values, "name", kind);
                            engine::fillMissing(p.values, "categories", utils::Value::array({kind == std::string("hero") ? "hero" : "enemy"}));
                            built.push_back({kind, engine::World::getWorldTime(), p.values});
                            return std::make_unique<Grunt>(std::move(p));
                        },
                        dot};
    return lookup;
}

inline utils::Value spawnPoints() {
    utils::Value objects = utils::Value::array();
    const double places[][2] = {{300, 40}, {560, 300}, {300, 560}, {40, 300}};
    for (int i = 0; i < 4; ++i) objects.push_back(worldtest::object("SpawnPoint" + std::to_string(i + 1), "point", places[i][0], places[i][1]));
    objects.push_back(worldtest::object("Post", "entity", 200, 200, {{"entityName", "grunt"}}));
    return objects;
}

inline engine::WaveAction spawn(const std::string& kind, double count, double interval, double endInterval,
                                const std::string& point = "SpawnPoint1") {
    engine::WaveAction action;
    action.mobType = kind;
    action.mobDetails["spawnPointName"] = utils::Value(point);
    action.spawningDetails = {utils::Value(count), utils::Value(interval), utils::Value(endInterval)};
    return action;
}

inline engine::WaveAction pause(double ms) {
    engine::WaveAction action;
    action.actionType = engine::ActionType::PAUSE;
    action.time = ms;
    return action;
}

class WaveWorld {
public:
    explicit WaveWorld(std::uint32_t seed = 11) : run(spawnPoints()) { start(seed); }
    ~WaveWorld() { engine::Wave::stop(); }

    // A wave of the actions that notes its completions.
    engine::WaveDefinition wave(std::vector<engine::WaveAction> actions, int waveNumber = 1, int pass = 1) {
        engine::WaveDefinition w;
        w.level = level;
        w.actions = std::move(actions);
        w.waveNumber = waveNumber;
        w.waveItteration = pass;
        w.onComplete = [this](const engine::WaveInfo& info) { completed.push_back(info); };
        return w;
    }

    // The mobs the running or last wave spawned, in spawning order, as the World holds them.
    std::vector<Entity*> mobs() {
        std::vector<Entity*> found;
        for (const engine::EntityHandle& h : engine::World::getEntitiesByCategory({"enemy"}))
            if (Entity* e = engine::World::resolve(h); e && e->mapName != std::optional<std::string>("Post")) found.push_back(e);
        std::sort(found.begin(), found.end(), [](Entity* a, Entity* b) { return a->worldIndex < b->worldIndex; });
        return found;
    }

    // Frames of 1000/30 ms until at least `ms` of the clock have passed.
    void stepMs(double ms) { run.step(static_cast<int>(std::ceil(ms * 30 / 1000 - 1e-9))); }

    void kill(Entity& mob) { mob.damageable()->applyDamage(1000); }
    // What a Vido Enthusiast's conversion does: the old one goes, a Vegan comes, then the event.
    engine::EntityHandle convert(Entity& mob) {
        const engine::EntityHandle old = mob.handle();
        const std::string event = "converted." + mob.name + "." + std::to_string(mob.worldIndex);
        engine::World::unregisterEntity(mob);
        const engine::EntityHandle vegan = run.add("vegan", mob.x, mob.y);
        utils::EventBus::shared().fire(event, old, vegan);
        return vegan;
    }

    // The level played again: its World ends and a new one starts on a fresh map, with a new
    // hero and nothing built yet.
    void restart(std::uint32_t seed = 11) {
        engine::World::destroy();
        run.tileMap = std::make_unique<map::Map>(run.params);
        start(seed);
    }

    std::size_t liveTimers() { return components::services::timers().activeCount(); }
    std::size_t busListeners() { return utils::EventBus::shared().listenerCount(); }

    worldtest::WorldRun run;
    std::vector<Built> built;
    std::shared_ptr<engine::WaveLevel> level = std::make_shared<engine::WaveLevel>();
    std::vector<engine::WaveInfo> completed;

private:
    void start(std::uint32_t seed) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = run.tileMap.get();
        p.entityTypes = waveLookup(built);
        engine::World::init(std::move(p));
        level->playerEntity = run.add("hero", 300, 300);
        built.clear();
    }
};

}  // namespace wavetest
