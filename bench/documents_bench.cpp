// Documents of 40,000 keys (0.74 MB, as a hostile inventory): decoding with the ordered type's
// own parser (every key looked up from the start) against the bounded decoder, and a query of
// the inventory once the document is in memory (120 of them stood for 120 frames).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/files.h"
#include "platform/json/bounded_json.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

namespace {

std::string manyKeys(int count) {
    std::string text = "{\"gem\": 5";
    for (int i = 0; i < count; ++i) text += ", \"junk." + std::to_string(i) + "\": " + std::to_string(i);
    return text + "}";
}

void BM_DecodeOrderedJson40000Keys(benchmark::State& state) {
    const std::string text = manyKeys(40'000);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Json::parse(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeOrderedJson40000Keys)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DecodeBoundedJson40000Keys(benchmark::State& state) {
    const std::string text = manyKeys(40'000);
    for (auto _ : state) {
        auto decoded = platform::decodeBoundedJson(text);
        if (!decoded) state.SkipWithError(decoded.error().c_str());
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeBoundedJson40000Keys)->Unit(benchmark::kMillisecond);

void BM_InventoryQueryOf40000KeyDocument(benchmark::State& state) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("hogs-bench-documents-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "inventory.json") << manyKeys(40'000);
    platform::Files files(platform::FolderRoots{root, root / "res", root / "tmp"});
    utils::FileUtil::setFiles(&files);
    utils::log.setWriter([](std::string_view) {});
    double gems = services::InventoryService::get("gem");  // the one read from disk
    if (gems != 5) state.SkipWithError("the document did not read");
    for (auto _ : state) gems += services::InventoryService::get("gem");
    benchmark::DoNotOptimize(gems);
    utils::FileUtil::setFiles(nullptr);
    utils::log.setWriter(utils::Log::standardOutput());
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_InventoryQueryOf40000KeyDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
