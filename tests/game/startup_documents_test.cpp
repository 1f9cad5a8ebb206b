// Start-up against the player's documents as a damaged disk or a hostile hand leaves them:
// every kind of unreadable document is survived, kept aside byte for byte and read as its
// default; damaged values fall back alone; an interrupted purchase is finished; and a start that
// changes nothing writes nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "config.h"
#include "game/startup_fixture.h"
#include "platform/files/test_folder.h"
#include "scripts/controls/joystick_config.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"
#include "scripts/services/stats.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/log.h"
#include "startup.h"
#include "testing/harness/harness.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so that NUL bytes and line ends come back unchanged for the byte-for-byte
// comparisons. A file that cannot be opened gives an empty string.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// text is on disk before the game that must read it is started.
void writeText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class StartupDocuments : public StartupFixture {
protected:
    static harness::HarnessOptions desktop() { return device("desktop"); }
    // Starts the game and plays through the splash (which builds the equipment) to the title.
    void startAndReachTheTitle(harness::Harness& h, startup::Game& game) {
        (void)h;
        h.step(125);  // the splash lasts about 3950 ms
        ASSERT_EQ(game.scenes().currentSceneName(), "scripts.scenes.title");
    }
    // The backups of one document, by name.
    std::vector<fs::path> backupsOf(const std::string& document) const {
        // The stem drops the extension: inventory.json is looked up as inventory.corrupt-, and
        // whatever follows that in the name is ignored.
        const std::string prefix = fs::path(document).stem().string() + ".corrupt-";
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(documents.path()))
            if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
        return found;
    }
    fs::path at(const std::string& document) const { return documents.path() / document; }

    utils::EventBus bus_;
};

// Each document of the player, with a query that reads it and says whether it read the defaults.
struct Document {
    const char* name;
    std::function<bool(utils::EventBus&)> readsDefaults;
};

// The position in this table is the first test parameter. Each query turns on one telling value,
// such as no stored setting, no gems, a level without a high score or world 2 still locked.
const Document DOCUMENTS[] = {
    {"settings.json", [](utils::EventBus&) {
         // stored() is asked instead of get(), because get() takes a fallback from its caller and
         // would hide whether a value had been there.
         return services::SettingsService::stored(services::SettingsService::Setting::LOCK_ON).is_null();
     }},
    {"inventory.json", [](utils::EventBus&) { return services::InventoryService::get("gem") == 0; }},
    {"equipment.json", [](utils::EventBus&) {
         return services::gameEquipment().getEquipedItem("face")->getName() == "sunglasses";
     }},
    {"stats.json", [](utils::EventBus&) { return services::StatsService::getTotalStats().empty(); }},
    {"user_level_info.json", [](utils::EventBus& bus) {
         services::WorldManagement worlds(bus);
         return !services::LevelManagement(worlds, bus).getHighScore(1, 1).has_value();
     }},
    {"user_survival_levels_info.json", [](utils::EventBus& bus) {
         return !services::SurvivalLevelManagement(bus).getSurvivalHighestWaveCompleted(1).has_value();
     }},
    {"user_world_info.json", [](utils::EventBus& bus) { return !services::WorldManagement(bus).isUnlocked(2); }},
    {"joysticks.json", [](utils::EventBus&) {
         return controls::loadJoystickConfig().radius == controls::defaultJoystickRadius();
     }},
};

struct Hostile {
    const char* name;
    std::function<std::string()> text;
};

