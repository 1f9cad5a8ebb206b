// Loads Tiled JSON maps through the game's reader without a window and prints, per file, the
// load time, the tile and object counts, or the error that stopped it: the reader's, or what a
// level refuses of its objects (boxes off the map, not exactly one hero). It is how a map made
// outside the project is tried.
// Usage: map_load [--root DIR] [--tilesize N] FILE...
//   --root: the resource folder the maps and their tileset pictures must lie in (default: each
//   file's own folder).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/physics/physics_world.h"
#include "scripts/engine/map_objects.h"
#include "scripts/map/map.h"
#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/log.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    double micros = 0;
    std::size_t tiles = 0, objects = 0;
};

std::size_t tileCount(const map::Map& loaded) {
    std::size_t tiles = 0;
    for (const auto& [index, layer] : loaded.layers)
        for (std::uint32_t gid : *layer->data.data) tiles += gid != 0;
    return tiles;
}

Result load(const fs::path& root, const fs::path& file, double tilesize, const fs::path& scratch) {
    const platform::Files files(platform::FolderRoots{scratch / "documents", root, scratch / "tmp"});
    utils::FileUtil::setFiles(&files);
    utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(root.string()), {1280, 720, 1280, 720, true, false});
    platform::PhysicsWorld world;
    map::MapParams params;
    params.filename = fs::relative(file, root).generic_string();
    params.physics = &world;
    params.tilesize = tilesize;
    const auto start = std::chrono::steady_clock::now();
    map::Map loaded(params);
    Result result;
    result.micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    result.tiles = tileCount(loaded);
    // What the level asks of the objects once the map is read.
    const std::vector<map::MapObject> objects = loaded.getObjects();
    engine::MapObjects::check(loaded, objects);
    engine::MapObjects::requireOneHero(engine::MapObjects::heroCount(objects), params.filename);
    result.objects = objects.size();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> maps;
    std::optional<fs::path> root;
    double tilesize = 64;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--root" && i + 1 < argc) {
            root = fs::absolute(argv[++i]);
        } else if (arg == "--tilesize" && i + 1 < argc) {
            tilesize = std::strtod(argv[++i], nullptr);
        } else {
            maps.push_back(fs::absolute(arg));
        }
    }
    if (maps.empty() || !(tilesize > 0)) {
        std::fprintf(stderr, "usage: map_load [--root DIR] [--tilesize N] FILE...\n");
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("hogs-map-load-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "documents");
    std::vector<std::string> warnings;
    utils::log.setWriter([&warnings](std::string_view line) {
        if (line.starts_with("warn") || line.starts_with("error")) warnings.emplace_back(line);
    });
    int failures = 0;
    for (const fs::path& file : maps) {
        warnings.clear();
        const fs::path base = root ? *root : file.parent_path();
        try {
            const Result r = load(base, file, tilesize, scratch);
            std::printf("%s: %.0f us, %zu tiles, %zu objects\n", file.string().c_str(), r.micros, r.tiles, r.objects);
        } catch (const std::exception& e) {
            ++failures;
            std::printf("%s: error: %s\n", file.string().c_str(), e.what());
        }
        for (const std::string& w : warnings) std::printf("  %s\n", w.c_str());
    }
    utils::GraphicsUtil::init(nullptr, {});
    utils::FileUtil::setFiles(nullptr);
    fs::remove_all(scratch);
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
