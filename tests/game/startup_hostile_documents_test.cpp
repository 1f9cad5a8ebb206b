// The whole game against documents a hostile hand left: it starts, reaches the level's equip
// overlay and ends with it open (the gem counter saves then), without waiting, throwing or
// writing outside its folder. A document that cannot be written turns saves off, said once;
// anything that is no document is set aside; a journal that does not fit is kept aside.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/startup_fixture.h"
#include "scripts/overlays/player_equip.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/documents_saves.h"
#include "startup.h"
#include "testing/harness/harness.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* TEST_LEVEL = "r/worlds/testering/levels/x-1/x-1";

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

struct Hostile {
    const char* name;
    // Lays the trap in the documents folder (or around it); returns the folder the game is given.
    std::function<fs::path(const fs::path& documents)> make;
    bool savesOff;
    const char* setAside;  // the start of the backup's name start-up makes, if any
    const char* kept;      // a file (from the folder the trap is laid in) that must stay as laid
    const char* keptText;
};

const Hostile HOSTILE[] = {
    {"a documents folder behind a regular file",
     [](const fs::path& documents) {
         writeText(documents / "a file", "in the way");
         return documents / "a file" / "hogsworth";
     },
     true, nullptr, "a file", "in the way"},
    {"equipment.json a link leading out of the folder",
     [](const fs::path& documents) {
         fs::create_directories(documents / "game");
         writeText(documents / "outside.json", "{\"initialized\": true}");
         fs::create_symlink(documents / "outside.json", documents / "game" / "equipment.json");
         return documents / "game";
     },
     true, nullptr, "outside.json", "{\"initialized\": true}"},
    {"inventory.json a link in a loop",
     [](const fs::path& documents) {
         fs::create_symlink("inventory.json", documents / "inventory.json");
         return documents;
     },
     true, nullptr, nullptr, nullptr},
    {"equipment.json a pipe no one writes to",
     [](const fs::path& documents) {
         ::mkfifo((documents / "equipment.json").c_str(), 0644);
         return documents;
     },
     false, "equipment.corrupt-", nullptr, nullptr},
    {"a journal that replaces a whole document",
     [](const fs::path& documents) {
         writeText(documents / "settings.json", "{\"music\": 0.3}");
         writeText(documents / "journal.json",
                   R"({"changes": [{"document": "settings.json", "pointer": "", "value": 5}]})");
         return documents;
     },
     false, "journal.corrupt-", "settings.json", "{\"music\": 0.3}"},
};

class HostileDocuments : public StartupFixture, public testing::WithParamInterface<std::size_t> {};

TEST_P(HostileDocuments, TheGameStartsReachesTheEquipOverlayAndEndsWithItOpen) {
    const Hostile& hostile = HOSTILE[GetParam()];
    const fs::path folder = hostile.make(documents.path());
    ::setenv("HOGS_DOCUMENTS_ROOT", folder.c_str(), 1);
    std::vector<std::string> lines;
    utils::log.setWriter([&lines](std::string_view line) { lines.emplace_back(line); });
    {
        harness::Harness h(device("desktop"));
        startup::Game game(h.runtime(), startup::Game::Options{.logLevel = "warn", .level = TEST_LEVEL});
        h.step(30);
        ASSERT_NE(dynamic_cast<const overlays::PlayerEquipOverlay*>(game.scenes().overlay()), nullptr);
        EXPECT_EQ(utils::Documents::savesOn(), !hostile.savesOff);
        services::InventoryService::save("gem", 40);  // the counter saves its balance as the game ends
        EXPECT_EQ(services::InventoryService::get("gem"), 40);
    }
    utils::log.setWriter([](std::string_view) {});
    const auto count = [&lines](std::string_view text) {
        return std::count_if(lines.begin(), lines.end(), [text](const std::string& l) { return l.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("Saves are off"), hostile.savesOff ? 1 : 0);
    EXPECT_EQ(count("Leaving the screens"), 0);
    if (hostile.kept) {
        EXPECT_EQ(contentOf(documents.path() / hostile.kept), hostile.keptText);
    }
    if (hostile.setAside) {
        bool found = false;
        for (const auto& entry : fs::directory_iterator(folder))
            found = found || entry.path().filename().string().starts_with(hostile.setAside);
        EXPECT_TRUE(found) << hostile.setAside;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTrap, HostileDocuments, testing::Range<std::size_t>(0, std::size(HOSTILE)),
                         [](const auto& info) {
                             std::string name = HOSTILE[info.param].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
