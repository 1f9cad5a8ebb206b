// World costs with N entities that have sprites and bodies (a hit box and a sensing ring each)
// on a 100 x 100 map, N = 100, 300 and 1000: microseconds per World tick, per World frame (the
// physics step included), and per display frame of play (one frame and a third of a tick), which
// must stay within 4 ms for 300 entities.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench_world.h"

namespace {

using engine::Entity;
using engine::EntityParams;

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

// A running World of `count` roamers spread over the map, settled.
class RoamersWorld : public benchworld::BenchWorld {
public:
    explicit RoamersWorld(int count)
        : BenchWorld({.name = "roamer",
                      .entity = [](EntityParams e) { return std::make_unique<Roamer>(std::move(e)); },
                      .radius = 16,
                      .collisions = {{"canWalk", "walkingFootprint"}, {"sensingRadius", "hitbox"}, {"hitbox", "hitbox"}}}) {
        std::mt19937 place(5);
        std::uniform_real_distribution<double> across(200, 6200);
        for (int i = 0; i < count; ++i) add(across(place), across(place));
        for (int i = 0; i < 60; ++i) playFrame();  // settle: contacts made, forces under way
    }
};

void WorldTick(benchmark::State& state) {
    RoamersWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.tick();
    state.counters["entities"] = static_cast<double>(engine::World::entityCount());
}
BENCHMARK(WorldTick)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

void WorldFrame(benchmark::State& state) {
    RoamersWorld world(static_cast<int>(state.range(0)));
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
    RoamersWorld world(static_cast<int>(state.range(0)));
    for (auto _ : state) world.playFrame();
    state.counters["sensed_per_look"] = sensedPerLook();
}
BENCHMARK(WorldPlayFrame)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
