#pragma once
// A World of the real characters on the test map: the standard entity kinds (the hero, the Vido
// Enthusiasts, the Vegans, the pressure switch), the test map's own kinds, and two stand-ins: the
// enemy fork "pewpew-03", a small flying shot that notes what it was thrown with, and a "shot"
// of any shooter, which tests hit entities with as a carrot or a bacon would. Every picture the
// characters read is a small stand-in in the test's resource folder, and the hero's layers come
// from an equipment service of the test's own. The bus's events are noted in firing order.
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/engine/world_test_support.h"
#include "platform/display/display_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/levels/entity_types.h"
#include "scripts/services/equipment.h"
#include "scripts/sprites/common/vido_enthusiast.h"
#include "scripts/sprites/player01_sprite.h"
#include "scripts/utils/event_bus.h"
#include "support/body_elements.h"

namespace chartest {

using engine::Entity;
using engine::EntityHandle;
using engine::EntityParams;
namespace World = engine::World;
namespace G = Enums::CollisionGroups;

// The fork stand-in: a flying projectile that keeps the record it was built from.
class Fork : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "name", std::string(Enums::EntityName::PEW_PEW_03));
        engine::fillMissing(params.values, "categories", utils::Value::array({"projectile"}));
        engine::fillMissing(params.values, "velocity", 7);
        engine::fillMissing(params.values, "linearDamping", 0);
        engine::fillMissing(params.values, "cullable", false);
        return params;
    }
    explicit Fork(EntityParams params) : Entity(defaults(std::move(params))) {
        bodies.physicsBodies = {support::circleBody(6, G::FLYING_FOOTPRINT), support::circleBody(8, G::HITBOX, true)};
        engine::SelfPropelled::addTo(*this);
    }
};

// A shot without a flight of its own: tests place it, give it a shooter and a velocity, and
// apply its damage.
class Shot : public Entity {
public:
    explicit Shot(EntityParams params) : Entity([](EntityParams p) {
        engine::fillMissing(p.values, "name", "shot");
        engine::fillMissing(p.values, "categories", utils::Value::array({"projectile"}));
        engine::fillMissing(p.values, "cullable", false);
        return p;
    }(std::move(params))) {
        bodies.bodyType = "static";
        bodies.physicsBodies = {support::circleBody(8, G::HITBOX, true)};
    }
};

// Something to leave on a pressure plate: an object with a hit box that does not move by itself.
class Weight : public Entity {
public:
    explicit Weight(EntityParams params) : Entity([](EntityParams p) {
        engine::fillMissing(p.values, "name", "weight");
        engine::fillMissing(p.values, "categories", utils::Value::array({"object"}));
        return p;
    }(std::move(params))) {
        bodies.physicsBodies = {support::circleBody(20, G::HITBOX, true)};
    }
};

// A dropped gem, noted and left lying.
class Gem : public Entity {
public:
    explicit Gem(EntityParams params) : Entity(std::move(params)) {}
};

// What the characters' sprites read, in the stand-in folder.
inline std::vector<std::string> characterPictures(const services::EquipmentService& equipment) {
    std::vector<std::string> files = sprites::VidoEnthusiastSprite::getImagesFilesForPreload();
    const std::string vido = sprites::VidoEnthusiastSprite::FOLDER;
    for (const char* hat : {"idle_hat_beanie.png", "moving_hat_beanie.png"}) files.push_back(vido + hat);
    for (const char* file : {"effect_damage.png", "effect_shield.png", "dead.png"})
        files.push_back(std::string(sprites::Player01Sprite::FOLDER) + file);
    for (const char* file : {"images/ammo/oink_cone.png", "images/ammo/crosshair.png",
                             "images/sprites/objects/pressure_switch/wood_pressure_plate.png",
                             "images/sprites/objects/pressure_switch/metal_pressure_plate.png"})
        files.push_back(file);
    for (const char* state : {"idle", "moving", "charging"})
        for (const engine::SpriteInfoPtr& layer : equipment.getCurrentSpritesInfo(state))
            if (layer->rotatableSpriteParams) files.push_back(layer->rotatableSpriteParams->image);
    return files;
}

// Order-free progress for the equipment service: nothing is unlocked by levels.
class NoProgress : public services::ProgressQueries {
public:
    bool isLevelUnlocked(int, int) const override { return false; }
    double survivalHighestWaveCompleted(int) const override { return 0; }
};

// What the bus carried, in order: the exact name, the entity handles among the arguments and
// the entities of a list argument.
struct Heard {
    std::string name;
    std::vector<EntityHandle> entities;
    std::vector<EntityHandle> list;
};

class CharacterRun : public worldtest::WorldRun {
public:
    static constexpr int WALL_COLUMN = 20;  // with a wall: x 1280 to 1344, y 128 to 768
    static constexpr int WALL_TILE = 3;

