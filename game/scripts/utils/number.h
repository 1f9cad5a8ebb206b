#pragma once
// Number rounding, and the shortest text form in which numbers appear in logs and texts.
#include <string>

namespace utils::Number {

// The shortest form of a number: up to 14 significant digits, no trailing zeros
// (7 -> "7", 0.1 + 0.2 -> "0.3", 1e20 -> "1e+20").
std::string text(double number);

// Rounds half away from zero to `precision` decimals (2.5 -> 3, -2.5 -> -3, 2.4 -> 2).
// A whole number is returned unchanged.
double round(double number, int precision = 0);

// The text form of round: at most `precision` decimals and no trailing zeros added, except that a
// whole number with a precision above 0 is written with that many zeros (7, 2 -> "7.00").
std::string roundText(double number, int precision = 0);

// The remainder that takes the sign of the divisor, as angles need: floorMod(-90, 360) is 270
// where fmod gives -90.
double floorMod(double number, double divisor);

}  // namespace utils::Number