// The first and last texts are well-formed JSON, so it is depth and size that must make them
// unreadable: 200,000 balanced brackets, and an object of 2,097,163 bytes. The garbage begins with
// a NUL, so its length of 18 is given; without it the string constructor would stop at once and
// drop the rest of the literal.
const Hostile UNREADABLE[] = {
    {"nested 100,000 deep", [] { return std::string(100'000, '[') + std::string(100'000, ']'); }},
    {"garbage", [] { return std::string("\x00\xff{\"lockOn\": tr\x01ue", 18) + std::string(500, '\xfe'); }},
    {"2 MB", [] { return "{\"pad\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}"; }},
};

// The parameter is a pair of positions: document first, kind of damage second. Eight documents and
// three kinds make 24 cases.
class UnreadableDocument : public StartupDocuments,
                           public testing::WithParamInterface<std::tuple<std::size_t, std::size_t>> {};

TEST_P(UnreadableDocument, IsSurvivedKeptAsideByteForByteAndReadAsTheDefaults) {
    const Document& document = DOCUMENTS[std::get<0>(GetParam())];
    const std::string hostile = UNREADABLE[std::get<1>(GetParam())].text();
    writeText(at(document.name), hostile);
    harness::Harness h(desktop());
    startup::Game game(h.runtime());
    startAndReachTheTitle(h, game);
    EXPECT_TRUE(document.readsDefaults(bus_));
    const std::vector<fs::path> backups = backupsOf(document.name);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(contentOf(backups[0]), hostile);
}

INSTANTIATE_TEST_SUITE_P(EveryDocument, UnreadableDocument,
                         testing::Combine(testing::Range<std::size_t>(0, std::size(DOCUMENTS)),
                                          testing::Range<std::size_t>(0, std::size(UNREADABLE))),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so anything
                             // else is replaced: settings.json with 2 MB becomes
                             // settings_json_2_MB.
                             std::string name = std::string(DOCUMENTS[std::get<0>(info.param)].name) + "_" +
                                                UNREADABLE[std::get<1>(info.param)].name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The gem count of 5 is plain to the eye but lost with the document, which is refused as a whole.
// The brackets alone take 20,000 bytes, so a new file under 10,000 cannot have carried them over.
TEST_F(StartupDocuments, InventoryNested10000DeepIsKeptAsideNotRewrittenHuge) {
    const std::string hostile = "{\"gem\": 5, \"x\": " + std::string(10'000, '[') + std::string(10'000, ']') + "}";
    writeText(at("inventory.json"), hostile);
    harness::Harness h(desktop());
    startup::Game game(h.runtime());
    startAndReachTheTitle(h, game);
    EXPECT_EQ(services::InventoryService::get("gem"), 0);
    ASSERT_EQ(backupsOf("inventory.json").size(), 1u);
    EXPECT_EQ(contentOf(backupsOf("inventory.json")[0]), hostile);
    EXPECT_LT(fs::file_size(at("inventory.json")), 10'000u);
}

// Damage to single values is handled differently from an unreadable document: the sound neighbours
// are kept, and the backup is expected once the document is next written. So the test first reads
// through the services, then writes through them, then compares the files.
TEST_F(StartupDocuments, NumbersOf1e300FallBackAloneAndTheOriginalsAreKeptOnTheNextWrite) {
    const std::map<std::string, std::string> hostile = {
        {"settings.json", R"({"graphics": 1e300, "lockOn": false})"},
        {"inventory.json", R"({"gem": 70, "equipment.ham_grenade": 1e300, "equipment.healing_apples": 1e300})"},
        {"stats.json", R"({"killed": {"mob-01": 1e300, "mob-02": 4}})"},
        {"user_level_info.json", R"([[{"unlocked": true, "wonCount": 1e300, "highScore": 1e300}]])"},
        {"user_survival_levels_info.json", R"([{"highestWaveCompleted": 1e300}])"},
        {"joysticks.json", R"({"radius": 1e300, "bottomDistance": "far"})"},
    };
    {
        // A first start, so the equipment knows every item and reads the quantities it finds.
        harness::Harness h(desktop());
        startup::Game game(h.runtime());
        startAndReachTheTitle(h, game);
    }
    // Written after the first game has been destroyed, so nothing that game saves as it ends can
    // replace these texts.
    for (const auto& [name, text] : hostile) writeText(at(name), text);
    harness::Harness h(desktop());
    startup::Game game(h.runtime());
    startAndReachTheTitle(h, game);

    // The fallback given here is the opposite of the stored false, so this passes only if lockOn
    // survived beside the damaged graphics value.
    EXPECT_FALSE(services::SettingsService::get(services::SettingsService::Setting::LOCK_ON, true));
    EXPECT_EQ(services::SettingsService::get(services::SettingsService::Setting::GRAPHICS, 2), 2);
    EXPECT_EQ(services::InventoryService::get("gem"), 70);
    EXPECT_EQ(services::gameEquipment().getEquipment("ham_grenade")->qty, 0);
    // mob-01 disappears from the record instead of counting as zero, while mob-02 keeps its 4.
    EXPECT_EQ(services::StatsService::getTotalStats(), (services::StatsRecord{{"killed", {{"mob-02", 4}}}}));
    services::WorldManagement worlds(bus_);
    services::LevelManagement levels(worlds, bus_);
    EXPECT_EQ(levels.getLevelWonCount(1, 1), 0);
    EXPECT_EQ(levels.getHighScore(1, 1), 1e300);  // a score is any finite number
    EXPECT_FALSE(services::SurvivalLevelManagement(bus_).getSurvivalHighestWaveCompleted(1).has_value());
    EXPECT_EQ(controls::loadJoystickConfig().radius, controls::defaultJoystickRadius());

    // Each document written once more: its original is kept first.
    services::SettingsService::save(services::SettingsService::Setting::MUSIC, 0.5);
    services::InventoryService::save("gem", 71);
    services::StatsService stats;
    stats.recordPlusOne("killed", "mob-02");
    stats.endSession();
    levels.surveyTaken(1, 1);
    services::SurvivalLevelManagement(bus_).recordSurvivalHighestWaveCompleted(1, 2);
    controls::saveJoystickConfig(controls::loadJoystickConfig());
    for (const auto& [name, text] : hostile) {
        SCOPED_TRACE(name);
        const std::vector<fs::path> backups = backupsOf(name);
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(contentOf(backups[0]), text);
        // Written without the damaged values; the high score was never damaged.
        std::string now = contentOf(at(name));
        EXPECT_TRUE(platform::Json::accept(now));
        // The matched text is 19 characters long, and the twentieth erased is whatever separates
        // it from what follows. With the permitted score gone, another 1e+300 in the text can only
        // be a damaged value that was written back.
        if (const auto score = now.find("\"highScore\": 1e+300"); score != std::string::npos) now.erase(score, 20);
        EXPECT_EQ(now.find("1e+300"), std::string::npos) << now;
    }
}

// Size by itself is no damage. The text comes to about 818,000 bytes, and the last key,
// junk.39999, is read to show that the document was not cut short.
TEST_F(StartupDocuments, InventoryOf40000KeysIsReadAsItIsAndKeptWhole) {
    std::string text = "{\"gem\": 5";
    for (int i = 0; i < 40'000; ++i) text += ", \"junk." + std::to_string(i) + "\": " + std::to_string(i);
    text += "}";
    writeText(at("inventory.json"), text);
    harness::Harness h(desktop());
    startup::Game game(h.runtime());
    startAndReachTheTitle(h, game);
    EXPECT_EQ(services::InventoryService::get("gem"), 5);
    EXPECT_EQ(services::InventoryService::get("junk.39999"), 39999);
    EXPECT_TRUE(backupsOf("inventory.json").empty());
}

// The journal names both halves of the purchase, so finishing it must set the ownership and the
// balance together. The first run saves 5000 gems; the 3500 seen afterwards can have come only
// from the journal.
TEST_F(StartupDocuments, AnInterruptedPurchaseIsFinishedAndLeftoverTemporaryFilesRemoved) {
    {
        harness::Harness h(desktop());
        startup::Game game(h.runtime());
        startAndReachTheTitle(h, game);
        services::InventoryService::save("gem", 5000);
    }
    // As a kill after the journal and before the documents leaves them.
    writeText(at("journal.json"), R"({"changes": [
        {"document": "equipment.json", "pointer": "/top_hat/purchased", "value": true},
        {"document": "inventory.json", "pointer": "/gem", "value": 3500}]})");
    // A write cut off in the middle: the number ends after 35, so taking this file for the
    // inventory would give a wrong balance or none.
    writeText(at(".inventory.json.tmp-99999999-3"), "{\"gem\": 35");
    harness::Harness h(desktop());
    startup::Game game(h.runtime());
    startAndReachTheTitle(h, game);
    EXPECT_EQ(services::InventoryService::get("gem"), 3500);
    EXPECT_TRUE(services::gameEquipment().getEquipment("top_hat")->purchased);
    EXPECT_FALSE(fs::exists(at("journal.json")));
    EXPECT_FALSE(fs::exists(at(".inventory.json.tmp-99999999-3")));
}

// Every file's identity and change time: a write replaces the file, so both change.
std::map<std::string, std::pair<ino_t, std::int64_t>> snapshot(const fs::path& folder) {
    std::map<std::string, std::pair<ino_t, std::int64_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        ::stat(entry.path().c_str(), &status);
        // The time is folded into whole nanoseconds, 2 s and 5 ns giving 2000000005. The seconds
        // are widened to 64 bits before the multiplication, which would overflow a 32-bit type.
        files[entry.path().string()] = {status.st_ino, std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
    }
    return files;
}

TEST_F(StartupDocuments, AStartThatChangesNothingWritesNothing) {
    {
        harness::Harness h(desktop());
        startup::Game game(h.runtime());
        startAndReachTheTitle(h, game);
    }
    ASSERT_TRUE(fs::exists(at("equipment.json")));
    // Taken after the first game has been destroyed, so what it writes on the way out is already
    // included and cannot be mistaken for the second start's work.
    const auto before = snapshot(documents.path());
    harness::Harness h(desktop());
    startup::Game game(h.runtime());
    startAndReachTheTitle(h, game);
    EXPECT_EQ(snapshot(documents.path()), before);
}

}  // namespace
