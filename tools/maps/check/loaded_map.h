#pragma once
// A tile map built by the game's own Map from a resource folder, without a window or a level:
// the file access, the picture loader and a physics world are set up for it and put back when
// it goes. One at a time.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/files/files.h"
#include "platform/physics/physics_world.h"
#include "scripts/map/map.h"

namespace mapcheck {

class LoadedMap {
public:
    // `path` under `resources`; throws what the map's reader throws (MapFormatError and the like).
    LoadedMap(const std::filesystem::path& resources, const std::string& path, double tilesize);
    ~LoadedMap();
    LoadedMap(const LoadedMap&) = delete;
    LoadedMap& operator=(const LoadedMap&) = delete;

    map::Map& map() { return *map_; }

private:
    std::filesystem::path scratch_;
    std::unique_ptr<platform::Files> files_;
    platform::PhysicsWorld world_;
    map::MapParams params_;
    std::unique_ptr<map::Map> map_;
};

}  // namespace mapcheck
