// Loads Tiled JSON maps through the game's reader without a window and prints, per file, the
// load time split into reading and parsing the JSON (the map and its external tilesets),
// building the map and loading its tileset pictures, the tile and object counts, or the error
// that stopped it: the reader's, or what a level refuses of its objects (boxes off the map, not
// exactly one hero). It is how a map made outside the project is tried. The files given share
// one game, as the levels of a run do: a picture two maps use is decoded for the first.
// Usage: map_load [--root DIR] [--tilesize N] FILE...
//   --root: the resource folder the maps and their tileset pictures must lie in (default: each
//   file's own folder).
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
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

constexpr const char* USAGE = "usage: map_load [--root DIR] [--tilesize N] FILE...\n";

struct Result {
    double parseMicros = 0, buildMicros = 0, pictureMicros = 0;
    std::size_t tiles = 0, objects = 0;
};

double microsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

std::size_t tileCount(const map::Map& loaded) {
    std::size_t tiles = 0;
    for (const auto& [index, layer] : loaded.layers)
        for (std::uint32_t gid : *layer->data.data) tiles += gid != 0;
    return tiles;
}

// The game of the run: files, graphics and the pictures they decoded, for one resource folder
// at a time (a file under another root starts a game of its own).
class Game {
public:
    explicit Game(const fs::path& scratch) : scratch_(scratch) {}
    ~Game() { end(); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void enter(const fs::path& root) {
        if (files_ && root == root_) return;
        end();
        root_ = root;
        files_ = std::make_unique<platform::Files>(platform::FolderRoots{scratch_ / "documents", root, scratch_ / "tmp"});
        utils::FileUtil::setFiles(files_.get());
        utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(root.string()), {1280, 720, 1280, 720, true, false});
    }

private:
    void end() {
        if (!files_) return;
        utils::GraphicsUtil::init(nullptr, {});
        utils::FileUtil::setFiles(nullptr);
        files_.reset();
    }

    fs::path scratch_;
    fs::path root_;
    std::unique_ptr<platform::Files> files_;
};

Result load(const fs::path& root, const fs::path& file, double tilesize) {
    platform::PhysicsWorld world;
    map::MapParams params;
    params.filename = fs::relative(file, root).generic_string();
    params.physics = &world;
    params.tilesize = tilesize;
    Result result;
    // The map reads its JSON itself: building is what its construction takes beyond one read,
    // the faster of one before and one after it. The pictures are decoded first, so that
    // building finds them in the store.
    const auto timedRead = [&params] {
        const auto start = std::chrono::steady_clock::now();
        const map::JsonMap read(params.filename, "");
        const double micros = microsSince(start);
        std::vector<std::string> pictures;
        for (const map::TilesetData& tileset : read.getData().tilesets) pictures.push_back(tileset.image);
        return std::pair{micros, pictures};
    };
    const auto [firstRead, pictures] = timedRead();
    auto start = std::chrono::steady_clock::now();
    for (const std::string& picture : pictures)
        utils::GraphicsUtil::displayResources()->images().surface(utils::GraphicsUtil::getImagePath(picture));
    result.pictureMicros = microsSince(start);
    start = std::chrono::steady_clock::now();
    map::Map loaded(params);
    const double construction = microsSince(start);
    result.parseMicros = std::min(firstRead, timedRead().first);
    result.buildMicros = std::max(0.0, construction - result.parseMicros);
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
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", USAGE);
            std::printf("Loads Tiled JSON maps through the game's reader, without a window, as a level would, and prints\n"
                        "for each the time spent reading and parsing its JSON, building the map and loading its tileset\n"
                        "pictures, its tile and object counts and the reader's warnings, or the mistake that stops it.\n"
                        "The maps share one game: a picture is decoded once for all the maps that use it.\n"
                        "  --root DIR    the resource folder the maps and their pictures lie in (default: each map's folder)\n"
                        "  --tilesize N  the tile size the map is built at (default 64)\n");
            return EXIT_SUCCESS;
        }
        if (arg == "--root" && i + 1 < argc) {
            root = fs::absolute(argv[++i]);
        } else if (arg == "--tilesize" && i + 1 < argc) {
            tilesize = std::strtod(argv[++i], nullptr);
        } else {
            maps.push_back(fs::absolute(arg));
        }
    }
    if (maps.empty() || !(tilesize > 0)) {
        std::fprintf(stderr, "%s", USAGE);
        return 2;
    }
    const fs::path scratch = fs::temp_directory_path() / ("hogs-map-load-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "documents");
    std::vector<std::string> warnings;
    utils::log.setWriter([&warnings](std::string_view line) {
        if (line.starts_with("warn") || line.starts_with("error")) warnings.emplace_back(line);
    });
    int failures = 0;
    {
    Game game(scratch);
    for (const fs::path& file : maps) {
        warnings.clear();
        const fs::path base = root ? *root : file.parent_path();
        try {
            game.enter(base);
            const Result r = load(base, file, tilesize);
            std::printf("%s: %.0f us (JSON %.0f, building %.0f, pictures %.0f), %zu tiles, %zu objects\n", file.string().c_str(),
                        r.parseMicros + r.buildMicros + r.pictureMicros, r.parseMicros, r.buildMicros, r.pictureMicros, r.tiles,
                        r.objects);
        } catch (const std::exception& e) {
            ++failures;
            std::printf("%s: error: %s\n", file.string().c_str(), e.what());
        }
        for (const std::string& w : warnings) std::printf("  %s\n", w.c_str());
    }
    }
    fs::remove_all(scratch);
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
