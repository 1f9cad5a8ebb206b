/*
 * Reads a text as the type its character names, or explains why it can't be read so. Both public
 * functions share the number parser, the lower-casing and the bounded JSON decoder, so they agree
 * on what is a number and what is readable JSON. They work separately, and the check stores
 * nothing for the conversion to use.
 */
#include "scripts/utils/typed_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace utils {

namespace {

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::optional<double> parseNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod sets errno on failure but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const double number = std::strtod(begin, &end);
    // No digits leave end at begin, "1e999" sets ERANGE, and "inf" and "nan" parse without an
    // error but aren't finite.
    if (end == begin || errno == ERANGE || !std::isfinite(number)) return std::nullopt;
    while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    // Anything but blanks behind the number refuses the whole text: "12 " gives 12, "12px"
    // nothing.
    if (*end != '\0') return std::nullopt;
    return number;
}

}  // namespace

std::optional<Value> typedTextValue(std::string_view text, char typeChar) {
    switch (typeChar) {
        case 'n':
            if (auto number = parseNumber(std::string(text))) return Value(*number);
            return std::nullopt;
        case 'j': {
            auto decoded = platform::decodeBoundedJson(text, JSON_TEXT_LIMITS);
            if (!decoded || decoded->is_null()) return std::nullopt;
            return std::move(decoded).value();
        }
        case 'b':
            return Value(lowerCased(text) == "true");
        default:
            return std::nullopt;
    }
}

std::optional<std::string> typedTextProblem(std::string_view text, char typeChar) {
    switch (typeChar) {
        case 'n':
            if (parseNumber(std::string(text))) return std::nullopt;
            return "is not a number";
        case 'j': {
            auto decoded = platform::decodeBoundedJson(text, JSON_TEXT_LIMITS);
            // JSON null counts as readable here, although typedTextValue gives no value for it.
            if (decoded) return std::nullopt;
            return "is not JSON that can be read (" + decoded.error() + ")";
        }
        case 'b': {
            const std::string lower = lowerCased(text);
            if (lower == "true" || lower == "false") return std::nullopt;
            return "is neither true nor false";
        }
        default:
            return std::nullopt;
    }
}

}  // namespace utils
