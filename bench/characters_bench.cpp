// A crowd of Vido Enthusiasts on the 100 x 100 benchmark map: microseconds per display frame of
// play (one frame and a third of a tick) for N = 25 and 75 biters (a level's largest crowd is 75)
// that wander over the map with their thinking on, each drawn with its real look (eight stages
// of body and shirt, standing and walking, 34 layers) or, for comparison, as one disc. Their
// hit points are spread over the stages, so the look shows every stage.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "bench_world.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/mob01_entity.h"
#include "scripts/sprites/mob01_sprite.h"

namespace {

using engine::EntityParams;
using engine::SpriteParams;

constexpr double LOW = 200, HIGH = 6200;  // the part of the map they use

class Crowd : public benchworld::BenchWorld {
public:
    Crowd(int biters, bool realLook)
        : BenchWorld({.name = "mob-01",
                      .entity = [](EntityParams e) { return std::make_unique<entities::Mob01Entity>(std::move(e)); },
                      .radius = 20,
                      .collisions = {{"canWalk", "walkingFootprint"}},
                      .sprite = realLook ? engine::SpriteFactory([](SpriteParams s) { return std::make_unique<sprites::Mob01Sprite>(std::move(s)); })
                                         : engine::SpriteFactory()}) {
        std::mt19937 random(5);
        std::uniform_real_distribution<double> across(LOW, HIGH), hps(20, 190);
        for (int i = 0; i < biters; ++i) {
            engine::Order wander;
            wander.type = Enums::OrderType::WANDER;
            wander.minX = wander.minY = LOW;
            wander.maxX = wander.maxY = HIGH;
            engine::Entity& biter = add(across(random), across(random));
            biter.damageable()->setTotalHps(100);
            biter.damageable()->applyDamage(100 - hps(random));
            biter.setOrder(wander);
        }
        for (int i = 0; i < 60; ++i) playFrame();  // under way: plans made, moves started
    }
};

void VidoEnthusiastsPlayFrame(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) crowd.playFrame();
    state.SetLabel(state.range(1) ? "real look" : "discs");
}
BENCHMARK(VidoEnthusiastsPlayFrame)->Args({25, 1})->Args({75, 1})->Args({75, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
