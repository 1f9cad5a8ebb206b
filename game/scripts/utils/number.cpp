/*
 * Rounds numbers and writes them as text. round and roundText read the output of text() to decide
 * whether a number is whole, so a difference beyond 14 significant digits does not count. floorMod
 * stands apart from the rounding.
 */
#include "scripts/utils/number.h"

#include <cmath>
#include <cstdio>

namespace utils::Number {

namespace {

// Whole numbers are recognised by their text, as the shortest form shows them.
bool hasDecimalPoint(double number) { return text(number).find('.') != std::string::npos; }

// Moves half a unit away from zero before cutting: 1.26 at precision 1 is scaled to 12.6, becomes
// 13.1, is cut to 13 and gives 1.3.
double roundHalfAwayFromZero(double number, int precision) {
    const double scale = std::pow(10.0, precision);
    const double rounded =
        number >= 0 ? std::floor(number * scale + 0.5) / scale : std::ceil(number * scale - 0.5) / scale;
    return rounded + 0.0;  // turns -0 into 0
}

std::string fixedWithoutTrailingZeros(double number, int precision) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision, number);
    std::string result = buffer;
    // Only zeros behind a point may go: "2.50" becomes "2.5" and "3.00" becomes "3", while "100"
    // keeps its zeros.
    if (result.find('.') != std::string::npos) {
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.') result.pop_back();
    }
    return result;
}

std::size_t decimalsOf(const std::string& text) {
    const auto point = text.find('.');
    if (point == std::string::npos) return 0;
    const auto exponent = text.find_first_of("eE", point);
    return (exponent == std::string::npos ? text.size() : exponent) - point - 1;
}

}  // namespace

std::string text(double number) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
    return buffer;
}

double round(double number, int precision) {
    if (!hasDecimalPoint(number)) return number;
    return roundHalfAwayFromZero(number, precision);
}

std::string roundText(double number, int precision) {
    if (!hasDecimalPoint(number)) {
        return precision > 0 ? text(number) + "." + std::string(static_cast<std::size_t>(precision), '0')
                             : text(number);
    }
    const double rounded = roundHalfAwayFromZero(number, precision);
    std::string shortest = text(rounded);
    if (decimalsOf(shortest) <= static_cast<std::size_t>(precision < 0 ? 0 : precision)) return shortest;
    // Reached when the shortest form shows too many decimals, as an exponent form can: 1.5e20 at
    // precision 0 reads "1.5e+20" with one decimal, so it is written out as 150000000000000000000.
    return fixedWithoutTrailingZeros(rounded, precision < 0 ? 0 : precision);
}

// The quotient is rounded down, -90 / 360 to -1, which leaves -90 + 360 = 270. A divisor of 0
// gives NaN.
double floorMod(double number, double divisor) {
    const double remainder = number - divisor * std::floor(number / divisor);
    return remainder == divisor ? 0.0 : remainder + 0.0;  // a tiny negative number must not give the divisor
}

}  // namespace utils::Number
