#pragma once
// A running World on the 100 x 100 benchmark map for the World's benchmarks: one kind of entity,
// drawn as a disc, registered where the caller says, its frames and ticks driven on the harness's
// manual clock.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_maps.h"
#include "scripts/components/circle.h"
#include "scripts/engine/collisionfilters.h"
#include "scripts/engine/world.h"
#include "scripts/utils/random.h"
#include "support/game_harness.h"

namespace benchworld {

// A sprite of one disc: the display's share of a frame without pictures to load.
class DiscSprite : public engine::Sprite {
public:
    DiscSprite(engine::SpriteParams params, const std::string& name, double radius) : Sprite(withDisc(std::move(params), name, radius)) {}

private:
    static engine::SpriteParams withDisc(engine::SpriteParams params, const std::string& name, double radius) {
        params.name = name;
        components::CircleParams circle;
        circle.radius = radius;
        circle.color = components::ColorList{200, 120, 80};
        params.children.push_back({components::Circle::create(circle), std::nullopt, std::nullopt});
        return params;
    }
};

// The one kind of entity the World is given: its name, its factory, the disc's radius, and the
// collision pairs its bodies need; with a sprite factory it is drawn with its own look instead,
// from the built pictures.
struct Kind {
    std::string name;
    engine::EntityFactory entity;
    double radius = 16;
    std::vector<std::pair<std::string, std::string>> collisions;
    engine::SpriteFactory sprite;
};

class BenchWorld {
public:
    explicit BenchWorld(Kind kind)
        : kind_(std::move(kind)),
          folder_({{"world.json", benchmaps::mapDocument(100, 3)}}, static_cast<bool>(kind_.sprite)),
          harness_(harness::HarnessOptions{.resourceRoot = folder_.resources()}) {
        utils::GraphicsUtil::init(harness_.runtime().resources(), {1280, 720, 1280, 720, true, false});
        for (const auto& [a, b] : kind_.collisions) filters_.addCollision({a, b});
        params_.filename = "world.json";
        params_.physics = &physics_;
        params_.collisionFilters = filters_.lookup();
        map_ = std::make_unique<map::Map>(params_);
        utils::sharedRandom().seed(11);
        engine::WorldParams p;
        p.tileMap = map_.get();
        p.entityTypes[kind_.name] = {kind_.entity, kind_.sprite ? kind_.sprite : [name = kind_.name, radius = kind_.radius](engine::SpriteParams s) {
            return std::unique_ptr<engine::Sprite>(std::make_unique<DiscSprite>(std::move(s), name, radius));
        }};
        p.frames = [this](std::function<void()> listener) {
            frame_ = std::move(listener);
            return platform::Subscription();
        };
        engine::World::init(std::move(p));
    }
    ~BenchWorld() {
        engine::World::destroy();
        utils::GraphicsUtil::init(nullptr, {});
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // Registers one entity of the kind at (x, y).
    engine::Entity& add(double x, double y) {
        engine::EntityParams e;
        e.values = {{"x", x}, {"y", y}};
        return *engine::World::resolve(engine::World::registerEntity(engine::World::constructEntity(kind_.name, std::move(e))));
    }
    void frame() { frame_(); }
    // The World's tick, fired by its timer.
    void tick() {
        now_ += engine::World::TICK_TIME;
        harness_.clock().set(now_);
        harness_.runtime().timers().update(now_);
    }
    // One display frame of play: the World's frame, and its tick when one is due.
    void playFrame() {
        now_ += platform::FRAME_MS;
        harness_.clock().set(now_);
        frame_();
        harness_.runtime().timers().update(now_);
    }

private:
    Kind kind_;
    benchmaps::BenchFolder folder_;
    harness::GameHarness harness_;
    platform::PhysicsWorld physics_;
    engine::CollisionFilters filters_;
    map::MapParams params_;
    std::unique_ptr<map::Map> map_;
    std::function<void()> frame_;
    double now_ = 0;
};

}  // namespace benchworld
