/*
 * Sets up the process-wide file access and picture loader that the game's Map reads through,
 * builds the map against its own physics world, and undoes it all afterwards. The two utilities
 * are shared state, so a second LoadedMap would replace the first one's setup.
 */
#include "loaded_map.h"

#include <unistd.h>

#include "scripts/utils/file.h"
#include "scripts/utils/graphics.h"

namespace mapcheck {

namespace fs = std::filesystem;

LoadedMap::LoadedMap(const fs::path& resources, const std::string& path, double tilesize)
    : scratch_(fs::temp_directory_path() / ("hogs-map-check-" + std::to_string(::getpid()))) {
    fs::create_directories(scratch_ / "documents");
    files_ = std::make_unique<platform::Files>(platform::FolderRoots{scratch_ / "documents", resources, scratch_ / "tmp"});
    utils::FileUtil::setFiles(files_.get());
    utils::GraphicsUtil::init(std::make_shared<platform::DisplayResources>(resources.string()), {1280, 720, 1280, 720, true, false});
    params_.filename = path;
    params_.physics = &world_;
    params_.tilesize = tilesize;
    try {
        map_ = std::make_unique<map::Map>(params_);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the shared setup is undone here
        // before the error goes on.
        utils::GraphicsUtil::init(nullptr, {});
        utils::FileUtil::setFiles(nullptr);
        fs::remove_all(scratch_);
        throw;
    }
}

LoadedMap::~LoadedMap() {
    // The map goes first, while the loader, files and physics world it was built with still exist.
    map_->destroy();
    map_.reset();
    utils::GraphicsUtil::init(nullptr, {});
    utils::FileUtil::setFiles(nullptr);
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(scratch_, ignored);
}

}  // namespace mapcheck
