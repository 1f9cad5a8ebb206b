/*
 * Loads one tile map while a JsonMap is constructed. The map file is read and decoded under size
 * and depth limits, readTiledMap turns it into map data with the help of a loader for external
 * tilesets, and the picture paths are then rewritten and checked. Tileset and picture paths taken
 * from the documents pass through underRoot before a file is looked up for them. A failed step
 * throws, so no half-read map comes into being, while features the map ignores only cause a
 * warning.
 */
#include "scripts/map/json_data.h"

#include <optional>
#include <stdexcept>

#include "platform/json/bounded_json.h"
#include "platform/json/json.h"
#include "scripts/map/map_limits.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

namespace map {

namespace {

using utils::log;
namespace FileUtil = utils::FileUtil;
constexpr platform::Folder RESOURCES = platform::Folder::resources;

// An empty folder means the root itself and adds no slash; "maps" and "maps/" both give
// "maps/a.json".
std::string joinPath(const std::string& folder, const std::string& file) {
    if (folder.empty()) return file;
    return folder.back() == '/' ? folder + file : folder + "/" + file;
}

std::string rootPath() { return FileUtil::normalizeSlashes(FileUtil::files().root(RESOURCES).string()); }

// `path` relative to `folder` (a folder under the resource root) as a path under the root.
std::string underRoot(const std::string& path, const std::string& folder, const std::string& label, const std::string& what) {
    const std::string root = rootPath();
    try {
        // The folder is put under the root first, so both places are given to rebasePath in the
        // same form. Its invalid_argument becomes an error that names the document and the path.
        return FileUtil::rebasePath(path, joinPath(root, folder), root);
    } catch (const std::invalid_argument&) {
        throw MapFormatError(label + ": " + what + " \"" + path + "\" leads outside the resource folder");
    }
}

// Read once: a missing file is told from an unreadable one by why the read failed (nullopt).
// Bounded in size and depth before anything is built from it: the map's own limits are checked
// on what this gives.
std::optional<platform::Json> decodeFile(const std::string& path, const std::string& label) {
    const platform::Files& files = FileUtil::files();
    auto text = files.read(RESOURCES, path, MAX_MAP_BYTES);
    // Only a missing file gives nullopt, so each caller can say which file was not found and who
    // asked for it; other failures throw here.
    if (!text && text.errorKind() == platform::ErrorKind::notFound) return std::nullopt;
    if (!text) throw MapFormatError(label + ": cannot be read (" + text.error() + ")");
    auto decoded = platform::decodeBoundedJson(*text, {MAX_MAP_BYTES, MAX_MAP_DEPTH});
    if (!decoded) throw MapFormatError(label + ": is not JSON the map can read (" + decoded.error() + ")");
    return std::move(decoded).value();
}

// One hit is enough: "tiles/a.png" passes when it exists under that name or only as
// "g/m/tiles/a.png".
bool pictureExists(const std::string& image) {
    const platform::Files& files = FileUtil::files();
    for (const char* folder : {"", "g/l/", "g/m/", "g/h/"})
        if (files.exists(RESOURCES, std::string(folder) + image)) return true;
    return false;
}

// Tests presence alone: a key whose value is "false" counts too.
bool hasKey(const Properties& properties, std::string_view key) {
    for (const auto& [k, v] : properties)
        if (k == key) return true;
    return false;
}

void warnAboutIgnoredFeatures(const MapData& map) {
    if (map.orientation != "orthogonal") log.warn("Only orthogonal maps are currently supported");
    // Unlike the layer checks below, the value matters here: "wrap" set to "false" stays silent,
    // and each key set to "true" gives its own warning.
    for (const char* key : {"wrap", "wrapX", "wrapY"})
        for (const auto& [k, v] : map.properties)
            if (k == key && v == "true") log.warn("Maps that wrap are not currently supported");
    for (const LayerData& layer : map.layers) {
        if (!layer.properties) continue;
        if (hasKey(*layer.properties, "parallax") || hasKey(*layer.properties, "parallaxX") ||
            hasKey(*layer.properties, "parallaxY"))
            log.warn("Maps that use parrallax are not currently supported");
        if (hasKey(*layer.properties, "physics")) log.warn("Maps that use physics are not currently supported");
    }
}

}  // namespace

// path_ is built from the two members, not from the parameters, which have been moved from by
// then; it must therefore stay declared after them.
JsonMap::JsonMap(std::string filename, std::string directory)
    : filename_(std::move(filename)), directory_(std::move(directory)), path_(joinPath(directory_, filename_)) {
    const std::optional<platform::Json> document = decodeFile(path_, path_);
    if (!document) {
        log.error("Unable to find map file" + filename_ + " in " + directory_);
        throw MapFormatError(path_ + ": the map file does not exist");
    }
    log.trace("File opened", directory_, filename_);
    log.trace("json parsed");
    // When directoryPathFromFullPath hands back the path itself, the map counts as lying in the
    // root and its folder is "". Without this, the file's own name would serve as the folder for
    // its tilesets and pictures.
    const std::string mapFolder = FileUtil::directoryPathFromFullPath(path_) == path_ ? "" : FileUtil::directoryPathFromFullPath(path_);

    // The loader captures locals by reference, so it may be called only while this constructor
    // runs.
    const TilesetLoader loader = [&](const std::string& source) {
        const std::string path = underRoot(source, mapFolder, path_, "the tileset");
        // The ending is checked before the file is opened and is case-sensitive.
        if (!path.ends_with(".json") && !path.ends_with(".tsj"))
            throw MapFormatError(path_ + ": the tileset \"" + source +
                                 "\" is not a JSON tileset; export it as JSON (.tsj) or embed it in the map");
        std::optional<platform::Json> tileset = decodeFile(path, path);
        if (!tileset) throw MapFormatError(path_ + ": the tileset \"" + source + "\" does not exist");
        // The tileset's own folder is handed over with it, because paths inside the tileset start
        // there and not at the map's folder.
        const std::string folder = FileUtil::directoryPathFromFullPath(path) == path ? "" : FileUtil::directoryPathFromFullPath(path);
        return ExternalTileset{std::move(*tileset), path, folder};
    };
    mapData_ = readTiledMap(*document, path_, loader);
    // Warnings come before the picture checks, so they are logged even when a missing picture then
    // stops the read.
    warnAboutIgnoredFeatures(mapData_);

    for (TilesetData& tileset : mapData_.tilesets) {
        tileset.image = underRoot(tileset.image, tileset.imageFolder.value_or(mapFolder), path_, "the tileset picture");
        // The picture path now starts at the resource root, so the folder is cleared; applying it
        // again would lead to a wrong path.
        tileset.imageFolder.reset();
        if (!pictureExists(tileset.image))
            throw MapFormatError(path_ + ": the tileset picture \"" + tileset.image + "\" of tileset \"" + tileset.name +
                                 "\" does not exist");
    }
}

}  // namespace map
