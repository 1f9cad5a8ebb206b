// World costs with N entities that have sprites and bodies (a hit box and a sensing ring each)
// on a 100 x 100 map, N = 100, 300 and 1000: microseconds per World tick, per World frame (the
// physics step included), and per display frame of play (one frame and a third of a tick), which
// must stay within 4 ms for 300 entities.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench_maps.h"
#include "scripts/components/circle.h"
#include "scripts/engine/collisionfilters.h"
#include "scripts/engine/world.h"
#include "scripts/utils/random.h"
#include "support/game_harness.h"

namespace {

using engine::Entity;
using engine::EntityParams;
using engine::Sprite;
using engine::SpriteParams;

// Wanders: every tenth of its ticks it is pushed somewhere new.
class Roamer : public Entity {
public:
    static EntityParams defaults(EntityParams params) {
        engine::fillMissing(params.values, "name", "roamer");
        engine::fillMissing(params.values, "categories", utils::Value::array({"enemy"}));
        engine::fillMissing(params.values, "collisionFilters", {{"sensingRadius", utils::Value::array({"all"})}});
        return params;
    }
    explicit Roamer(EntityParams params) : Entity(defaults(std::move(params))) {
        map::BodyElement hitBox;
        hitBox.shape = platform::CircleShape{16, 0, 0};
        hitBox.density = 1;
        hitBox.collisionGroup = std::string(Enums::CollisionGroups::HITBOX);
        map::BodyElement sensing;
        sensing.shape = platform::CircleShape{96, 0, 0};
        sensing.isSensor = true;
        sensing.collisionGroup = std::string(Enums::CollisionGroups::SENSING_RADIUS);
        bodies.physicsBodies = {hitBox, sensing};
    }
    void tick4realz(int tickNbr) override {
        if ((tickNbr / tickMod) % 10 != 0) return;
        utils::Random& random = utils::sharedRandom();
        // About 150 units a second, which damping takes down again.
        applyForce(random.fraction() - 0.5, random.fraction() - 0.5);
        sensed += getCurrentCollisions("sensingRadius").size();
        ++looks;
        updated();
    }
    std::size_t sensed = 0, looks = 0;
};

class RoamerSprite : public Sprite {
public:
    static SpriteParams defaults(SpriteParams params) {
        params.name = "roamer";
        components::CircleParams circle;
        circle.radius = 16;
        circle.color = components::ColorList{200, 120, 80};
        params.children.push_back({components::Circle::create(circle), std::nullopt, std::nullopt});
        return params;
    }
    explicit RoamerSprite(SpriteParams params) : Sprite(defaults(std::move(params))) {}
};

// A running World of `count` roamers spread over the map, its frames handed to the benchmark.
class BenchWorld {
public:
    explicit BenchWorld(int count)
        : folder_({{"world.json", benchmaps::mapDocument(100, 3)}}),
          harness_(harness::HarnessOptions{.resourceRoot = folder_.resources()}) {
        utils::GraphicsUtil::init(harness_.runtime().resources(), {1280, 720, 1280, 720, true, false});
        for (auto [a, b] : {std::pair{"canWalk", "walkingFootprint"}, {"sensingRadius", "hitbox"}, {"hitbox", "hitbox"}})
            filters_.addCollision({a, b});
        params_.filename = "world.json";
        params_.physics = &physics_;
        params_.collisionFilters = filters_.lookup();
        map_ = std::make_unique<map::Map>(params_);
        utils::sharedRandom().seed(11);
        engine::WorldParams p;
        p.tileMap = map_.get();
        p.entityTypes["roamer"] = {[](EntityParams e) { return std::make_unique<Roamer>(std::move(e)); },
                                   [](SpriteParams s) { return std::make_unique<RoamerSprite>(std::move(s)); }};
        p.frames = [this](std::function<void()> listener) {
            frame_ = std::move(listener);
            return platform::Subscription();
        };
        engine::World::init(std::move(p));
        std::mt19937 place(5);
        std::uniform_real_distribution<double> across(200, 6200);
        for (int i = 0; i < count; ++i) {
            EntityParams e;
            e.values = {{"x", across(place)}, {"y", across(place)}};
            engine::World::registerEntity(engine::World::constructEntity("roamer", std::move(e)));
        }
        for (int i = 0; i < 60; ++i) playFrame();  // settle: contacts made, forces under way
    }
    ~BenchWorld() {
        engine::World::destroy();
        utils::GraphicsUtil::init(nullptr, {});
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
    benchmaps::BenchFolder folder_;
    harness::GameHarness harness_;
    platform::PhysicsWorld physics_;
    engine::CollisionFilters filters_;
    map::MapParams params_;
    std::unique_ptr<map::Map> map_;
    std::function<void()> frame_;
    double now_ = 0;
};

void WorldTick(benchmark::State& state) {
    BenchWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.tick();
    state.counters["entities"] = static_cast<double>(engine::World::entityCount());
}
BENCHMARK(WorldTick)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void WorldFrame(benchmark::State& state) {
    BenchWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.frame();
}
BENCHMARK(WorldFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// How many others each roamer's ring held at its looks: contacts grow with the square of the
// crowd on a map of fixed size, and the physics engine's work with them.
double sensedPerLook() {
    double sensed = 0, looks = 0;
    for (const engine::EntityHandle& handle : engine::World::getEntitiesByCategory({"enemy"}))
        if (const auto* roamer = dynamic_cast<const Roamer*>(engine::World::resolve(handle))) {
            sensed += static_cast<double>(roamer->sensed);
            looks += static_cast<double>(roamer->looks);
        }
    return looks == 0 ? 0 : sensed / looks;
}

void WorldPlayFrame(benchmark::State& state) {
    BenchWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.playFrame();
    state.counters["sensed_per_look"] = sensedPerLook();
}
BENCHMARK(WorldPlayFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
