// The survival level soaked for 20 waves in the whole headless game: the hero (too tough to fall)
// runs laps round the pond sweeping his bacon round by scripted input, as a player would, while
// the waves come. Measured: the CPU time of the game's own frame (drawing off) over waves 1, 10
// and 20, the slowest frame of wave 20, and the process's peak resident memory at the end.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "platform/runtime/input_script.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/wave.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/levels/level_scene.h"
#include "scripts/levels/survival_factory.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/resource_loader.h"
#include "scripts/services/settings.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"
#include "scripts/utils/screen.h"
#include "startup.h"
#include "support/game_harness.h"

namespace {

constexpr int WAVES = 20;
constexpr int MAX_FRAMES = 30 * 60 * 60;  // an hour of game time
// Mobs still standing this long after their wave's last spawn are struck down: one wedged out of
// reach would hold the soak up for ever.
constexpr int STRAGGLER_FRAMES = 30 * 30;

// Laps round the pond (right, up, left, down, right along its clear rows and columns) with the
// aim held down and swept round the hero once every three seconds.
std::string lapsAndSweeps(int frames) {
    std::ostringstream script;
    const double cx = utils::Screen::centerX(), cy = utils::Screen::centerY(), r = cy * 0.6;
    const auto mouse = [&](int f, const char* phase, double x, double y) {
        script << R"({"frame": )" << f << R"(, "event": {"type": "mouse", "phase": ")" << phase << R"(", "x": )" << x << R"(, "y": )" << y
               << "}}\n";
    };
    const auto key = [&](int f, const char* k, const char* phase) {
        script << R"({"frame": )" << f << R"(, "event": {"type": "key", "key": ")" << k << R"(", "phase": ")" << phase << R"("}})" << "\n";
    };
    const std::pair<const char*, int> legs[] = {{"D", 45}, {"W", 79}, {"A", 96}, {"S", 79}, {"D", 51}};
    std::map<int, std::vector<std::pair<const char*, const char*>>> keys;
    for (int f = 10; f < frames;)
        for (const auto& [k, n] : legs) {
            keys[f].push_back({k, "down"});
            keys[f + n].push_back({k, "up"});
            f += n + 1;
        }
    mouse(1, "down", cx + r, cy);
    for (int f = 2; f <= frames; ++f) {
        const double a = 2 * M_PI * f / 90;
        if (f % 3 == 0) mouse(f, "moved", cx + r * std::cos(a), cy + r * std::sin(a));
        if (auto found = keys.find(f); found != keys.end())
            for (const auto& [k, phase] : found->second) key(f, k, phase);
    }
    return script.str();
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class SurvivalSoak {
public:
    SurvivalSoak() {
        std::filesystem::remove_all(documents_);
        std::filesystem::create_directories(documents_);
        ::setenv("HOGS_DOCUMENTS_ROOT", documents_.c_str(), 1);
        utils::log.setWriter([](std::string_view) {});
        h_.emplace(harness::HarnessOptions{.resourceRoot = HOGS_BENCH_RESOURCES});
        h_->runtime().setDrawFrames(false);
        utils::sharedRandom().seed(3);
        game_.emplace(h_->runtime(), startup::Game::Options{.logLevel = "warn", .level = "r/survival/1/level"});
        // What a player has when Survival opens: world 1 up to level 6, bacon; told about the controls.
        for (int unlocked = 2; unlocked <= 6; ++unlocked) services::LevelManagement::shared().unlockLevel(1, unlocked);
        services::gameEquipment().setEquipedItem("ammo1", std::string(Enums::AmmoName::BACON));
        services::SettingsService::save(services::SettingsService::Setting::HAS_RECIEVED_INSTRUCTIONS, true);
        h_->step(20);
        services::ResourceLoader::start();
        while (!engine::World::getMap() || engine::World::isPaused()) h_->step();
        engine::World::resolve(level().playerEntity)->damageable()->setTotalHps(1e9);
    }
    ~SurvivalSoak() {
        game_.reset();
        h_.reset();
        ::unsetenv("HOGS_DOCUMENTS_ROOT");
        std::filesystem::remove_all(documents_);
        utils::log.setWriter(utils::Log::standardOutput());
    }
    SurvivalSoak(const SurvivalSoak&) = delete;
    SurvivalSoak& operator=(const SurvivalSoak&) = delete;

    levels::Level& level() { return *dynamic_cast<levels::LevelScene&>(*game_->scenes().currentScene()).level(); }
    // The wave shown now (counted across passes), 0 before the first.
    int wave() {
        const auto* shown = levels::SurvivalFactory::shown();
        return shown ? levels::SurvivalFactory::shownWaveNumber(shown->waveNumber, shown->waveItteration, 10) : 0;
    }
    // One frame: its CPU time in ms.
    double frame(platform::InputScript& input, int number) {
        input.pushFrame(h_->runtime(), static_cast<std::uint64_t>(number));
        const auto start = std::chrono::steady_clock::now();
        h_->step();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    // How many it struck.
    int strikeDownStragglers() {
        int struck = 0;
        for (const engine::EntityHandle& e : engine::World::getAlive({std::string(Enums::EntityCategory::ENEMY)}))
            if (engine::Entity* mob = engine::World::resolve(e)) struck += mob->damageable()->applyDamage(1e6);
        return struck;
    }

private:
    const std::filesystem::path documents_ =
        std::filesystem::temp_directory_path() / ("hogs-survival-bench-" + std::to_string(::getpid()));
    std::optional<harness::GameHarness> h_;
    std::optional<startup::Game> game_;
};

struct WaveCost {
    double ms = 0, slowest = 0;
    int frames = 0;
    double mean() const { return frames ? ms / frames : 0; }
};

void SurvivalSoakTwentyWaves(benchmark::State& state) {
    for (auto _ : state) {
        SurvivalSoak soak;
        platform::InputScript input = platform::InputScript::parse(lapsAndSweeps(MAX_FRAMES), "laps");
        std::map<int, WaveCost> costs;
        int spawnedFor = 0, mostEnemies = 0, stragglers = 0;
        for (int f = 1; f <= MAX_FRAMES && soak.level().wavesCompleted < WAVES; ++f) {
            const double ms = soak.frame(input, f);
            WaveCost& cost = costs[soak.wave()];
            cost.ms += ms;
            cost.slowest = std::max(cost.slowest, ms);
            ++cost.frames;
            mostEnemies = std::max(mostEnemies, engine::World::getAliveCount({std::string(Enums::EntityCategory::ENEMY)}));
            spawnedFor = engine::Wave::isRunning() && engine::Wave::isSpawningComplete() ? spawnedFor + 1 : 0;
            if (spawnedFor > STRAGGLER_FRAMES) stragglers += soak.strikeDownStragglers();
        }
        state.counters["waves"] = soak.level().wavesCompleted;
        state.counters["kills"] = soak.level().killedEnemies;
        state.counters["most_enemies"] = mostEnemies;
        state.counters["stragglers"] = stragglers;
        for (int wave : {1, 10, 20}) state.counters["wave" + std::to_string(wave) + "_ms"] = costs[wave].mean();
        state.counters["wave20_slowest_ms"] = costs[20].slowest;
        state.counters["peak_MB"] = static_cast<double>(peakKilobytes()) / 1024.0;
    }
}
BENCHMARK(SurvivalSoakTwentyWaves)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
