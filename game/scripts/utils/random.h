#pragma once
// The one random generator every random choice of the game draws from. Start-up seeds it once
// with the time in seconds; tests seed it (or hand their own generator) to be deterministic.
#include <cstdint>
#include <random>

namespace utils {

class Random {
public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}

    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // A fraction in [0, 1).
    double fraction();
    // A whole number from lo to hi, both included. Throws std::invalid_argument when hi < lo.
    std::int64_t between(std::int64_t lo, std::int64_t hi);
    // `count` (at most 32) random bits.
    std::uint32_t bits(int count);

private:
    std::mt19937 engine_;
};

Random& sharedRandom();

}  // namespace utils
