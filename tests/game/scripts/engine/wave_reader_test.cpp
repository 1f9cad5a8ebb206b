// Reading survival waves from JSON: a list that uses every field comes out as the typed records,
// and each kind of mistake is refused with the file and the field named.
#include "scripts/engine/wave_reader.h"

#include <gtest/gtest.h>

#include "game/game_folders.h"
#include "scripts/utils/resources.h"

namespace {

using engine::ActionType;
using engine::PropertyModifier;
using engine::PropertyModifierType;
using platform::Json;

// Reads one sample wave list into typed records, then spoils copies of it to see which message
// each mistake brings. The tests share the sample, and the paths in the expected messages count
// its waves and actions from 0, so reordering it breaks them. In the first two tests this name
// merely labels the errors, while the last test writes and loads a resource under it.
const char* const FILE_NAME = "r/survival/1/waves.json";

// Parses the text anew on each call, so a caller may alter its copy without touching another's.
Json document() {
    // Enumerations appear both by name and by number, such as SPAWN and 0, so both spellings are
    // covered. The first wave holds a spawn, a pause and a second spawn at indexes 0, 1 and 2. The
    // first spawn gets its place from a spawn point name, the second from x and y.
    return Json::parse(R"([
      {
        "mobDetails": {"velocity": {"type": "LINEAR_INCREMENTER", "baseValue": 2.75, "perItteration": 1, "perWave": 0.05, "max": 7},
                       "gemMultiplier": {"type": "NAMED_REFERENCE", "name": "gems"},
                       "additionalLoot": [{"type": "gem", "value": 100, "probability": 1}]},
        "mobDetailsByType": {"mob-03": {"hps": 60}},
        "spawningDetails": {"interval": 100},
        "namedModifiers": {"gems": {"type": 1, "baseValue": 1, "perItteration": 1, "max": 10}, "fixed": 2500},
        "spawnLocationVariance": 16,
        "actions": [
          {"actionType": "SPAWN", "mobType": "mob-01", "mobDetails": {"spawnPointName": "SpawnPoint2"},
           "spawningDetails": {"count": {"type": "LINEAR_INCREMENTER", "baseValue": 1, "perItteration": 1, "max": 2},
                               "endInterval": {"type": "NAMED_REFERENCE", "name": "fixed"}}},
          {"actionType": 1, "time": 750},
          {"actionType": "SPAWN", "mobType": "mob-03", "mobDetails": {"x": 100, "y": 200,
             "spawnPoint": {"type": "MOD_RANGE", "max": 4, "byWave": true}},
           "order": {"type": "FOLLOW", "target": "Farmer", "followDistance": 0, "cancelWhenUnreachable": true}}
        ]
      },
      {"waveItteration": 2, "waveNumber": 12, "mobDetails": {"spawnPointName": "SpawnPoint1"},
       "actions": [{"actionType": 0, "mobType": "mini-boss-01", "order": {"type": 0, "relentless": true, "requirePath": true}}]}
    ])");
}

