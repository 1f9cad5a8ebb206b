// The shipped world list, level packs and survival list: the worlds the campaign has, and scene
// names that are level modules of the right world and number.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game/scripts/services/shipped_content.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/services/world_mgmt.h"

namespace {

using platform::Json;

// The order of the checks matters: the field is looked up only once it is known to exist, and read
// as a string only once it is known to be one. An empty string does not count as text.
bool isText(const Json& record, const char* field) {
    return record.contains(field) && record[field].is_string() && !record[field].get<std::string>().empty();
}

TEST(ShippedProgressContent, CampaignWorldsAndTheirLevelModules) {
    gametest::ShippedContent content;
    utils::EventBus bus;
    services::WorldManagement worlds{bus};
    services::LevelManagement levels{worlds, bus};
    struct World {
        const char* folder;
        std::size_t levelCount;
    };
    // Three entries for four worlds: the fourth is for developers only, so campaign[w - 1] may be
    // read only where developersOnly is false.
    const World campaign[] = {{"paradise", 16}, {"inferno", 15}, {"city", 15}};
    const Json list = worlds.getWorlds();
    // An assertion rather than an expectation, because the loop indexes the list up to its fourth
    // record.
    ASSERT_EQ(list.size(), 4u);
    for (int w = 1; w <= 4; ++w) {
        const Json& world = list[static_cast<std::size_t>(w - 1)];
        SCOPED_TRACE(world.dump());
        EXPECT_TRUE(isText(world, "caption") && isText(world, "image") && isText(world, "description"));
        ASSERT_TRUE(world.contains("endingActions") && world["endingActions"].is_array());
        for (const auto& action : world["endingActions"]) {
            ASSERT_TRUE(action.contains("actionType") && action["actionType"].is_number_integer());
            EXPECT_TRUE(action["actionType"].get<int>() >= 0 && action["actionType"].get<int>() <= 6);
        }
        // A missing hasEnding reads as false, so a world without an ending may leave it out, but
        // then its list of actions must be empty.
        EXPECT_EQ(world.value("hasEnding", false), !world["endingActions"].empty());
        const Json pack = levels.getLevels(w);
        const bool developersOnly = w == 4;
        EXPECT_EQ(world.value("devOnly", false), developersOnly);
        if (!developersOnly) {
            ASSERT_EQ(pack.size(), campaign[w - 1].levelCount);
        }
        const Json overworld = worlds.getOverworld(w);
        for (std::size_t l = 1; l <= pack.size(); ++l) {
            const Json& level = pack[l - 1];
            SCOPED_TRACE(level.dump());
            EXPECT_TRUE(isText(level, "caption") && isText(level, "image"));
            ASSERT_TRUE(isText(level, "sceneName"));
            const std::string scene = level["sceneName"];
            // regex_match has to cover the whole string, so a dot, a doubled slash or a slash at
            // the end fails.
            EXPECT_TRUE(std::regex_match(scene, std::regex("r(/[A-Za-z0-9_-]+)+")));  // a module path, no extension
            if (developersOnly) {
                EXPECT_TRUE(std::regex_match(scene, std::regex("r/worlds/testering/levels/[a-z0-9_-]+/[a-z0-9_-]+")));
            } else {
                // The folder carries both numbers, counted from 1: the third level of the second
                // world must be r/worlds/inferno/levels/2-3/level.
                EXPECT_EQ(scene, "r/worlds/" + std::string(campaign[w - 1].folder) + "/levels/" + std::to_string(w) + "-" +
                                     std::to_string(l) + "/level");
            }
            if (level.contains("intro")) {
                EXPECT_TRUE(isText(level["intro"], "image") && isText(level["intro"], "text"));
            }
            // A position is required only in a world that has an overworld map, and it may lie on
            // the map's edges.
            if (!overworld.is_null()) {
                ASSERT_TRUE(level.contains("overworldPosition"));
                const Json& at = level["overworldPosition"];
                EXPECT_TRUE(at["x"] >= 0 && at["x"] <= overworld["width"] && at["y"] >= 0 && at["y"] <= overworld["height"]);
            }
        }
    }
}

TEST(ShippedProgressContent, SurvivalLevelsNameTheirModules) {
    gametest::ShippedContent content;
    utils::EventBus bus;
    services::SurvivalLevelManagement survival{bus};
    const Json list = survival.getSurvivalLevels();
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(list.empty());
    for (std::size_t i = 1; i <= list.size(); ++i) {
        const Json& level = list[i - 1];
        // The folder number is the record's place in the list, so moving a record without renaming
        // its module fails here.
        EXPECT_EQ(level.value("sceneName", ""), "r/survival/" + std::to_string(i) + "/level");
        EXPECT_TRUE(isText(level, "caption") && isText(level, "image") && isText(level, "description"));
    }
}

}  // namespace
