// Splitting a gem amount that comes from a broken file: never more gems than the largest amount
// allows, and none for what is not an amount at all.
#include "scripts/services/loot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

namespace LootService = services::LootService;

TEST(LootAmounts, BeyondTheLargestAmountAreSplitAsItAndNonsenseAsNothing) {
    const std::vector<LootService::GemCount> largest{{1000, 100}};
    const struct {
        const char* what;
        double amount;
        std::vector<LootService::GemCount> gems;
    } cases[] = {
        {"the largest amount", LootService::MAX_GEM_AMOUNT, largest},
        {"2^31 thousands", 2147483648.0 * 1000, largest},
        {"1e300", 1e300, largest},
        {"infinity", std::numeric_limits<double>::infinity(), largest},
        {"not a number", std::nan(""), {}},
        {"below 0", -1e300, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(LootService::splitIntoGems(c.amount), c.gems) << c.what;
}

}  // namespace
