#pragma once
// A fresh resource folder holding the review maps and their tileset picture under "maps/", the
// text font and the speech bubble's picture (entities on the map talk), the graphics handed that
// folder, and a physics world for the map to own bodies in.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/game_folders.h"
#include "platform/json/json.h"
#include "platform/physics/physics_world.h"
#include "scripts/map/map.h"
#include "scripts/utils/graphics.h"

namespace maptest {

inline const std::filesystem::path DATA = std::filesystem::path(HOGS_TEST_SOURCE_ROOT) / "tests/game/scripts/map/data";

inline platform::Json readData(const std::string& name) {
    return *platform::decodeJson(gametest::contentOf(DATA / name));
}

class MapFolders {
public:
    MapFolders() {
        std::filesystem::create_directories(folders.resources() / "maps");
        for (const char* file : {"review_old.json", "review_new.json", "review_tiles.png"})
            std::filesystem::copy_file(DATA / file, folders.resources() / "maps" / file);
        const std::filesystem::path built = HOGS_TEST_RESOURCE_ROOT;
        for (const char* file : {"fonts/RobotoCondensed-Regular.ttf", "images/speech.png"}) {
            std::filesystem::create_directories((folders.resources() / file).parent_path());
            std::filesystem::copy_file(built / file, folders.resources() / file);
        }
        // A desktop at full size: the pictures are read at their own paths.
        utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(folders.resources().string()),
                                  {1280, 720, 1280, 720, true, false});
    }
    ~MapFolders() { utils::GraphicsUtil::init(nullptr, {}); }

    void write(const std::string& path, const platform::Json& document) {
        gametest::writeText(folders.resources() / path, platform::encodeJson(document));
    }

    map::MapParams params(const std::string& file) {
        map::MapParams p;
        p.filename = file;
        p.directory = "maps";
        p.physics = &world;
        return p;
    }

    gametest::GameFolders folders;
    platform::PhysicsWorld world;
};

}  // namespace maptest
