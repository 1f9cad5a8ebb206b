#pragma once
// Identifiers of 36 characters, "XXXXXXXX-XXXX-XXX4-X[159D]XX-[8-F]XXXXXXXXXXX": the time in
// seconds, then random bits from the shared generator. They key the network requests under way,
// name their temporary files and, behind a prefix, identify controller listeners.
#include <cstdint>
#include <functional>
#include <string>

#include "scripts/utils/random.h"

namespace utils::UUID {

// Draws from sharedRandom() and reads the time source below.
std::string getUUID();

// The same from a given generator and time in whole seconds since the epoch.
std::string getUUID(Random& random, std::int64_t epochSeconds);

// Where getUUID() reads the time; the system clock unless start-up or a test sets another.
void setEpochSeconds(std::function<std::int64_t()> source);

}  // namespace utils::UUID
