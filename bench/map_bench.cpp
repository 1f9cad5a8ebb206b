// Tile map costs: loading a 200 x 200 map of 6 layers (time and the growth of the peak memory),
// and a 100 x 100 map culled while the camera pans, without and with drawing the frame
// (microseconds per frame).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/physics/physics_world.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/map/map.h"
#include "scripts/utils/graphics.h"
#include "bench_maps.h"
#include "testing/harness/harness.h"

namespace {

using benchmaps::BenchFolder;

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void MapLoad200x200SixLayers(benchmark::State& state) {
    BenchFolder folder({{"big.json", benchmaps::mapDocument(200, 6)}});
    utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(folder.resources()), {1280, 720, 1280, 720, true, false});
    const long before = peakKilobytes();
    for (auto _ : state) {
        platform::PhysicsWorld world;
        map::MapParams params;
        params.filename = "big.json";
        params.physics = &world;
        map::Map loaded(params);
        benchmark::DoNotOptimize(loaded.tilesByLocation.rows());
    }
    state.counters["peak_growth_MB"] = static_cast<double>(peakKilobytes() - before) / 1024.0;
}
BENCHMARK(MapLoad200x200SixLayers)->Unit(benchmark::kMillisecond)->Iterations(3);

// The camera crosses the 100 x 100 map (6400 x 6400 units) on a diagonal at 8 units a frame.
map::ViewportInfo panned(long frame) {
    const double travel = std::fmod(static_cast<double>(frame) * 8.0, 5000.0);
    return {640 + travel, 360 + travel * 0.8, 1280, 720};
}

void MapCullWhilePanning100x100(benchmark::State& state) {
    BenchFolder folder({{"pan.json", benchmaps::mapDocument(100, 3)}});
    utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(folder.resources()), {1280, 720, 1280, 720, true, false});
    platform::PhysicsWorld world;
    long frame = 0;
    map::MapParams params;
    params.filename = "pan.json";
    params.physics = &world;
    params.viewport = [&frame] { return panned(frame); };
    map::Map panning(params);
    for (auto _ : state) {
        panning.frame();
        ++frame;
    }
    state.counters["cells_drawn"] = static_cast<double>(panning.tilesByLocation.visibleCells());
}
BENCHMARK(MapCullWhilePanning100x100)->Unit(benchmark::kMicrosecond);

void MapCullAndDrawWhilePanning100x100(benchmark::State& state) {
    BenchFolder folder({{"pan.json", benchmaps::mapDocument(100, 3)}});
    harness::Harness h(harness::HarnessOptions{.resourceRoot = folder.resources()});
    utils::GraphicsUtil::init(h.runtime().resources(), {1280, 720, 1280, 720, true, false});
    platform::PhysicsWorld world;
    long frame = 0;
    auto scene = components::AbsoluteLayout::create();
    map::MapParams params;
    params.filename = "pan.json";
    params.physics = &world;
    params.parent = scene;
    params.viewport = [&frame] { return panned(frame); };
    map::Map panning(params);
    for (auto _ : state) {
        // The map's root layout is the camera's content: it moves opposite the view.
        const map::ViewportInfo v = panned(frame);
        panning.getMapLayout()->setLeft(640 - v.x);
        panning.getMapLayout()->setTop(360 - v.y);
        panning.frame();
        h.step();
        ++frame;
    }
    scene->remove();
}
BENCHMARK(MapCullAndDrawWhilePanning100x100)->Unit(benchmark::kMicrosecond);

}  // namespace
