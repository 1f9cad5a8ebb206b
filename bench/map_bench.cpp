// Tile map costs: loading a 200 x 200 map of 6 layers (time and the growth of the peak memory),
// and a 100 x 100 map culled while the camera pans, without and with drawing the frame
// (microseconds per frame).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "platform/physics/physics_world.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/map/map.h"
#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/log.h"
#include "testing/harness/harness.h"

namespace {

namespace fs = std::filesystem;
using platform::Json;

// A tileset of 8 x 8 frames of 32 pixels; frames 9 to 16 are walls that block walking and flying.
Json tileset() {
    Json walls = Json::object();
    for (int i = 8; i < 16; ++i) walls[std::to_string(i)] = Json{{"terrain", {0, 0, 0, 0}}};
    return Json{{"firstgid", 1}, {"name", "bench"}, {"image", "tiles.png"}, {"imagewidth", 256}, {"imageheight", 256},
                {"tilewidth", 32}, {"tileheight", 32}, {"margin", 0}, {"spacing", 0}, {"tiles", walls},
                {"terrains", {{{"name", "wall"}, {"tile", -1}, {"properties", {{"canWalk", "false"}, {"canFly", "false"}}}}}}};
}

// Ground everywhere, then layers a fifth full of decoration and walls, with some flips.
Json mapDocument(int size, int layers) {
    std::mt19937 random(7);
    Json doc{{"orientation", "orthogonal"}, {"width", size}, {"height", size}, {"tilewidth", 32}, {"tileheight", 32},
             {"tilesets", {tileset()}}, {"layers", Json::array()}};
    for (int l = 0; l < layers; ++l) {
        Json data = Json::array();
        for (int i = 0; i < size * size; ++i) {
            if (l == 0) {
                data.push_back(1 + static_cast<int>(random() % 8));
            } else if (random() % 5 == 0) {
                const std::uint32_t flags = (random() % 4 == 0) ? 0x80000000u : 0u;
                data.push_back(flags + 1 + static_cast<std::uint32_t>(random() % 64));
            } else {
                data.push_back(0);
            }
        }
        doc["layers"].push_back(Json{{"name", l == 1 ? "default" : "layer" + std::to_string(l)}, {"type", "tilelayer"},
                                     {"width", size}, {"height", size}, {"data", data}});
    }
    return doc;
}

void writePicture(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 64; ++i) {
        const SDL_Rect r{(i % 8) * 32 + 2, (i / 8) * 32 + 2, 28, 28};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, static_cast<Uint8>(i * 4), 140, static_cast<Uint8>(255 - i * 4), 255));
    }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// A resource folder with the maps, the graphics and files handed to it.
class BenchFolder {
public:
    BenchFolder()
        : root_(fs::temp_directory_path() / ("hogs-map-bench-" + std::to_string(::getpid()))),
          files_((fs::create_directories(root_ / "res"), fs::create_directories(root_ / "documents"),
                  platform::FolderRoots{root_ / "documents", root_ / "res", root_ / "tmp"})) {
        writePicture(root_ / "res/tiles.png");
        std::ofstream(root_ / "res/big.json") << platform::encodeJson(mapDocument(200, 6));
        std::ofstream(root_ / "res/pan.json") << platform::encodeJson(mapDocument(100, 3));
        utils::FileUtil::setFiles(&files_);
        utils::log.setLevel("error");
    }
    ~BenchFolder() {
        utils::log.setLevel("debug");
        utils::GraphicsUtil::init(nullptr, {});
        utils::FileUtil::setFiles(nullptr);
        fs::remove_all(root_);
    }
    std::string resources() const { return (root_ / "res").string(); }

private:
    fs::path root_;
    platform::Files files_;
};

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void MapLoad200x200SixLayers(benchmark::State& state) {
    BenchFolder folder;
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
    BenchFolder folder;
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
    BenchFolder folder;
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
