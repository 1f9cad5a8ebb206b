// Self-propelled movement on the 100 x 100 benchmark map (scattered walls): microseconds per
// move to a far point (planned on the shared walk grid whenever the straight line is blocked),
// and per display frame of play (one frame and a third of a tick) with N = 100 and 300 walkers
// that wander over the whole map, so that orders, plans, the per-tick step and the sprites'
// steering all run.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench_world.h"
#include "scripts/engine/self_propelled.h"

namespace {

using engine::Entity;
using engine::EntityParams;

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

// The walkers' World; `walkers` of them wander over the map and are under way.
class MovementWorld : public benchworld::BenchWorld {
public:
    explicit MovementWorld(int walkers)
        : BenchWorld({.name = "walker",
                      .entity = [](EntityParams e) { return std::make_unique<Walker>(std::move(e)); },
                      .radius = 20,
                      .collisions = {{"canWalk", "walkingFootprint"}}}) {
        for (int i = 0; i < walkers; ++i) {
            engine::Order wander;
            wander.type = Enums::OrderType::WANDER;
            wander.minX = wander.minY = LOW;
            wander.maxX = wander.maxY = HIGH;
            add(across(place_), across(place_)).setOrder(wander);
        }
        for (int i = 0; i < 60; ++i) playFrame();  // under way: plans made, moves started
    }
    map::MapPoint somewhere() { return {across(place_), across(place_)}; }

private:
    std::mt19937 place_{5};
    std::uniform_real_distribution<double> across{LOW, HIGH};
};

void MoveToAFarPoint(benchmark::State& state) {
    MovementWorld world(0);
    Entity& walker = world.add(3200, 3200);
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
