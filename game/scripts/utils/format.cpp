/*
 * Fills a printf-style format from a list of dynamic values. formatValues walks the text once,
 * copies plain characters, rebuilds each directive from the parts it accepts and lets snprintf
 * convert, with the argument first turned into the C type that the directive expects. Arguments
 * are used up in order; an unknown conversion, a missing value or a non-number where a number is
 * needed throws std::invalid_argument, while surplus arguments are ignored.
 */
#include "scripts/utils/format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace utils {

namespace {

std::string kindOf(const Value& value) {
    if (value.is_null()) return "nil";
    if (value.is_boolean()) return "boolean";
    if (value.is_number()) return "number";
    if (value.is_string()) return "string";
    return "record";
}

[[noreturn]] void badArgument(std::size_t index, const std::string& why) {
    throw std::invalid_argument("bad argument #" + std::to_string(index) + " to 'format' (" + why + ")");
}

// The directive must match T, since snprintf cannot check it at run time. The first call measures,
// the second writes; the extra byte holds the terminator and is cut off again.
template <typename T>
std::string printfOne(const std::string& directive, T value) {
    const int size = std::snprintf(nullptr, 0, directive.c_str(), value);
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), directive.c_str(), value);
    out.resize(static_cast<std::size_t>(size));
    return out;
}

double numberArgument(const Value& value, std::size_t index) {
    if (!value.is_number()) badArgument(index, "number expected, got " + kindOf(value));
    return value.get<double>();
}

// Whole-number conversions drop the fraction; numbers beyond 64 bits are clamped, not undefined.
long long wholeArgument(const Value& value, std::size_t index) {
    const double number = std::trunc(numberArgument(value, index));
    // A cast of NaN, or of a number outside the range, is undefined; 9.2e18 lies just under the
    // signed 64-bit limit of about 9.223e18.
    if (std::isnan(number)) return 0;
    if (number >= 9.2e18) return INT64_MAX;
    if (number <= -9.2e18) return INT64_MIN;
    return static_cast<long long>(number);
}

}  // namespace

std::string formatValues(std::string_view format, std::span<const Value> arguments) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        std::size_t j = i + 1;
        if (j < format.size() && format[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        std::string directive = "%";
        while (j < format.size() && std::string_view("-+ #0").find(format[j]) != std::string_view::npos)
            directive += format[j++];
        // Takes at most two digits: in "%123d" the 3 is then read as the conversion and refused.
        for (int digits = 0; j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 2; ++digits)
            directive += format[j++];
        if (j < format.size() && format[j] == '.') {
            directive += format[j++];
            for (int digits = 0; j < format.size() && format[j] >= '0' && format[j] <= '9' && digits < 2; ++digits)
                directive += format[j++];
        }
        if (j >= format.size()) throw std::invalid_argument("invalid conversion '" + directive + "' to 'format'");
        const char conversion = format[j];
        if (std::string_view("diucoxXeEfFgGaAs").find(conversion) == std::string_view::npos) {
            throw std::invalid_argument("invalid conversion '" + directive + conversion + "' to 'format'");
        }
        // Counted from 1 for the error texts, while next counts from 0.
        const std::size_t index = next + 1;
        if (next >= arguments.size()) badArgument(index, "no value");
        const Value& argument = arguments[next++];
        switch (conversion) {
            case 'd':
            case 'i':
                // "%05d" with 42 becomes "%05lld" and gives "00042"; the ll matches the long long
                // passed.
                out += printfOne(directive + "lld", wholeArgument(argument, index));
                break;
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                // Negative numbers show their two's complement, as C's printf does.
                out += printfOne(directive + "ll" + conversion, static_cast<unsigned long long>(wholeArgument(argument, index)));
                break;
            case 'c':
                // Keeps the low byte: 321 becomes 65, "A" in ASCII.
                out += printfOne(directive + "c", static_cast<int>(wholeArgument(argument, index) & 0xff));
                break;
            case 's':
                out += printfOne(directive + "s", valueText(argument).c_str());
                break;
            default:
                out += printfOne(directive + conversion, numberArgument(argument, index));
                break;
        }
        // Leaves i on the conversion character, so the loop's own step moves past it.
        i = j;
    }
    return out;
}

}  // namespace utils
