/*
 * Builds an identifier by packing random bits around fixed marker digits behind the time in
 * hexadecimal.
 */
#include "scripts/utils/uuid.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "scripts/utils/running_game.h"

namespace utils::UUID {

namespace {

struct State {
    std::function<std::int64_t()> epochSeconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
};

// The source lives in the running game's state, so replacing it affects that game's identifiers
// only.
std::function<std::int64_t()>& epochSource() { return runningGame().state<State>().epochSeconds; }

}  // namespace

std::string getUUID(Random& random, std::int64_t epochSeconds) {
    const unsigned group2 = random.bits(16);
    // The low digit is fixed at 4: the random bits 0xABC give ABC4.
    const unsigned group3 = (random.bits(12) << 4) | 0x4u;
    // Bits 9 and 8 are fixed at 01 below two random bits, so the second digit is 1, 5, 9 or D.
    const unsigned group4 = (random.bits(6) << 10) | (0x1u << 8) | random.bits(8);
    const unsigned byte1 = 0x80u | random.bits(7);
    const unsigned long long rest = (static_cast<unsigned long long>(random.bits(8)) << 32) | random.bits(32);
    // Even a time of 16 digits needs only 44 characters and the terminator.
    char buffer[64];
    // Group 1 keeps every digit should the time ever need more than 8.
    std::snprintf(buffer, sizeof buffer, "%08llX-%04X-%04X-%04X-%02X%010llX",
                  static_cast<unsigned long long>(epochSeconds), group2, group3, group4, byte1, rest);
    return buffer;
}

std::string getUUID() { return getUUID(sharedRandom(), epochSource()()); }

// The source must be callable, as getUUID() throws std::bad_function_call on an empty one.
void setEpochSeconds(std::function<std::int64_t()> source) { epochSource() = std::move(source); }

}  // namespace utils::UUID
