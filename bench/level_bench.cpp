// A level of the test world on the arena map, in the whole headless game: the CPU time from Play
// on the equip overlay to the first frame of play (the 27 loading steps, one per frame, and the
// start), and the CPU time of one display frame of play with the whole HUD up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <memory>
#include <optional>

#include "platform/scene/scene_manager.h"
#include "scripts/engine/world.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/levels/level_scene_params.h"
#include "scripts/services/resource_loader.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"
#include "startup.h"
#include "support/game_harness.h"

namespace {

constexpr const char* LEVEL_SCENE = "bench.levels.arena";

// The game on the title with the test level registered.
class LevelRun {
public:
    LevelRun() {
        std::filesystem::remove_all(documents_);
        std::filesystem::create_directories(documents_);
        ::setenv("HOGS_DOCUMENTS_ROOT", documents_.c_str(), 1);
        utils::log.setWriter([](std::string_view) {});
        h_.emplace(harness::HarnessOptions{.resourceRoot = HOGS_BENCH_RESOURCES});
        game_.emplace(h_->runtime());
        h_->step(130);  // past the splash
        utils::sharedRandom().seed(3);
        levels::LevelParams params;
        params.mapName = "r/worlds/testering/levels/arena_test/arena_test.json";
        game_->scenes().registerScene(LEVEL_SCENE, levels::CampaignFactory::build(std::move(params)));
    }
    ~LevelRun() {
        game_.reset();
        h_.reset();
        ::unsetenv("HOGS_DOCUMENTS_ROOT");
        std::filesystem::remove_all(documents_);
        utils::log.setWriter(utils::Log::standardOutput());
    }
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;

    // Into the level's scene, its equip overlay up.
    void enter() {
        game_->scenes().gotoScene(LEVEL_SCENE, {.params = levels::LevelSceneParams{.levelIndex = 1, .worldIndex = 4}});
        h_->step(20);
    }
    // Play, then frames until the World runs; the frames it took.
    int playToFirstFrame() {
        services::ResourceLoader::start();
        int frames = 0;
        while (!engine::World::getMap() || engine::World::isPaused()) {
            h_->step();
            ++frames;
        }
        return frames;
    }
    void leave() {
        game_->scenes().gotoScene("scripts.scenes.title");
        h_->step(20);
    }
    void frame() { h_->step(); }

private:
    const std::filesystem::path documents_ =
        std::filesystem::temp_directory_path() / ("hogs-level-bench-" + std::to_string(::getpid()));
    std::optional<harness::GameHarness> h_;
    std::optional<startup::Game> game_;
};

void LevelPlayToFirstPlayableFrame(benchmark::State& state) {
    LevelRun run;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.enter();
        state.ResumeTiming();
        frames = run.playToFirstFrame();
        state.PauseTiming();
        run.leave();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(LevelPlayToFirstPlayableFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

void LevelPlayFrameWithHud(benchmark::State& state) {
    LevelRun run;
    run.enter();
    run.playToFirstFrame();
    for (int i = 0; i < 30; ++i) run.frame();
    for (auto _ : state) run.frame();
}
BENCHMARK(LevelPlayFrameWithHud)->Unit(benchmark::kMicrosecond);

}  // namespace
