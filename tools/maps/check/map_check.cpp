// Checks the committed tile maps of the built resource root: each requirements table under r/
// names its map, which is loaded through the game's own reader and checked against the table;
// with --round-trip each map goes through the Tiled editor and back instead.
// Usage: map_check --res DIR [--round-trip | --grid] [TABLE...]
//   --grid: also prints each map's walk grid ("#" blocked), for finding why a place is cut off.
//   TABLE: a requirements table's path under DIR (default: every r/**/requirements.json).
// Exits 0 when every map passes, 1 when one fails, 77 when --round-trip finds no Tiled.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loaded_map.h"
#include "map_checker.h"
#include "requirements.h"
#include "round_trip.h"
#include "scripts/utils/log.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> allTables(const fs::path& resources) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(resources / "r"))
        if (entry.path().filename() == "requirements.json") out.push_back(fs::relative(entry.path(), resources).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

mapcheck::Requirements readTable(const fs::path& resources, const std::string& table) {
    std::ifstream in(resources / table);
    if (!in) throw mapcheck::RequirementsError(table + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    auto document = platform::decodeJson(text.str());
    if (!document) throw mapcheck::RequirementsError(table + ": is not JSON: " + document.error());
    return mapcheck::readRequirements(document.value(), table);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path resources;
    bool roundTrip = false, grid = false;
    std::vector<std::string> tables;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--res" && i + 1 < argc) resources = argv[++i];
        else if (arg == "--round-trip") roundTrip = true;
        else if (arg == "--grid") grid = true;
        else tables.push_back(arg);
    }
    if (resources.empty()) {
        std::fprintf(stderr, "usage: map_check --res DIR [--round-trip | --grid] [TABLE...]\n");
        return 2;
    }
    if (roundTrip && !mapcheck::tiledInstalled()) {
        std::printf("map_check: skipped: the Tiled editor (tiled) is not installed; tools/setup installs it\n");
        return 77;
    }
    if (tables.empty()) tables = allTables(resources);
    std::vector<std::string> warnings;
    utils::log.setWriter([&warnings](std::string_view line) {
        if (line.starts_with("warn") || line.starts_with("error")) warnings.emplace_back(line);
    });
    int failed = 0;
    for (const std::string& table : tables) {
        std::vector<std::string> problems;
        std::string mapPath = table;
        warnings.clear();
        try {
            const mapcheck::Requirements req = readTable(resources, table);
            mapPath = (fs::path(table).parent_path() / req.map).lexically_normal().generic_string();
            if (roundTrip) {
                if (auto differs = mapcheck::roundTrip(resources, mapPath)) problems.push_back(*differs);
            } else {
                mapcheck::LoadedMap loaded(resources, mapPath, req.tilesize);
                problems = mapcheck::checkMap(loaded.map(), req);
                if (grid) std::printf("%s:\n%s", mapPath.c_str(), mapcheck::drawWalkGrid(loaded.map()).c_str());
                for (const std::string& w : warnings) problems.push_back("the reader says: " + w);
            }
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
        if (problems.empty()) {
            std::printf("%s: ok\n", mapPath.c_str());
            continue;
        }
        ++failed;
        for (const std::string& p : problems) std::printf("%s: %s\n", mapPath.c_str(), p.c_str());
    }
    std::printf("map_check: %zu maps, %d failed%s\n", tables.size(), failed, roundTrip ? " the Tiled round trip" : "");
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