TEST(WaveReader, AListOfWavesReadsIntoTheTypedRecords) {
    const std::vector<engine::WaveDefinition> waves = engine::readWaveDefinitions(document(), FILE_NAME);
    // Fatal on a wrong size, since both waves are indexed below.
    ASSERT_EQ(waves.size(), 2u);
    const engine::WaveDefinition& first = waves[0];
    EXPECT_EQ(first.spawnLocationVariance, 16);
    // The first wave gives no pass, so it reads as 1, whereas the absent wave number stays empty.
    EXPECT_EQ(first.waveItteration, 1);
    EXPECT_FALSE(first.waveNumber);
    // A detail holds either a modifier or a plain value, and std::get throws when the reader chose
    // the other one, so the access itself checks the choice.
    const auto& velocity = std::get<PropertyModifier>(first.mobDetails.at("velocity"));
    EXPECT_EQ(velocity.type, PropertyModifierType::LINEAR_INCREMENTER);
    EXPECT_EQ(velocity.baseValue, std::optional(2.75));
    EXPECT_EQ(velocity.perWave, std::optional(0.05));
    EXPECT_EQ(velocity.perItteration, std::optional(1.0));
    EXPECT_EQ(velocity.max, std::optional(7.0));
    // A bound that is not given stays empty instead of becoming 0, which would be a real limit.
    EXPECT_FALSE(velocity.min);
    // The reader keeps the reference by name and does not put the incrementer called gems in its
    // place.
    EXPECT_EQ(std::get<PropertyModifier>(first.mobDetails.at("gemMultiplier")).name, "gems");
    // A list of rows with a "type" of their own is a plain value.
    EXPECT_EQ(std::get<utils::Value>(first.mobDetails.at("additionalLoot"))[0]["value"], 100);
    EXPECT_EQ(std::get<utils::Value>(first.mobDetailsByType.at("mob-03").at("hps")), 60);
    EXPECT_EQ(std::get<utils::Value>(*first.spawningDetails.interval), 100);
    // Written as the number 1 in the sample, yet it equals the type that velocity gives by name.
    EXPECT_EQ(std::get<PropertyModifier>(first.namedModifiers.at("gems")).type, PropertyModifierType::LINEAR_INCREMENTER);
    // A named modifier may be a bare number, which is kept as a plain value.
    EXPECT_EQ(std::get<utils::Value>(first.namedModifiers.at("fixed")), 2500);

    // The list is optional in the record, and its entries 0 to 2 are used below, so a wrong size
    // ends the test here.
    ASSERT_EQ(first.actions->size(), 3u);
    const engine::WaveAction& spawn = (*first.actions)[0];
    EXPECT_EQ(spawn.actionType, ActionType::SPAWN);
    EXPECT_EQ(spawn.mobType, "mob-01");
    EXPECT_EQ(std::get<utils::Value>(spawn.mobDetails.at("spawnPointName")), "SpawnPoint2");
    EXPECT_EQ(std::get<PropertyModifier>(*spawn.spawningDetails.count).max, std::optional(2.0));
    EXPECT_EQ(std::get<PropertyModifier>(*spawn.spawningDetails.endInterval).type, PropertyModifierType::NAMED_REFERENCE);
    // The wave's own interval of 100 is not copied into the action; the two levels stay separate
    // in what the reader returns.
    EXPECT_FALSE(spawn.spawningDetails.interval);
    EXPECT_FALSE(spawn.order);
    EXPECT_EQ((*first.actions)[1].actionType, ActionType::PAUSE);
    EXPECT_EQ((*first.actions)[1].time, std::optional(750.0));
    const engine::WaveAction& follow = (*first.actions)[2];
    const auto& range = std::get<PropertyModifier>(follow.mobDetails.at("spawnPoint"));
    EXPECT_EQ(range.type, PropertyModifierType::MOD_RANGE);
    // The sample gives this range a max of 4 and no min.
    EXPECT_EQ(range.min, std::optional(1.0));  // the default is written in
    EXPECT_EQ(range.byWave, std::optional(true));
    ASSERT_TRUE(follow.order);
    EXPECT_EQ(follow.order->type, Enums::OrderType::FOLLOW);
    // The JSON field is called target, but the record keeps it as targetName.
    EXPECT_EQ(follow.order->targetName, std::optional<std::string>("Farmer"));
    // A distance of 0 must survive as a given value and not be taken for an absent one.
    EXPECT_EQ(follow.order->followDistance, std::optional(0.0));
    EXPECT_TRUE(follow.order->cancelWhenUnreachable);

    const engine::WaveDefinition& second = waves[1];
    EXPECT_EQ(second.waveItteration, 2);
    EXPECT_EQ(second.waveNumber, std::optional(12));
    const engine::Order& attack = *(*second.actions)[0].order;
    // The order type is the number 0 in the sample, and 0 stands for ATTACK here.
    EXPECT_EQ(attack.type, Enums::OrderType::ATTACK);
    EXPECT_EQ(attack.relentless, std::optional(true));
    EXPECT_TRUE(attack.requirePath);
}

