/*
 * Keeps one object per type in a shared game and checks when such objects are made, found,
 * replaced and ended. Some of the types below write a name into a shared list from their
 * destructors, so a test can compare the order in which reset ended them. A reset also drops the
 * attached runtime.
 */
#include "scripts/utils/running_game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/harness/harness.h"

namespace {

std::vector<std::string> ended;

struct First {
    int value = 1;
    ~First() { ended.push_back("first"); }
};
struct Second {
    ~Second() { ended.push_back("second"); }
};
// Reaches First while it ends, as a module's state may reach another module.
struct ReachesFirst {
    ~ReachesFirst() {
        utils::runningGame().state<First>();
        ended.push_back("reaches first");
    }
};
struct Made {
    explicit Made(std::string text) : text(std::move(text)) {}
    std::string text;
};

struct RunningGameTest : ::testing::Test {
    utils::RunningGame& game = utils::runningGame();
    // The list outlives a single test, so names left by an earlier one would spoil the order
    // comparisons.
    RunningGameTest() { ended.clear(); }
};

TEST_F(RunningGameTest, AStateIsMadeOnFirstUseAndKeptUntilReset) {
    EXPECT_EQ(game.find<First>(), nullptr);
    First& first = game.state<First>();
    first.value = 7;
    EXPECT_EQ(&game.state<First>(), &first);
    EXPECT_EQ(game.find<First>(), &first);
    game.reset();
    EXPECT_EQ(game.find<First>(), nullptr);
    EXPECT_EQ(game.state<First>().value, 1) << "a fresh state after a reset";
}

TEST_F(RunningGameTest, ResetEndsTheNewestFirst) {
    game.state<First>();
    game.state<Second>();
    game.reset();
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(game.stateCount(), 0u);
}

TEST_F(RunningGameTest, AStateMadeAgainWhileResettingEndsToo) {
    game.state<ReachesFirst>();
    game.state<First>();
    game.reset();
    // First was made last and so ends first. The destructor of ReachesFirst then asks for First,
    // which makes a new one, and reset has to go on until that one has ended too: the third entry.
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "reaches first", "first"}));
    EXPECT_EQ(game.stateCount(), 0u);
}

TEST_F(RunningGameTest, EmplaceReplacesTheEarlierState) {
    game.emplace<Made>("one");
    Made& two = game.emplace<Made>("two");
    // The second emplace takes over the type's only slot, so find gives the new address and the
    // count stays 1.
    EXPECT_EQ(game.find<Made>(), &two);
    EXPECT_EQ(two.text, "two");
    EXPECT_EQ(game.stateCount(), 1u);
}

TEST_F(RunningGameTest, ResetForgetsThePlatform) {
    harness::Harness h;
    game.attach(h.runtime());
    EXPECT_EQ(&game.platform(), &h.runtime());
    game.reset();
    EXPECT_EQ(game.runtime(), nullptr);
    EXPECT_THROW(game.platform(), std::logic_error);
}

}  // namespace
