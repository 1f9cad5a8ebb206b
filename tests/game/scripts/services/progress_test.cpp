// World, level and survival progress: unlock rules and their events, best scores and waves, the
// pack's own fields, writes that fail, and progress that survives into the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_folders.h"
#include "scripts/globals.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/event_bus.h"

namespace {

using platform::Json;
using services::LevelManagement;
using services::SurvivalLevelManagement;
using services::WorldManagement;

// Two worlds of four and two levels, a third world without a pack, and two survival levels.
void writeContent(const gametest::GameFolders& folders) {
    gametest::writeText(folders.resources() / "r/worlds/worlds.json", R"([
        {"caption": "One", "image": "w1.png", "description": "first", "levelPack": "r/worlds/one.json",
         "overworld": {"image": "map.png", "width": 800, "height": 600},
         "hasEnding": true, "endingActions": [{"actionType": 2, "text": "The end.", "extra": [1, {"a": null}]}]},
        {"caption": "Two", "image": "w2.png", "levelPack": "r/worlds/two.json", "endingActions": []},
        {"caption": "Three", "endingActions": []}])");
    // The wonCount of 99 is a progress field planted in the pack, so that a test can see which
    // side wins when both have one.
    gametest::writeText(folders.resources() / "r/worlds/one.json", R"([
        {"caption": "1-1", "sceneName": "r/worlds/one/levels/1-1/level"},
        {"caption": "1-2", "sceneName": "r/worlds/one/levels/1-2/level", "wonCount": 99},
        {"caption": "1-3", "sceneName": "r/worlds/one/levels/1-3/level"},
        {"caption": "1-4", "sceneName": "r/worlds/one/levels/1-4/level"}])");
    gametest::writeText(folders.resources() / "r/worlds/two.json", R"([
        {"caption": "2-1", "sceneName": "s"}, {"caption": "2-2", "sceneName": "s"}])");
    gametest::writeText(folders.resources() / "r/survival/survival_levels.json", R"([
        {"sceneName": "r/survival/1/level", "image": "s1.png", "caption": "Stand", "description": "Waves"},
        {"sceneName": "r/survival/2/level", "caption": "Other", "devOnly": true}])");
}

struct Fired {
    std::string name;
    std::vector<double> arguments;
    // Compares name and arguments together, which lets the tests check whole lists of events,
    // their order included.
    bool operator==(const Fired&) const = default;
};

// The services of one run on a bus of their own, recording every progress event with what the
// services answered at that moment.
class Progress : public ::testing::Test {
public:
    // The services are members and already exist when this body writes the content, so they have
    // to read their records when asked and not when constructed.
    Progress() {
        writeContent(folders_);
        // This listener on the common prefix gets the arguments but takes the name from
        // currentName_. The names come out right only because the listener on the full name runs
        // before this one, although it is registered later.
        subscription_ = bus_.registerListener("level", [this](const utils::EventArgs& args) {
            Fired fired;
            for (std::size_t i = 0; i < args.size(); ++i) fired.arguments.push_back(args.number(i));
            fired.name = currentName_;
            events_.push_back(fired);
        });
        for (const char* name : {"level.unlocked", "level.highScore", "level.highestWaveCompleted"})
            names_.push_back(bus_.registerListener(name, [this, name](const utils::EventArgs&) { currentName_ = name; }));
    }
    // The debug switches are global and outlive the fixture, so they are reset here to keep one
    // test's switches out of the next.
    ~Progress() override { Globals::debug() = {}; }

    // Hands over the recorded events and leaves the list empty, so the next call returns only what
    // came after this one.
    std::vector<Fired> takeEvents() { return std::exchange(events_, {}); }
    Json document(const char* name) const {
        return platform::decodeJson(gametest::contentOf(folders_.documents() / name)).value();
    }
    // Makes the writes fail through a hook that runs before the rename, the point at which the old
    // document is still in place.
    void failWrites() {
        folders_.files().setBeforeRenameForTesting([] { return platform::Result<void>(platform::failure("disk full")); });
    }
    void allowWrites() { folders_.files().setBeforeRenameForTesting({}); }

    // Declared in the order of need: the bus before the services that take it, and the worlds
    // before the levels. The subscriptions come last and are destroyed first, while the bus and
    // the lists their callbacks write to still exist.
    gametest::GameFolders folders_;
    utils::EventBus bus_;
    WorldManagement worlds_{bus_};
    LevelManagement levels_{worlds_, bus_};
    SurvivalLevelManagement survival_{bus_};
    std::vector<Fired> events_;
    std::string currentName_;
    platform::Subscription subscription_;
    std::vector<platform::Subscription> names_;
};

