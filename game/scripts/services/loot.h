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

struct GemCount {
    int value = 0;
    int count = 0;
    bool operator==(const GemCount&) const = default;
};

// The gems an amount is made of, largest value first, values with no gem left out. A fraction
// below 1 is left over and shows as no gem.
std::vector<GemCount> splitIntoGems(double amount);

}  // namespace services::LootService
