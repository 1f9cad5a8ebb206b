#pragma once
// The benchmarks' tile maps: a generated tileset picture, maps of ground, decoration and walls,
// and a temporary resource folder holding them, handed to the file and graphics modules.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/log.h"

namespace benchmaps {

namespace fs = std::filesystem;
using platform::Json;


// A tileset of 8 x 8 frames of 32 pixels; frames 9 to 16 are walls that block walking and flying.
inline Json tileset() {
    Json walls = Json::object();
    for (int i = 8; i < 16; ++i) walls[std::to_string(i)] = Json{{"terrain", {0, 0, 0, 0}}};
    return Json{{"firstgid", 1}, {"name", "bench"}, {"image", "tiles.png"}, {"imagewidth", 256}, {"imageheight", 256},
                {"tilewidth", 32}, {"tileheight", 32}, {"margin", 0}, {"spacing", 0}, {"tiles", walls},
                {"terrains", {{{"name", "wall"}, {"tile", -1}, {"properties", {{"canWalk", "false"}, {"canFly", "false"}}}}}}};
}

// Ground everywhere, then layers a fifth full of decoration and walls, with some flips.
inline Json mapDocument(int size, int layers) {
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

inline void writePicture(const fs::path& file) {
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
    // With `pictures`, res/images is the built resource root's, for sprites with their real looks.
    explicit BenchFolder(const std::vector<std::pair<std::string, Json>>& maps, bool pictures = false)
        : root_(fs::temp_directory_path() / ("hogs-map-bench-" + std::to_string(::getpid()))),
          files_((fs::create_directories(root_ / "res"), fs::create_directories(root_ / "documents"),
                  platform::FolderRoots{root_ / "documents", root_ / "res", root_ / "tmp"})) {
        writePicture(root_ / "res/tiles.png");
        if (pictures) fs::create_directory_symlink(fs::path(HOGS_BENCH_RESOURCES) / "images", root_ / "res/images");
        for (const auto& [name, document] : maps) std::ofstream(root_ / "res" / name) << platform::encodeJson(document);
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

}  // namespace benchmaps