TEST(WaveReader, MistakesAreRefusedNamingTheFileAndTheField) {
    // A row damages one thing in an otherwise valid list, so the message can be traced to that
    // change. The range row, for example, sets min to 9 while max stays 4, and the row without a
    // place erases y so that x alone is left.
    const struct {
        // Shown in the failure output to tell which row went wrong; it plays no part in the
        // comparison.
        const char* label;
        // Changes the parsed copy in place. Assigning to a new key adds a field, which is how the
        // rows for unknown fields work: waveIteration and perIteration are refused because the
        // reader's own names have a double t.
        std::function<void(Json&)> spoil;
        // The expected text after the file name and colon. The path names the place where the rule
        // is broken, which can differ from the place that was edited: erasing fixed from
        // namedModifiers is reported at the endInterval that refers to it.
        const char* message;
    } cases[] = {
        {"not a list", [](Json& d) { d = Json::object(); }, "the document is not a list of wave definitions"},
        {"a wave that is no object", [](Json& d) { d[1] = 3; }, "[1] is not a JSON object"},
        {"an unknown wave field", [](Json& d) { d[0]["waveIteration"] = 2; }, "[0].waveIteration is not a field it can have"},
        {"no actions", [](Json& d) { d[1].erase("actions"); }, "[1].actions is missing: the wave must have actions to execute"},
        {"actions no list", [](Json& d) { d[1]["actions"] = "many"; }, "[1].actions is not a list"},
        {"no action type", [](Json& d) { d[0]["actions"][1].erase("actionType"); }, "[0].actions[1].actionType is missing"},
        {"an unknown action type", [](Json& d) { d[0]["actions"][1]["actionType"] = "WAIT"; },
         "[0].actions[1].actionType is not an action type: SPAWN (0), PAUSE (1)"},
        {"a pause without time", [](Json& d) { d[0]["actions"][1].erase("time"); }, "[0].actions[1].time is missing"},
        {"a negative pause", [](Json& d) { d[0]["actions"][1]["time"] = -5; }, "[0].actions[1].time is below 0"},
        {"a field a pause lacks", [](Json& d) { d[0]["actions"][1]["mobType"] = "mob-01"; }, "[0].actions[1].mobType is not a field it can have"},
        {"a spawn without mob type", [](Json& d) { d[0]["actions"][0].erase("mobType"); }, "[0].actions[0].mobType is missing"},
        {"a count that is text", [](Json& d) { d[0]["actions"][0]["spawningDetails"]["count"] = "two"; },
         "[0].actions[0].spawningDetails.count is not a number"},
        {"an unknown spawning detail", [](Json& d) { d[0]["spawningDetails"]["gap"] = 5; }, "[0].spawningDetails.gap is not a field it can have"},
        {"a count of 2^31", [](Json& d) { d[0]["actions"][0]["spawningDetails"]["count"] = 2147483648LL; },
         "[0].actions[0].spawningDetails.count is 2147483648, outside the 0 to 1000 mobs one spawn may make"},
        {"a negative count", [](Json& d) { d[0]["spawningDetails"]["count"] = -1; },
         "[0].spawningDetails.count is -1, outside the 0 to 1000 mobs one spawn may make"},
        {"a huge gem multiplier", [](Json& d) { d[0]["actions"][0]["mobDetails"]["gemMultiplier"] = 1e300; },
         "[0].actions[0].mobDetails.gemMultiplier is 1e+300, outside the 0 to 1000 a multiplier may be"},
        {"a spawn point that is no text", [](Json& d) { d[0]["actions"][0]["mobDetails"]["spawnPointName"] = 2; },
         "[0].actions[0].mobDetails.spawnPointName is not a text"},
        {"an x that is no number", [](Json& d) { d[0]["actions"][2]["mobDetails"]["x"] = "west"; },
         "[0].actions[2].mobDetails.x is not a number"},
        {"a spawn with no place", [](Json& d) { d[0]["actions"][2]["mobDetails"].erase("y"); },
         "[0].actions[2].mobDetails gives the mob-03 spawn no place: it needs a spawnPointName, or x and y"},
        {"an incrementer without base", [](Json& d) { d[0]["mobDetails"]["velocity"].erase("baseValue"); },
         "[0].mobDetails.velocity.baseValue is missing: a linear incrementer must have a baseValue"},
        {"an incrementer without step", [](Json& d) { d[0]["namedModifiers"]["gems"].erase("perItteration"); },
         "[0].namedModifiers.gems has neither perItteration nor perWave"},
        {"a misspelt modifier type", [](Json& d) { d[0]["mobDetails"]["velocity"]["type"] = "LINEAR_INCREMENTOR"; },
         "[0].mobDetails.velocity.type is not a modifier type: NAMED_REFERENCE (0), LINEAR_INCREMENTER (1), MOD_RANGE (2)"},
        {"a misspelt modifier field", [](Json& d) { d[0]["mobDetails"]["velocity"]["perIteration"] = 1; },
         "[0].mobDetails.velocity.perIteration is not a field it can have"},
        {"a range without max", [](Json& d) { d[0]["actions"][2]["mobDetails"]["spawnPoint"].erase("max"); },
         "[0].actions[2].mobDetails.spawnPoint.max is missing"},
        {"a range below its min", [](Json& d) { d[0]["actions"][2]["mobDetails"]["spawnPoint"]["min"] = 9; },
         "[0].actions[2].mobDetails.spawnPoint.max is below the range's min"},
        {"a byWave that is no flag", [](Json& d) { d[0]["actions"][2]["mobDetails"]["spawnPoint"]["byWave"] = 1; },
         "[0].actions[2].mobDetails.spawnPoint.byWave is not true or false"},
        {"a reference to a missing name", [](Json& d) { d[0]["namedModifiers"].erase("fixed"); },
         "[0].actions[0].spawningDetails.endInterval.name names [fixed], which is not among the wave's namedModifiers"},
        {"a named reference to a reference", [](Json& d) { d[0]["namedModifiers"]["again"] = {{"type", "NAMED_REFERENCE"}, {"name", "gems"}}; },
         "[0].namedModifiers.again refers to another named modifier"},
        {"an unknown order type", [](Json& d) { d[1]["actions"][0]["order"]["type"] = "CHARGE"; },
         "[1].actions[0].order.type is not an order type"},
        {"an unknown order field", [](Json& d) { d[1]["actions"][0]["order"]["speed"] = 3; }, "[1].actions[0].order.speed is not a field it can have"},
        {"a target that is no name", [](Json& d) { d[1]["actions"][0]["order"]["target"] = 4; }, "[1].actions[0].order.target is not a text"},
        {"a pass of 0", [](Json& d) { d[1]["waveItteration"] = 0; }, "[1].waveItteration is not a whole number of at least 1"},
        {"a fractional variance", [](Json& d) { d[0]["spawnLocationVariance"] = 2.5; },
         "[0].spawnLocationVariance is not a whole number of at least 0"},
    };
    // A row that is wrongly accepted or gives another message is noted without ending the loop, so
    // one run shows all such rows.
    for (const auto& c : cases) {
        // A fresh copy for each row, as a leftover mistake from an earlier row could be reported
        // first.
        Json spoilt = document();
        c.spoil(spoilt);
        try {
            // The result is dropped; what counts is that the call throws.
            engine::readWaveDefinitions(spoilt, FILE_NAME);
            ADD_FAILURE() << c.label << ": accepted";
        } catch (const engine::WaveFormatError& e) {
            const std::string message = e.what();
            // A search with rfind from position 0 can match only at the start, so this is a prefix
            // test. The reader may add more after the expected words, but the file name, the path
            // and the reason must open the message.
            EXPECT_EQ(message.rfind(std::string(FILE_NAME) + ": " + c.message, 0), 0u) << c.label << ": " << message;
        }
    }
}

