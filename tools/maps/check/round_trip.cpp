/*
 * Sends a copy of a map through Tiled in a temporary folder and compares how the game's reader
 * understands the copy and the export. roundTrip prepares the folder, runs the program through the
 * shell and calls readMap on both files; difference then puts a name to the first mismatch. A
 * failed export or reading comes back as text, while a file error during preparation is thrown.
 * The folder is named by process id and the file access is set globally, so calls within one
 * process must not overlap.
 */
#include "round_trip.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files/files.h"
#include "scripts/map/json_data.h"
#include "scripts/utils/file.h"

namespace mapcheck {

namespace fs = std::filesystem;

namespace {

// Makes a path one word for a POSIX shell. Inside single quotes only the quote itself is special,
// so each one closes the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const fs::path& path) {
    std::string out = "'";
    for (char c : path.string()) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The first place where two readings of a map differ.
std::string difference(const map::MapData& a, const map::MapData& b) {
    if (a.orientation != b.orientation || a.width != b.width || a.height != b.height || a.tilewidth != b.tilewidth ||
        a.tileheight != b.tileheight)
        return "the map's size or orientation";
    if (a.properties != b.properties) return "the map's properties";
    if (a.tilesets != b.tilesets) return "the tilesets";
    if (a.layers.size() != b.layers.size())
        return "the number of layers (" + std::to_string(a.layers.size()) + " against " + std::to_string(b.layers.size()) + ")";
    // Layers are compared by position, which the equal counts above make possible. Two swapped
    // layers therefore show up as a changed name.
    for (std::size_t i = 0; i < a.layers.size(); ++i) {
        const map::LayerData& x = a.layers[i];
        const map::LayerData& y = b.layers[i];
        const std::string where = "layer \"" + x.name + "\"";
        if (x.name != y.name) return "the name of layer " + std::to_string(i + 1) + " (\"" + y.name + "\")";
        if (x.properties != y.properties) return "the properties of " + where;
        if (x.data != y.data || x.width != y.width || x.height != y.height) return "the tiles of " + where;
        if (x.objects.has_value() != y.objects.has_value()) return "the kind of " + where;
        // The check before this ensures that both sides have objects or neither has, so testing x
        // alone is enough to dereference y.
        if (!x.objects) continue;
        if (x.objects->size() != y.objects->size()) return "the number of objects of " + where;
        for (std::size_t k = 0; k < x.objects->size(); ++k)
            if ((*x.objects)[k] != (*y.objects)[k]) return "object \"" + (*x.objects)[k].name + "\" of " + where;
    }
    // Reached when the models are unequal in a part that none of the checks above looks at.
    return "something the reader keeps";
}

// FileUtil is given a pointer to a local object, so it has to be cleared on the normal path and on
// the throwing one before `files` goes out of scope.
map::MapData readMap(const fs::path& root, const std::string& path) {
    const platform::Files files(platform::FolderRoots{root / "documents", root, root / "tmp"});
    utils::FileUtil::setFiles(&files);
    try {
        map::JsonMap json(path, "");
        map::MapData data = json.getData();
        utils::FileUtil::setFiles(nullptr);
        return data;
    } catch (...) {
        utils::FileUtil::setFiles(nullptr);
        throw;
    }
}

}  // namespace

bool tiledInstalled() { return std::system("command -v tiled >/dev/null 2>&1") == 0; }

std::optional<std::string> roundTrip(const fs::path& resources, const std::string& path) {
    // A folder of its own with the map and the tilesets at their places under the root, so the
    // paths Tiled writes into the export stay inside it (copies: the confined file access
    // refuses links that lead out of the root).
    const fs::path work = fs::temp_directory_path() / ("hogs-round-trip-" + std::to_string(::getpid()));
    // Leftovers of an earlier process with the same id would make copy_file throw, as it does not
    // overwrite by default.
    fs::remove_all(work);
    const fs::path tilesets = resources / "images" / "tilesets";
    fs::create_directories(work / "images" / "tilesets");
    for (const auto& entry : fs::directory_iterator(tilesets)) {
        if (entry.path().extension() == ".json") fs::copy_file(entry.path(), work / "images" / "tilesets" / entry.path().filename());
        if (entry.path().extension() == ".png") fs::copy_file(entry.path(), work / "images" / "tilesets" / entry.path().filename());
    }
    const fs::path original = work / path;
    fs::create_directories(original.parent_path());
    fs::copy_file(resources / path, original);
    // The export lands beside the map, "maps/a.json" giving "maps/a.export.json", so relative
    // tileset paths start from the same folder in both.
    const std::string exportName = fs::path(path).replace_extension(".export.json").generic_string();
    const fs::path exported = work / exportName;
    const fs::path log = work / "tiled.log";
    // The offscreen platform lets Qt run without a display. Both output streams go to the log,
    // which is quoted if the export fails.
    const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json " + quoted(original) + " " + quoted(exported) + " >" +
                                quoted(log) + " 2>&1";
    std::optional<std::string> result;
    // A zero exit status alone is not taken as success; the exported file must exist too.
    if (std::system(command.c_str()) != 0 || !fs::exists(exported)) {
        std::ifstream in(log);
        std::stringstream said;
        said << in.rdbuf();
        result = "Tiled could not export it: " + said.str();
    } else {
        try {
            const map::MapData before = readMap(work, path);
            const map::MapData after = readMap(work, exportName);
            if (!(before == after)) result = "the game reads Tiled's export differently: " + difference(before, after) + " changed";
        } catch (const std::exception& e) {
            result = std::string("the game cannot read Tiled's export: ") + e.what();
        }
    }
    // The overload with an error code does not throw on a failed removal, so cleaning up cannot
    // replace the result.
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return result;
}

}  // namespace mapcheck
