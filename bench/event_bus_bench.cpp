// Event bus costs: a firing of a three-part name reaches three lists (the whole name and its
// two prefixes), here 10 listeners each; and the split of a dotted name the map reader does.
#include <benchmark/benchmark.h>

#include <string>

#include "scripts/utils/event_bus.h"
#include "scripts/utils/string.h"

namespace {

void BM_FireThreeLevelNameTenListenersPerLevel(benchmark::State& state) {
    utils::EventBus bus;
    long heard = 0;
    for (const char* name : {"damage.boss-05.12", "damage.boss-05", "damage"}) {
        for (int i = 0; i < 10; ++i) {
            bus.registerListener(name, utils::EventBus::makeListener([&heard](const utils::EventArgs&) { ++heard; }));
        }
    }
    for (auto _ : state) bus.fire("damage.boss-05.12");
    benchmark::DoNotOptimize(heard);
    state.counters["listenerCalls"] = benchmark::Counter(static_cast<double>(heard), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FireThreeLevelNameTenListenersPerLevel);

void BM_FireThreeLevelNameWithArguments(benchmark::State& state) {
    utils::EventBus bus;
    double total = 0;
    for (const char* name : {"damage.boss-05.12", "damage.boss-05", "damage"}) {
        for (int i = 0; i < 10; ++i) {
            bus.registerListener(name, utils::EventBus::makeListener(
                                           [&total](const utils::EventArgs& args) { total += args.number(2); }));
        }
    }
    const int damaged = 1, damaging = 2;
    for (auto _ : state) bus.fire("damage.boss-05.12", damaged, damaging, 25.0);
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_FireThreeLevelNameWithArguments);

void BM_SplitDottedName(benchmark::State& state) {
    const std::string name = "switch.gate1.down";
    for (auto _ : state) benchmark::DoNotOptimize(utils::split(name, "."));
}
BENCHMARK(BM_SplitDottedName);

}  // namespace
