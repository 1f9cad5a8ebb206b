/*
 * Draws fractions, ranges and raw bits from one engine, so each draw shifts the results of later
 * ones.
 */
#include "scripts/utils/random.h"

#include <stdexcept>

#include "scripts/utils/running_game.h"

namespace utils {

double Random::fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

std::int64_t Random::between(std::int64_t lo, std::int64_t hi) {
    if (hi < lo) throw std::invalid_argument("Random.between needs lo <= hi");
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
}

std::uint32_t Random::bits(int count) {
    if (count < 0 || count > 32) throw std::invalid_argument("Random.bits takes 0 to 32 bits");
    // Handled apart because shifting a 32-bit word by 32 is undefined. Other counts keep the top
    // bits: 8 gives word >> 24.
    if (count == 0) return 0;
    const std::uint32_t word = engine_();
    return count == 32 ? word : word >> (32 - count);
}

Random& sharedRandom() { return runningGame().state<Random>(); }

}  // namespace utils
