// A readable document with a value that cannot be used (too large, of the wrong kind, not
// whole): that value reads as its default with one warning, the rest of the document is used,
// and the original is copied aside before the document is next written.
#include <gtest/gtest.h>

#include <functional>

#include "game/game_folders.h"
#include "scripts/services/equipment.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"
#include "scripts/services/stats.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/services/world_mgmt.h"

namespace {

using platform::Json;
namespace Settings = services::SettingsService;
namespace Inventory = services::InventoryService;

// One damaged document with its checks. The test runs read three times and write twice, so neither
// may depend on being the first call.
struct Case {
    const char* name;
    const char* document;
    const char* stored;
    std::function<void()> read;   // checks the default and the values kept
    std::function<void()> write;  // the next change of that document
};

// Counts the warnings logged since the folders were made, whatever they are about, so callers
// compare two counts to see what one step added.
int warnings(const gametest::GameFolders& folders) {
    return static_cast<int>(std::count_if(folders.logLines().begin(), folders.logLines().end(),
                                           [](const std::string& line) { return line.starts_with("warn:"); }));
}

TEST(DamagedValues, ReadAsTheirDefaultTheRestKeptAndTheOriginalCopiedAsideBeforeTheNextWrite) {
    utils::EventBus bus;
    const Case cases[] = {
        {"a setting too large for an int", "settings.json", R"({"graphics": 1e300, "music": 0.3})",
         [] {
             // 1e300 does not fit an int, so the caller's default of 2 comes back. Music is asked
             // for with a default other than its stored 0.3, which shows that the stored value was
             // read.
             EXPECT_EQ(Settings::get(Settings::Setting::GRAPHICS, 2), 2);
             EXPECT_DOUBLE_EQ(Settings::get(Settings::Setting::MUSIC, 0.6), 0.3);
         },
         [] { Settings::save(Settings::Setting::LOCK_ON, true); }},
        {"a setting that is not whole", "settings.json", R"({"graphics": 2.5})",
         [] { EXPECT_EQ(Settings::get(Settings::Setting::GRAPHICS, 3), 3); },
         [] { Settings::save(Settings::Setting::LOCK_ON, true); }},
        {"a setting of the wrong kind", "settings.json", R"({"lockOn": "yes", "sfx": [1], "music": 0.3})",
         [] {
             // Neither the text "yes" nor the list [1] is converted: both read as the default
             // given here, and the sound value beside them is kept.
             EXPECT_TRUE(Settings::get(Settings::Setting::LOCK_ON, true));
             EXPECT_DOUBLE_EQ(Settings::get(Settings::Setting::SFX, 0.7), 0.7);
             EXPECT_DOUBLE_EQ(Settings::get(Settings::Setting::MUSIC, 0.6), 0.3);
         },
         [] { Settings::save(Settings::Setting::GRAPHICS, 1); }},
        {"a gem balance of 1e300", "inventory.json", R"({"gem": 1e300, "equipment.ham_grenade": 3})",
         [] {
             // A balance that cannot be used counts as 0, while the item next to it keeps its
             // quantity of 3.
             EXPECT_EQ(Inventory::get("gem"), 0);
             EXPECT_EQ(Inventory::quantity("equipment.ham_grenade"), 3);
         },
         [] { Inventory::save("equipment.oink", 1); }},
        {"a gem balance of null, which no save writes", "inventory.json", R"({"gem": null, "equipment.ham_grenade": 3})",
         [] {
             EXPECT_EQ(Inventory::get("gem"), 0);
             EXPECT_EQ(Inventory::quantity("equipment.ham_grenade"), 3);
         },
         [] { Inventory::save("equipment.oink", 1); }},
        {"item quantities too large, negative and of the wrong kind", "inventory.json",
         R"({"gem": 40, "equipment.ham_grenade": 1e300, "equipment.ice": -2, "equipment.bacon": "3"})",
         [] {
             // Three kinds of damage with one result: too large, below zero, and a number written
             // as text, which is not parsed into 3. The gem balance of the same document stays at
             // 40.
             EXPECT_EQ(Inventory::quantity("equipment.ham_grenade"), 0);
             EXPECT_EQ(Inventory::quantity("equipment.ice"), 0);
             EXPECT_EQ(Inventory::quantity("equipment.bacon"), 0);
             EXPECT_EQ(Inventory::get("gem"), 40);
         },
         [] { Inventory::save("gem", 41); }},
        {"a statistic of 1e300", "stats.json", R"({"fired": {"a": 1e300, "b": 2}})",
         [] {
             const services::StatsRecord totals = services::StatsService::getTotalStats();
             // Compares the whole record: the damaged "a" is left out of the totals, not listed
             // with 0.
             EXPECT_EQ(totals, (services::StatsRecord{{"fired", {{"b", 2}}}}));
         },
         [] {
             services::StatsService stats;
             stats.recordPlusOne("fired", "a");
             stats.endSession();
             // Checks "b" alone, since this runs twice and adds to "a" each time, while "b" must
             // keep its stored 2.
             EXPECT_EQ(services::StatsService::getTotalStats().at("fired").at("b"), 2);
         }},
        {"a win count of 1e300", "user_level_info.json", R"([[{"wonCount": 1e300, "highScore": 5}]])",
         [&bus] {
             // Built anew at each read, so the value comes from the stored document and not from
             // an earlier object. Even so, the warning is not repeated.
             services::WorldManagement worlds(bus);
             services::LevelManagement levels(worlds, bus);
             EXPECT_EQ(levels.getLevelWonCount(1, 1), 0);
             EXPECT_EQ(levels.getHighScore(1, 1), 5);
         },
         [&bus] {
             services::WorldManagement worlds(bus);
             services::LevelManagement levels(worlds, bus);
             // Taken before the increment because this runs twice: the count goes from 0 to 1 and
             // then from 1 to 2, and a fixed expected value would fail the second time.
             const int won = levels.getLevelWonCount(1, 1);
             levels.incrementLevelWonCount(1, 1);
             EXPECT_EQ(levels.getLevelWonCount(1, 1), won + 1);
         }},
        {"a win count at the largest int", "user_level_info.json", R"([[{"wonCount": 2147483647}]])",
         [&bus] {
             services::WorldManagement worlds(bus);
             services::LevelManagement levels(worlds, bus);
             EXPECT_EQ(levels.getLevelWonCount(1, 1), 0);  // one more win would not fit
         },
         [&bus] {
             services::WorldManagement worlds(bus);
             services::LevelManagement levels(worlds, bus);
             // Changes something other than the win count. The original must be copied aside all
             // the same, since writing the document would lose the damaged value.
             levels.surveyTaken(1, 1);
         }},
        {"a survival wave of 1e300", "user_survival_levels_info.json", R"([{"highestWaveCompleted": 1e300}])",
         [&bus] { EXPECT_EQ(services::SurvivalLevelManagement(bus).getSurvivalHighestWaveCompleted(1), std::nullopt); },
         [&bus] {
             services::SurvivalLevelManagement survival(bus);
             // The second run records the same wave 3 again, which must leave the result at 3.
             survival.recordSurvivalHighestWaveCompleted(1, 3);
             EXPECT_EQ(survival.getSurvivalHighestWaveCompleted(1), 3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh folders for each case, so that warnings, documents and copies of one case do not
        // count in the next.
        gametest::GameFolders folders;
        // Built from the stem: "settings.json" gives a name that begins with "settings.corrupt-"
        // and ends in ".json" again.
        const std::string backup = std::filesystem::path(c.document).stem().string() + ".corrupt-20270115-080000.json";
        gametest::writeText(folders.documents() / c.document, c.stored);
        c.read();
        c.read();
        // At least one and not exactly one, because some cases hold two or three damaged values
        // and each may be reported.
        EXPECT_GE(warnings(folders), 1);
        const int reported = warnings(folders);
        c.read();
        EXPECT_EQ(warnings(folders), reported);  // once while the document stays as it is
        EXPECT_FALSE(std::filesystem::exists(folders.documents() / backup));  // reading alone keeps it in place

        c.write();
        // The copy must equal the stored text exactly, damaged values included, so that nothing
        // the player had is lost by the write.
        EXPECT_EQ(gametest::contentOf(folders.documents() / backup), c.stored);
        EXPECT_TRUE(Json::accept(gametest::contentOf(folders.documents() / c.document)));
        c.write();  // a second write has nothing damaged left to keep
        // The exact list of names shows that the second write made no further copy and left no
        // temporary file behind. The copy comes first, as ".corrupt" sorts before ".json".
        EXPECT_EQ(folders.documentNames(), (std::vector<std::string>{backup, c.document}));
    }
}

// One damaged member of the equipment document. check runs twice, on the service that repairs the
// document and on one that loads the result, so it must hold for both.
struct EquipmentCase {
    const char* name;
    const char* member;   // the damaged member, and what it holds
    const char* damaged;
    // Needed where the warning names something inside the member: the damaged flag sits in
    // "top_hat", but the warning is about "purchased".
    const char* reported;  // what the warning names; the member when not given
    std::function<void(const services::EquipmentService&, const Json& written)> check;
};

// The equipment is put right as it loads (its load writes the document), so the original is
// copied aside then, and a second load finds nothing left to report.
TEST(DamagedValues, EquipmentHoldingWhatItCannotIsReportedPutRightAndItsOriginalKept) {
    // Turns an empty slot into a text, so that a check can compare it like a name and no null item
    // is dereferenced.
    const auto equipped = [](const services::EquipmentService& service, const char* slot) {
        const engine::EquipmentPtr item = service.getEquipedItem(slot);
        return item ? item->getName() : std::string("(empty)");
    };
    const EquipmentCase cases[] = {
        {"a slot holding a number", "equipped.face", "5", nullptr,
         [&](const auto& service, const Json&) { EXPECT_EQ(equipped(service, "face"), "sunglasses"); }},
        {"a slot holding an entry of another slot", "equipped.face", R"("top_hat")", nullptr,
         [&](const auto& service, const Json&) { EXPECT_EQ(equipped(service, "face"), "sunglasses"); }},
        {"a slot holding an entry of no catalogue", "equipped.head", R"("crown")", nullptr,
         [&](const auto& service, const Json& written) {
             // Unlike the face, which falls back to the sunglasses, the head stays empty, and the
             // written document drops the member altogether.
             EXPECT_EQ(equipped(service, "head"), "(empty)");
             EXPECT_FALSE(written.contains("equipped.head"));
         }},
        {"an ammunition slot holding nothing the hero can fire", "equipped.ammo1", "null", nullptr,
         [](const auto& service, const Json&) {
             // With the first slot unusable, one ammunition remains. The ASSERT keeps the next
             // line from reading an empty list.
             ASSERT_EQ(service.getEquippedAmmo().size(), 1u);
             EXPECT_EQ(service.getEquippedAmmo()[0]->getName(), "oink");
         }},
        {"an entry that is no record", "top_hat", R"("junk")", nullptr,
         [](const auto& service, const Json& written) {
             // The junk is replaced by a proper record, and the item must not come out of the
             // repair as purchased.
             EXPECT_FALSE(service.getEquipment("top_hat")->purchased == true);
             EXPECT_TRUE(written["top_hat"].is_object());
         }},
        {"a flag that is neither true nor false", "top_hat", R"({"available": true, "purchased": "yes"})", "purchased",
         [](const auto& service, const Json& written) {
             // The damage is confined to the one flag: "available" from the same record survives,
             // and "purchased" is removed instead of being read as true.
             EXPECT_TRUE(service.getEquipment("top_hat")->available == true);
             EXPECT_FALSE(service.getEquipment("top_hat")->purchased == true);
             EXPECT_FALSE(written["top_hat"].contains("purchased"));
         }},
        {"an active ammunition slot that is none", "activeAmmoSlot", "7", nullptr,
         [](const auto& service, const Json& written) {
             // Slot 7 does not exist, so the choice is dropped and the ammunition list is still
             // usable, with oink first.
             EXPECT_EQ(service.getEquippedAmmo().at(0)->getName(), "oink");
             EXPECT_FALSE(written.contains("activeAmmoSlot"));
         }},
    };
    for (const EquipmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        gametest::GameFolders folders;
        const auto path = folders.documents() / "equipment.json";
        (void)services::EquipmentService(services::EquipmentServiceHooks{});  // a first start
        // Starts from the document the service has just written, so that the member changed next
        // is the one thing wrong with it.
        Json document = Json::parse(gametest::contentOf(path));
        // The damage is given as JSON text: 5 becomes a number, and "junk" in its quotes a string.
        // A member that is not there yet is added.
        document[c.member] = Json::parse(c.damaged);
        const std::string stored = platform::encodeJson(document, platform::JsonStyle::pretty);
        gametest::writeText(path, stored);

        // The first start has used the same log, so the warnings of the damaged load are judged by
        // the increase over this count.
        const int before = warnings(folders);
        // Loading repairs the equipment and writes it back within the constructor, which is why
        // the file can be read again on the next line.
        services::EquipmentService service(services::EquipmentServiceHooks{});
        const Json written = Json::parse(gametest::contentOf(path));
        c.check(service, written);
        std::vector<std::string> told;
        // Picks the warnings that carry the name in square brackets. The closing bracket keeps a
        // longer name that starts the same way from matching.
        for (std::size_t i = 0; i < folders.logLines().size(); ++i)
            if (folders.logLines()[i].starts_with("warn:") &&
                folders.logLines()[i].find(std::string("[") + (c.reported ? c.reported : c.member) + "]") != std::string::npos)
                told.push_back(folders.logLines()[i]);
        // Exactly one warning for the damaged value; an ASSERT, since told[0] is read next.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("[equipment.json]"), std::string::npos) << told[0];
        EXPECT_EQ(gametest::contentOf(folders.documents() / "equipment.corrupt-20270115-080000.json"), stored);
        // inventory.json is expected although the test does not write it: it is there once the
        // equipment service has started.
        EXPECT_EQ(folders.documentNames(),
                  (std::vector<std::string>{"equipment.corrupt-20270115-080000.json", "equipment.json", "inventory.json"}));

        const int reported = warnings(folders);
        EXPECT_GT(reported, before);
        // Loads the repaired document. The same check must pass, with no new warning, which shows
        // that the repair reached the file and not just the first service.
        services::EquipmentService again(services::EquipmentServiceHooks{});
        c.check(again, Json::parse(gametest::contentOf(path)));
        EXPECT_EQ(warnings(folders), reported) << "nothing damaged is left";
        // The second load must leave the contents as the first one wrote them, in the pretty
        // style, so a repaired document does not change from start to start.
        EXPECT_EQ(gametest::contentOf(path), platform::encodeJson(written, platform::JsonStyle::pretty));
    }
}

}  // namespace
