// One physics step of a busy level: 500 dynamic bodies moving among 2,000 static blocks, at the
// level's 200 pixels per metre without gravity and one 30 fps frame per step.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/physics/physics_world.h"

namespace {

using namespace platform;

struct Block : DisplayObject {
    Block(double w, double h) {
        setWidth(w);
        setHeight(h);
    }
    const char* kind() const override { return "block"; }
};

void physicsStep(benchmark::State& state) {
    PhysicsWorld world;
    world.setPixelsPerMetre(200);
    world.setGravity(0, 0);
    world.setContinuous(false);
    world.start();
    auto root = std::make_shared<Group>();
    std::mt19937 random(42);

    // Blocks of 32 px on the black squares of a 100 by 40 board of 64 px cells.
    constexpr int COLUMNS = 100, ROWS = 40;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = row % 2; column < COLUMNS; column += 2) {
            auto block = root->make<Block>(32, 32);
            block->setPosition(column * 64 + 32, row * 64 + 32);
            world.addBody(*block, {BodyType::static_});
        }
    }
    // Balls that bounce without losing speed and never sleep, so every step has work.
    std::uniform_real_distribution<double> x(0, COLUMNS * 64), y(0, ROWS * 64), v(-200, 200);
    FixtureDef ball;
    ball.shape = CircleShape{12};
    ball.bounce = 1;
    BodyDef definition{BodyType::dynamic, {ball}};
    definition.isSleepingAllowed = false;
    for (int i = 0; i < 500; ++i) {
        auto mover = root->make<Block>(0, 0);
        mover->setPosition(x(random), y(random));
        world.addBody(*mover, definition).setLinearVelocity(v(random), v(random));
    }
    for (int i = 0; i < 30; ++i) world.step(1000.0 / 30.0);  // settle the initial overlaps

    for (auto _ : state) world.step(1000.0 / 30.0);
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
}
BENCHMARK(physicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
