// Self-propelled movement on the 100 x 100 benchmark map (scattered walls): microseconds per
// move to a far point (planned on the shared walk grid whenever the straight line is blocked),
// and per display frame of play (one frame and a third of a tick) with N = 100 and 300 walkers
// that wander over the whole map, so that orders, plans, the per-tick step and the sprites'
// steering all run.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench_maps.h"
#include "scripts/components/circle.h"
#include "scripts/engine/collisionfilters.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/engine/world.h"
#include "scripts/utils/random.h"
#include "support/game_harness.h"

namespace {

using engine::Entity;
using engine::EntityParams;
using engine::Sprite;
using engine::SpriteParams;

constexpr double LOW = 200, HIGH = 6200;  // the part of the map the walkers use

class Walker : public Entity {
public:
    explicit Walker(EntityParams params) : Entity(named(std::move(params))) {
        map::BodyElement footprint;
        footprint.shape = platform::CircleShape{20, 0, 0};
        footprint.collisionGroup = std::string(Enums::CollisionGroups::WALKING_FOOTPRINT);
        bodies.physicsBodies = {footprint};
        engine::SelfPropelled::addTo(*this);
    }

private:
    static EntityParams named(EntityParams params) {
        engine::fillMissing(params.values, "name", "walker");
        engine::fillMissing(params.values, "velocity", 3);
        return params;
    }
};

class WalkerSprite : public Sprite {
public:
    static SpriteParams defaults(SpriteParams params) {
        params.name = "walker";
        components::CircleParams circle;
        circle.radius = 20;
        circle.color = components::ColorList{200, 120, 80};
        params.children.push_back({components::Circle::create(circle), std::nullopt, std::nullopt});
        return params;
    }
    explicit WalkerSprite(SpriteParams params) : Sprite(defaults(std::move(params))) {}
};

class MovementWorld {
public:
    explicit MovementWorld(int walkers)
        : folder_({{"world.json", benchmaps::mapDocument(100, 3)}}),
          harness_(harness::HarnessOptions{.resourceRoot = folder_.resources()}) {
        utils::GraphicsUtil::init(harness_.runtime().resources(), {1280, 720, 1280, 720, true, false});
        filters_.addCollision({"canWalk", "walkingFootprint"});
        params_.filename = "world.json";
        params_.physics = &physics_;
        params_.collisionFilters = filters_.lookup();
        map_ = std::make_unique<map::Map>(params_);
        utils::sharedRandom().seed(11);
        engine::WorldParams p;
        p.tileMap = map_.get();
        p.entityTypes["walker"] = {[](EntityParams e) { return std::make_unique<Walker>(std::move(e)); },
                                   [](SpriteParams s) { return std::make_unique<WalkerSprite>(std::move(s)); }};
        p.frames = [this](std::function<void()> listener) {
            frame_ = std::move(listener);
            return platform::Subscription();
        };
        engine::World::init(std::move(p));
        for (int i = 0; i < walkers; ++i) {
            EntityParams e;
            e.values = {{"x", across(place_)}, {"y", across(place_)}};
            Entity& walker = *engine::World::resolve(engine::World::registerEntity(engine::World::constructEntity("walker", std::move(e))));
            engine::Order wander;
            wander.type = Enums::OrderType::WANDER;
            wander.minX = wander.minY = LOW;
            wander.maxX = wander.maxY = HIGH;
            walker.setOrder(wander);
        }
        for (int i = 0; i < 60; ++i) playFrame();  // under way: plans made, moves started
    }
    ~MovementWorld() {
        engine::World::destroy();
        utils::GraphicsUtil::init(nullptr, {});
    }

    // One display frame of play: the World's frame, and its tick when one is due.
    void playFrame() {
        now_ += platform::FRAME_MS;
        harness_.clock().set(now_);
        frame_();
        harness_.runtime().timers().update(now_);
    }
    map::MapPoint somewhere() { return {across(place_), across(place_)}; }

private:
    benchmaps::BenchFolder folder_;
    harness::GameHarness harness_;
    platform::PhysicsWorld physics_;
    engine::CollisionFilters filters_;
    map::MapParams params_;
    std::unique_ptr<map::Map> map_;
    std::function<void()> frame_;
    double now_ = 0;
    std::mt19937 place_{5};
    std::uniform_real_distribution<double> across{LOW, HIGH};
};

void MoveToAFarPoint(benchmark::State& state) {
    MovementWorld world(0);
    EntityParams e;
    e.values = {{"x", 3200}, {"y", 3200}};
    Entity& walker = *engine::World::resolve(engine::World::registerEntity(engine::World::constructEntity("walker", std::move(e))));
    engine::SelfPropelled& move = *walker.movement();
    double planned = 0, moves = 0;
    for (auto _ : state) {
        const map::MapPoint from = world.somewhere(), to = world.somewhere();
        walker.x = from.x;
        walker.y = from.y;
        move.startMovingToPosition(to.x, to.y);
        planned += move.movement.path ? 1 : 0;
        ++moves;
    }
    state.counters["planned"] = planned / moves;
}
BENCHMARK(MoveToAFarPoint)->Unit(benchmark::kMicrosecond);

void WanderersPlayFrame(benchmark::State& state) {
    MovementWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.playFrame();
}
BENCHMARK(WanderersPlayFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
