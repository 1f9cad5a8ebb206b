#pragma once
// printf-style formatting that checks its arguments: the conversions of C's printf
// (%d %i %u %c %o %x %X %e %E %f %F %g %G %a %A %s %%, with flags, width and precision) applied to
// values, so a format never reads an argument it was not given or of the wrong kind.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/utils/value_text.h"

namespace utils {

// Throws std::invalid_argument naming the argument (counted from 1, the format being 0) when a
// value is missing, a number is expected and something else is given, or a conversion is unknown.
// %d and the other whole-number conversions drop a fraction; %s writes any value as log lines do.
std::string formatValues(std::string_view format, std::span<const Value> arguments);

template <typename... Args>
std::string formatText(std::string_view format, const Args&... arguments) {
    const std::vector<Value> values{toValue(arguments)...};
    return formatValues(format, values);
}

}  // namespace utils