    // The test map without its property that makes every "mob-01" a five-point weakling, and
    // with `wall` a column of wall tiles across its upper half.
    explicit CharacterRun(bool wall = false) {
        const std::filesystem::path file = folders.folders.resources() / "maps/world.json";
        platform::Json document = *platform::decodeJson(gametest::contentOf(file));
        document["properties"].erase("mob-01.hps[n]");
        for (auto& layer : document["layers"]) {
            if (!wall || layer["name"] != "Default") continue;
            const int width = layer["width"].get<int>();
            for (int row = 2; row < 12; ++row) layer["data"][row * width + WALL_COLUMN] = WALL_TILE;
        }
        folders.write("maps/world.json", document);
        tileMap.reset();
        tileMap = std::make_unique<map::Map>(params);
        for (const std::string& picture : characterPictures(equipment))
            platform::testing::writeSolidPng(folders.folders.resources() / picture, 8, 8, {200, 200, 200, 255});
    }

    // With `kinds` added to the standard ones (a level's own, such as its boss).
    void init(std::uint32_t seed = 7, const engine::EntityTypeLookup& kinds = {}) {
        utils::sharedRandom().seed(seed);
        engine::WorldParams p;
        p.tileMap = tileMap.get();
        p.entityTypes = worldtest::testLookup();
        for (auto& [name, type] : levels::defaultEntityTypes()) p.entityTypes[name] = std::move(type);
        for (const auto& [name, type] : kinds) p.entityTypes[name] = type;
        p.entityTypes["player-01"].sprite = [this](engine::SpriteParams s) {
            return std::make_unique<sprites::Player01Sprite>(std::move(s), equipment);
        };
        p.entityTypes["pewpew-03"] = {[this](EntityParams e) {
                                          auto fork = std::make_unique<Fork>(std::move(e));
                                          forks.push_back(fork->params);
                                          return fork;
                                      },
                                      lookupDot()};
        p.entityTypes["shot"] = {worldtest::named<Shot>("shot"), lookupDot()};
        p.entityTypes["car"] = {worldtest::named<worldtest::Beacon>("car"), nullptr};  // what always hurts the hero
        p.entityTypes["weight"] = {worldtest::named<Weight>("weight"), lookupDot()};
        p.entityTypes["gem"] = {[this](EntityParams e) {
                                    engine::fillMissing(e.values, "name", "gem");
                                    ++gems;
                                    return std::make_unique<Gem>(std::move(e));
                                },
                                nullptr};
        engine::World::init(std::move(p));
    }

    template <typename T = Entity>
    T& make(const std::string& kind, double x, double y, utils::Value values = utils::Value::object()) {
        return *entity<T>(add(kind, x, y, std::move(values)));
    }
    // A shot of `shooter` flying at (vx, vy) px/s, at (x, y).
    Shot& shot(const Entity& shooter, double x, double y, double vx = 0, double vy = 0) {
        Shot& s = make<Shot>("shot", x, y);
        s.firingEntity = shooter.handle();
        s.xVelocity = vx;
        s.yVelocity = vy;
        return s;
    }

    // Unregistered, or already dropped by the World (after which no reference to it may be used).
    static bool gone(const EntityHandle& handle) {
        const Entity* e = World::resolve(handle);
        return !e || !e->exists();
    }

    // Moves the entity's body there at once.
    void place(Entity& entity, double x, double y) {
        auto composite = World::getSprite(entity.worldIndex)->getComposite();
        composite->setX(x);
        composite->setY(y);
        entity.x = x;
        entity.y = y;
    }

    // Steps frames until `count` more World ticks have run.
    void ticks(int count) {
        const int until = World::getCurrentTick() + count;
        for (int guard = 0; World::getCurrentTick() < until && guard < 100000; ++guard) step();
    }
    // Steps ticks until `done` holds, at most `limit` of them; whether it came to hold.
    bool ticksUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            ticks(1);
        }
        return done();
    }

    // Notes every firing of exactly these names, with the entity handles among its arguments.
    void listen(std::initializer_list<std::string> names) {
        for (const std::string& name : names)
            subscriptions.push_back(utils::EventBus::shared().registerListener(name, [this, name](const utils::EventArgs& e) {
                Heard h{name, {}, {}};
                for (std::size_t i = 0; i < e.size(); ++i) {
                    if (!e.has(i)) continue;
                    try {
                        h.entities.push_back(e.get<EntityHandle>(i));
                    } catch (const std::invalid_argument&) {
                        try {
                            h.list = e.get<std::vector<EntityHandle>>(i);
                        } catch (const std::invalid_argument&) {
                            // neither
                        }
                    }
                }
                heard.push_back(std::move(h));
            }));
    }
    std::vector<std::string> heardNames() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.name);
        return names;
    }

    NoProgress progress;
    services::EquipmentService equipment{{.progress = &progress}};
    std::vector<utils::Value> forks;  // what each fork was built with
    int gems = 0;                      // dropped so far
    std::vector<Heard> heard;
    std::vector<platform::Subscription> subscriptions;

private:
    static engine::SpriteFactory lookupDot() {
        return [](engine::SpriteParams s) { return std::make_unique<worldtest::Dot>(std::move(s)); };
    }
};

}  // namespace chartest