// Goes through the resource loader, where the earlier tests hand over parsed JSON, and checks that
// the path given to it reaches the errors.
TEST(WaveReader, AResourceFileIsLoadedAndItsMistakesCarryItsPath) {
    // Set up before the first write and kept until the test ends, since the writes and loads below
    // use relative resource paths.
    gametest::GameFolders folders;
    utils::Resources::toJson(document(), FILE_NAME);
    // The intact list loads first, which shows that the later failure comes from the erased field
    // and not from writing or finding the file.
    EXPECT_EQ(engine::loadWaveDefinitions(FILE_NAME).size(), 2u);
    Json spoilt = document();
    // Takes the mob type from the second wave's single action, hence the path [1].actions[0] in
    // the message.
    spoilt[1]["actions"][0].erase("mobType");
    // Overwrites the same path, so the next load has to see the new content; a loader that served
    // the first list again would be reported as accepting it.
    utils::Resources::toJson(spoilt, FILE_NAME);
    try {
        engine::loadWaveDefinitions(FILE_NAME);
        ADD_FAILURE() << "accepted";
    } catch (const engine::WaveFormatError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(std::string(FILE_NAME) + ": [1].actions[0].mobType is missing", 0), 0u) << e.what();
    }
    // Nothing was written under this path. An absent file must throw as well, and not come back as
    // an empty list of waves.
    EXPECT_THROW(engine::loadWaveDefinitions("r/survival/9/waves.json"), std::runtime_error);
}

}  // namespace
