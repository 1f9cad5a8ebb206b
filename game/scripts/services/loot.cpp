/*
 * Matches gem values to tints and splits an amount greedily: each value takes as many gems as fit
 * and passes the rest on, which needs the denominations in falling order.
 */
#include "scripts/services/loot.h"

#include <algorithm>

namespace services::LootService {

std::vector<int> getGemDenominations() { return {1000, 100, 10, 5, 1}; }

std::optional<engine::Rgb> getGemColor(double value) {
    if (value == 1) return engine::Rgb{239, 54, 49};
    if (value == 5) return engine::Rgb{50, 238, 42};
    if (value == 10) return engine::Rgb{35, 72, 255};
    if (value == 100) return engine::Rgb{155, 48, 255};
    if (value == 1000) return engine::Rgb{238, 173, 45};
    return std::nullopt;
}

}  // namespace services::LootService

namespace services::LootService {

std::vector<GemCount> splitIntoGems(double amount) {
    std::vector<GemCount> gems;
    double remaining = amount > 0 ? std::min(amount, MAX_GEM_AMOUNT) : 0;  // NaN too gives nothing
    for (int value : getGemDenominations()) {
        // 1234 gives one 1000, two 100, three 10, no 5 and four 1. The cap on the amount keeps the
        // count within int.
        const int count = remaining > 0 ? static_cast<int>(remaining / value) : 0;
        remaining -= static_cast<double>(count) * value;
        if (count > 0) gems.push_back({value, count});
    }
    return gems;
}

}  // namespace services::LootService
