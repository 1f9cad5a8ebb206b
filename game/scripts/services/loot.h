#pragma once
// The five gem values and their colours. An amount of gems is shown or dropped as a handful of
// gems of these values: for each value from the largest, as many as fit in what is left.
#include <optional>
#include <vector>

#include "scripts/engine/rgb.h"

namespace services::LootService {

// 1000, 100, 10, 5, 1: a new list on every call, which the caller may change freely.
std::vector<int> getGemDenominations();

// The tint of a gem of that value, nothing for any other value.
std::optional<engine::Rgb> getGemColor(double value);

}  // namespace services::LootService

namespace services::LootService {

// The most gem value dropped at once (a hundred of the largest gems) and the most an entity's
// loot may be multiplied by: far above what any level pays, low enough that a broken value in a
// map or waves file cannot fill the World with gems.
inline constexpr double MAX_GEM_AMOUNT = 100000;
inline constexpr double MAX_GEM_MULTIPLIER = 1000;

struct GemCount {
    int value = 0;
    int count = 0;
    bool operator==(const GemCount&) const = default;
};

// The gems an amount is made of, largest value first, values with no gem left out. A fraction
// below 1 is left over and shows as no gem; an amount above MAX_GEM_AMOUNT is split as that
// amount, and one that is not a number as none.
std::vector<GemCount> splitIntoGems(double amount);

}  // namespace services::LootService