// A record without the field counts as locked, so the result has one flag for each record, in the
// list's order.
std::vector<bool> unlockedFlags(const Json& records) {
    std::vector<bool> flags;
    for (const auto& record : records) flags.push_back(record.value("unlocked", false));
    return flags;
}

TEST_F(Progress, FreshInstallOpensWorldOneAndTheFirstLevelOfEveryWorld) {
    EXPECT_EQ(unlockedFlags(worlds_.getWorlds()), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(unlockedFlags(levels_.getLevels(1)), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(unlockedFlags(levels_.getLevels(2)), (std::vector<bool>{true, false}));
    // A count that was never stored reads as 0, but a missing score or wave is an empty optional,
    // since 0 is a score that can be recorded.
    EXPECT_EQ(levels_.getLevelWonCount(1, 3), 0);
    EXPECT_FALSE(levels_.getHighScore(1, 3).has_value());
    EXPECT_FALSE(survival_.getSurvivalHighestWaveCompleted(1).has_value());
    EXPECT_TRUE(folders_.documentNames().empty());  // reads write nothing
}

TEST_F(Progress, ChangesFireTheirEventsAsATable) {
    struct Step {
        const char* what;
        std::function<void(Progress&)> act;
        std::vector<Fired> fired;
    };
    // The steps share one set of services and build on each other, so their order matters. The
    // second win of 1-3 is silent because 1-4 is open by then, and the scores of 70 and 75 are
    // silent because 75 is already stored. Winning a world's last level announces the first level
    // of the next world: after 1-4 comes 2-1.
    const Step steps[] = {
        {"first win of 1-3", [](Progress& p) { p.levels_.incrementLevelWonCount(1, 3); p.levels_.unlockNextLevel(1, 3); },
         {{"level.unlocked", {1, 4}}}},
        {"second win of 1-3", [](Progress& p) { p.levels_.incrementLevelWonCount(1, 3); p.levels_.unlockNextLevel(1, 3); },
         {}},
        {"win of the last level of world 1", [](Progress& p) { p.levels_.unlockNextLevel(1, 4); }, {{"level.unlocked", {2, 1}}}},
        {"unlock of an open world", [](Progress& p) { p.worlds_.unlockWorld(2); }, {}},
        {"win of the last level of world 2", [](Progress& p) { p.levels_.unlockNextLevel(2, 2); }, {{"level.unlocked", {3, 1}}}},
        {"a world past the list", [](Progress& p) { p.worlds_.unlockWorld(4); }, {{"level.unlocked", {4, 1}}}},
        {"first score", [](Progress& p) { p.levels_.recordHighScore(1, 2, 75); }, {{"level.highScore", {1, 2, 75}}}},
        {"lower score", [](Progress& p) { p.levels_.recordHighScore(1, 2, 70); }, {}},
        {"equal score", [](Progress& p) { p.levels_.recordHighScore(1, 2, 75); }, {}},
        {"higher score", [](Progress& p) { p.levels_.recordHighScore(1, 2, 80); }, {{"level.highScore", {1, 2, 80}}}},
        {"score 0 when none", [](Progress& p) { p.levels_.recordHighScore(1, 3, 0); }, {{"level.highScore", {1, 3, 0}}}},
        {"first wave", [](Progress& p) { p.survival_.recordSurvivalHighestWaveCompleted(1, 4); },
         {{"level.highestWaveCompleted", {1, 4}}}},
        {"same wave", [](Progress& p) { p.survival_.recordSurvivalHighestWaveCompleted(1, 4); }, {}},
        {"lower wave", [](Progress& p) { p.survival_.recordSurvivalHighestWaveCompleted(1, 3); }, {}},
        {"better wave", [](Progress& p) { p.survival_.recordSurvivalHighestWaveCompleted(1, 9); },
         {{"level.highestWaveCompleted", {1, 9}}}},
        {"world unlock without an index", [](Progress& p) { p.worlds_.unlockWorld(std::nullopt); }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        EXPECT_EQ(takeEvents(), step.fired);
    }
    // Both wins of 1-3 count, although only the first of them unlocked something.
    EXPECT_EQ(levels_.getLevelWonCount(1, 3), 2);
    // Level 1-2 stays locked: winning 1-3 opens the level after it, not the ones before. Level 1-3
    // itself was never unlocked either, and its win was counted all the same.
    EXPECT_EQ(unlockedFlags(levels_.getLevels(1)), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(unlockedFlags(worlds_.getWorlds()), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(levels_.getHighScore(1, 2), 80);
    EXPECT_EQ(levels_.getHighScore(1, 3), 0);
    EXPECT_EQ(survival_.getSurvivalHighestWaveCompleted(1), 9);
    // World 4 has no record, but its entry is stored.
    EXPECT_EQ(document("user_world_info.json"),
              Json::parse(R"([{}, {"unlocked": true}, {"unlocked": true}, {"unlocked": true}])"));
}

TEST_F(Progress, ListenersSeeTheOldValueWhileTheEventFires) {
    std::vector<bool> unlockedDuringEvent;
    std::optional<double> scoreDuringEvent;
    std::optional<int> waveDuringEvent;
    auto a = bus_.registerListener("level.unlocked", [&](const utils::EventArgs& args) {
        // The second argument is the level's number, counted from 1, while the records are indexed
        // from 0.
        unlockedDuringEvent.push_back(levels_.getLevels(1)[static_cast<std::size_t>(args.number(1)) - 1].value("unlocked", false));
    });
    auto b = bus_.registerListener("level.highScore", [&](const utils::EventArgs&) { scoreDuringEvent = levels_.getHighScore(1, 1); });
    auto c = bus_.registerListener("level.highestWaveCompleted",
                                   [&](const utils::EventArgs&) { waveDuringEvent = survival_.getSurvivalHighestWaveCompleted(1); });
    levels_.recordHighScore(1, 1, 50);
    // The second score is what makes the check tell something: while its event fires, the getter
    // must still answer 50, not 60.
    levels_.recordHighScore(1, 1, 60);
    survival_.recordSurvivalHighestWaveCompleted(1, 2);
    levels_.unlockLevel(1, 2);
    // Exactly one event came, and the level still read as locked while it fired.
    EXPECT_EQ(unlockedDuringEvent, std::vector<bool>{false});
    EXPECT_EQ(scoreDuringEvent, 50);
    // This was the first wave recorded, so the old value seen by the listener is none at all.
    EXPECT_FALSE(waveDuringEvent.has_value());
    EXPECT_TRUE(levels_.getLevel(1, 2)["unlocked"].get<bool>());
}

TEST_F(Progress, RecordsAndTheirChecks) {
    EXPECT_EQ(worlds_.getWorldCaption(2), "Two");
    EXPECT_EQ(worlds_.getWorldImage(1), "w1.png");
    EXPECT_EQ(worlds_.getWorldDescription(1), "first");
    EXPECT_TRUE(worlds_.hasOverworld(1));
    EXPECT_FALSE(worlds_.hasOverworld(2));
    EXPECT_EQ(worlds_.getOverworld(1), Json::parse(R"({"image": "map.png", "width": 800, "height": 600})"));
    EXPECT_EQ(worlds_.getEndingActions(1), Json::parse(R"([{"actionType": 2, "text": "The end.", "extra": [1, {"a": null}]}])"));
    EXPECT_EQ(levels_.getLevelCaption(1, 4), "1-4");
    EXPECT_TRUE(levels_.worldhasNextLevel(1, 3));
    EXPECT_FALSE(levels_.worldhasNextLevel(1, 4));
    // The pair is simply the next number in the same world, even though world 1 ends at level 4.
    // Whether such a level exists is answered by worldhasNextLevel, so a caller has to ask that
    // first.
    EXPECT_EQ(levels_.getNextLevelIndices(1, 4), std::make_pair(1, 5));
    EXPECT_EQ(survival_.getSurvivalLevelCaption(1), "Stand");
    EXPECT_EQ(survival_.getSurvivalLevelImage(1), "s1.png");
    EXPECT_EQ(survival_.getSurvivalLevelDescription(1), "Waves");
    EXPECT_EQ(survival_.getSurvivalLevels().size(), 2u);

    struct Check {
        std::function<void()> call;
        const char* message;
    };
    // Indices start at 1, so 0 fails just as one past the end does. World 3 does exist, but it has
    // no pack and gets a message of its own.
    const Check checks[] = {
        {[&] { worlds_.getWorld(0); }, "The world [0] is not available in worlds.json."},
        {[&] { worlds_.getWorld(4); }, "The world [4] is not available in worlds.json."},
        {[&] { levels_.getLevel(1, 0); }, "The level [0] is not available in world [1]."},
        {[&] { levels_.getLevel(2, 3); }, "The level [3] is not available in world [2]."},
        {[&] { levels_.getLevels(3); }, "World [3] does not have a levelPack."},
        {[&] { survival_.getSurvivalLevel(3); }, "The survival level [3] is not available in survival_levels.json."},
    };
    for (const auto& check : checks) {
        SCOPED_TRACE(check.message);
        try {
            check.call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            // A bad index is a logic_error, while a write that fails is a runtime_error, so
            // callers can tell the two apart.
            EXPECT_STREQ(e.what(), check.message);
        }
    }
}

TEST_F(Progress, RecordsAreFreshCopies) {
    Json level = levels_.getLevel(1, 1);
    level["caption"] = "moved";
    Json world = worlds_.getWorld(1);
    // Changes a nested object on purpose: a copy that still shared its inner parts with the
    // service would show the new width below.
    world["overworld"]["width"] = 1;
    EXPECT_EQ(levels_.getLevelCaption(1, 1), "1-1");
    EXPECT_EQ(worlds_.getOverworld(1)["width"], 800);
}

TEST_F(Progress, ThePacksOwnFieldsWinOverProgress) {
    levels_.incrementLevelWonCount(1, 2);
    levels_.surveyTaken(1, 2);
    const Json level = levels_.getLevel(1, 2);
    // The pack's 99 hides the stored count of 1 in the merged record, whereas surveyTaken, which
    // the pack does not have, comes through from the progress.
    EXPECT_EQ(level["wonCount"], 99);
    EXPECT_EQ(level["surveyTaken"], true);
    EXPECT_EQ(levels_.getLevelWonCount(1, 2), 1);  // the progress itself
}

TEST_F(Progress, UnlockAllLevelsOpensEverythingAndWritesNothing) {
    Globals::debug().unlockAllLevels = true;
    EXPECT_EQ(unlockedFlags(worlds_.getWorlds()), (std::vector<bool>{true, false, false}));  // needs the master switch
    Globals::debug().enabled = true;
    EXPECT_EQ(unlockedFlags(worlds_.getWorlds()), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(unlockedFlags(levels_.getLevels(1)), (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(folders_.documentNames().empty());
    // The stored progress is untouched: the first real unlock still announces itself.
    levels_.unlockLevel(1, 2);
    EXPECT_EQ(takeEvents(), (std::vector<Fired>{{"level.unlocked", {1, 2}}}));
}

TEST_F(Progress, SavedPacksKeepOnlyTheirContentFields) {
    levels_.unlockLevel(1, 2);
    levels_.recordHighScore(1, 1, 90);
    levels_.surveyTaken(1, 1);
    // The records come back merged with the progress, so unlocked, highScore and surveyTaken are
    // in this list and would end up in the pack if saveLevels wrote it as it is.
    Json levels = levels_.getLevels(1);
    levels[0]["overworldPosition"] = {{"x", 10}, {"y", 20}};
    // An extra field that is neither progress nor content, and it must not reach the file either.
    // The position set above it must.
    levels[0]["locationEdited"] = true;
    levels_.saveLevels(1, levels);
    const Json saved = platform::decodeJson(gametest::contentOf(folders_.resources() / "r/worlds/one.json")).value();
    EXPECT_EQ(saved[0], Json::parse(R"({"caption": "1-1", "overworldPosition": {"x": 10, "y": 20},
                                        "sceneName": "r/worlds/one/levels/1-1/level"})"));
    // Even the wonCount that the pack itself held is gone after the save.
    EXPECT_EQ(saved[1], Json::parse(R"({"caption": "1-2", "sceneName": "r/worlds/one/levels/1-2/level"})"));
    EXPECT_EQ(saved.size(), 4u);
}

TEST_F(Progress, AFailedWriteIsReportedAndTheCacheStaysAsTheFileIs) {
    levels_.incrementLevelWonCount(1, 1);
    survival_.recordSurvivalHighestWaveCompleted(1, 5);
    // Taken after the first successful writes, so there is a file whose text can be compared once
    // the failed changes are through.
    const std::string levelFile = gametest::contentOf(folders_.documents() / "user_level_info.json");
    failWrites();
    // Each of these has to be a real change, or nothing would be written and nothing thrown: level
    // 1-3 and world 2 are still locked, 55 is the first score, and wave 8 beats the stored 5.
    const std::function<void()> changes[] = {
        [&] { levels_.incrementLevelWonCount(1, 1); },
        [&] { levels_.unlockLevel(1, 3); },
        [&] { levels_.recordHighScore(1, 1, 55); },
        [&] { levels_.surveyTaken(1, 1); },
        [&] { worlds_.unlockWorld(2); },
        [&] { survival_.recordSurvivalHighestWaveCompleted(1, 8); },
    };
    for (const auto& change : changes) EXPECT_THROW(change(), std::runtime_error);
    EXPECT_EQ(gametest::contentOf(folders_.documents() / "user_level_info.json"), levelFile);
    // The getters must answer what the file holds. A service that kept its changed copy after the
    // failed write would say 2 here.
    EXPECT_EQ(levels_.getLevelWonCount(1, 1), 1);
    EXPECT_FALSE(levels_.getHighScore(1, 1).has_value());
    EXPECT_FALSE(levels_.getLevel(1, 1).contains("surveyTaken"));
    EXPECT_EQ(unlockedFlags(levels_.getLevels(1)), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(unlockedFlags(worlds_.getWorlds()), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(survival_.getSurvivalHighestWaveCompleted(1), 5);

    // Once the disk takes writes again, the change is made in full, its event fired anew.
    allowWrites();
    // Drops what was recorded up to here, the event of wave 5 among it, so that the next check
    // sees the repeated unlock alone.
    takeEvents();
    levels_.unlockLevel(1, 3);
    EXPECT_EQ(takeEvents(), (std::vector<Fired>{{"level.unlocked", {1, 3}}}));
    // The empty object holds the place of level 1-2, since an entry belongs to its level by
    // position. World 2 has no list because nothing was stored for it.
    EXPECT_EQ(document("user_level_info.json"), Json::parse(R"([[{"wonCount": 1}, {}, {"unlocked": true}]])"));
}

TEST_F(Progress, ProgressSurvivesIntoTheNextRun) {
    levels_.incrementLevelWonCount(1, 1);
    levels_.unlockNextLevel(1, 1);
    levels_.recordHighScore(1, 1, 66.5);
    levels_.surveyTaken(2, 2);
    worlds_.unlockWorld(2);
    survival_.recordSurvivalHighestWaveCompleted(2, 12);

    // New services over the same folders stand for the next run: apart from the bus they share
    // nothing with the old ones but the files.
    WorldManagement worlds{bus_};
    LevelManagement levels{worlds, bus_};
    SurvivalLevelManagement survival{bus_};
    EXPECT_EQ(levels.getLevelWonCount(1, 1), 1);
    EXPECT_EQ(unlockedFlags(levels.getLevels(1)), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(levels.getHighScore(1, 1), 66.5);
    EXPECT_EQ(levels.getLevel(2, 2).value("surveyTaken", false), true);
    EXPECT_EQ(unlockedFlags(worlds.getWorlds()), (std::vector<bool>{true, true, false}));
    // The wave was stored for the second survival level with nothing recorded for the first, so
    // the entry must also have kept its place in the file.
    EXPECT_EQ(survival.getSurvivalHighestWaveCompleted(2), 12);
}

TEST_F(Progress, DamagedDocumentsReadAsProgressWithoutTheBadParts) {
    // World 1 is a number where a list belongs. In world 2 the first level is null, and the second
    // has two fields of the wrong type beside a good score.
    gametest::writeText(folders_.documents() / "user_level_info.json",
                        R"([7, [null, {"unlocked": "yes", "wonCount": "many", "highScore": 40}, []]])");
    gametest::writeText(folders_.documents() / "user_world_info.json", R"({"not": "a list"})");
    // The first level is open by rule in spite of its null entry, and the text "yes" does not
    // count as unlocked.
    EXPECT_EQ(unlockedFlags(levels_.getLevels(2)), (std::vector<bool>{true, false}));
    EXPECT_EQ(levels_.getLevelWonCount(2, 2), 0);
    // The bad fields are ignored one by one, so the good score next to them survives.
    EXPECT_EQ(levels_.getHighScore(2, 2), 40);
    EXPECT_EQ(unlockedFlags(worlds_.getWorlds()), (std::vector<bool>{true, false, false}));
    levels_.unlockLevel(1, 2);  // a damaged entry is replaced, the rest kept
    EXPECT_EQ(document("user_level_info.json")[1][1]["highScore"], 40);
    // The 7 that stood for world 1 has become a list, with an empty entry in front to keep level
    // 1-2 in second place.
    EXPECT_EQ(document("user_level_info.json")[0], Json::parse(R"([{}, {"unlocked": true}])"));
}

}  // namespace
