// Every game test starts from a fresh running game and leaves none behind, so the suite passes
// in one process in any order.
#include <gtest/gtest.h>

#include "scripts/utils/running_game.h"

namespace {

class FreshRunningGame : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { utils::runningGame().reset(); }
    void OnTestEnd(const testing::TestInfo&) override { utils::runningGame().reset(); }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRunningGame);
    return true;
}();

}  // namespace
