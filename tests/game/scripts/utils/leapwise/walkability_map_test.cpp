/*
 * Checks how a walkability map is built from number rows or text, which input it refuses, and when
 * a change of cells drops the jump cache. Refusals are checked through one helper that compares
 * the assertion's message, and where several causes share a message the log tells them apart.
 */
#include "scripts/utils/leapwise/walkability_map.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/scripts/utils/leapwise/leapwise_fixture.h"
#include "scripts/components/assertion.h"

namespace {

using leapwise::WalkabilityMap;
using components::AssertionError;

// build must throw an AssertionError with exactly this message. Returning normally is recorded as
// a failure, and an exception of another type passes through to the test runner.
void expectAssertion(const auto& build, const char* message) {
    try {
        build();
        ADD_FAILURE() << "expected " << message;
    } catch (const AssertionError& error) {
        EXPECT_STREQ(error.what(), message);
    }
}

TEST(WalkabilityMap, RowsBecomeCellsByRowThenColumn) {
    // get() takes x before y: (2, 0) is the third cell of the first row, (0, 1) the first cell of
    // the second. No rows at all give an empty map, not an error.
    const auto map = WalkabilityMap::fromRows({{0, 1, 2}, {3, 4, 5}});
    EXPECT_EQ(map.width(), 3);
    EXPECT_EQ(map.height(), 2);
    EXPECT_EQ(map.get(2, 0), 2);
    EXPECT_EQ(map.get(0, 1), 3);
    EXPECT_TRUE(map.isWalkable(0, 0));
    EXPECT_FALSE(map.isWalkable(1, 0));
    EXPECT_EQ(WalkabilityMap::fromRows({}).width(), 0);
}

TEST(WalkabilityMap, RowsOfAnotherSizeOrWithoutCellsAreRefused) {
    struct Case {
        std::vector<std::vector<int>> rows;
        const char* logged;
    };
    // An empty row counts as a bad type wherever it stands, even though its length differs as
    // well.
    for (const Case& c : {Case{{{0, 0}, {0, 0, 0}}, "bad size"}, Case{{{0, 0}, {}}, "bad type"},
                          Case{{{}, {0}}, "bad type"}}) {
        leapwise_test::LogLines log;
        expectAssertion([&] { WalkabilityMap::fromRows(c.rows); }, "Bad argument #1. Not a valid map");
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;
    }
}

TEST(WalkabilityMap, TextLinesBecomeRowsOfCharacterCells) {
    // \r\n, \r and \n each end a line, and the blank line and the final line end add no row, which
    // leaves three rows.
    const auto map = WalkabilityMap::fromText("..#\r\n\n#..\r.#.\n");
    EXPECT_EQ(map.width(), 3);
    EXPECT_EQ(map.height(), 3);
    EXPECT_EQ(map.get(2, 0), '#');
    EXPECT_EQ(map.get(0, 1), '#');
    // Cells hold character codes, so the walkable value must be passed; against the default of 0
    // even '.' is blocked.
    EXPECT_TRUE(map.isWalkable(0, 2, '.'));
    EXPECT_FALSE(map.isWalkable(1, 2, '.'));
    EXPECT_FALSE(map.isWalkable(0, 2));
    expectAssertion([] { WalkabilityMap::fromText("...\n..\n"); }, "Error parsing map, rows must have the same size!");
}

TEST(WalkabilityMap, OnlyAFlipBetweenWalkableAndBlockedDropsTheJumpCache) {
    WalkabilityMap map(3, 3);
    map.createJumpPointCache();
    const auto generation = map.jumpPointCacheGeneration();
    EXPECT_TRUE(map.add(1, 1, 1));  // 0 -> 1 flips
    EXPECT_FALSE(map.hasJumpPointCache());
    EXPECT_NE(map.jumpPointCacheGeneration(), generation);

    map.createJumpPointCache();
    // Read again after the new cache is made, so that the comparison covers just the add() that
    // follows.
    const auto kept = map.jumpPointCacheGeneration();
    // add() returns whether the cell flipped, not whether its value changed.
    EXPECT_FALSE(map.add(1, 1, 1));  // 1 -> 2 keeps it blocked
    EXPECT_TRUE(map.hasJumpPointCache());
    EXPECT_EQ(map.jumpPointCacheGeneration(), kept);
}

}  // namespace
