#pragma once
// Text helpers every module uses: splitting map property values and paths, and a few tests
// on the ends of a text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace utils {

// Matches "/" or "\": the one pattern the file helpers split paths with.
inline constexpr std::string_view SLASH_PATTERN = R"([/\\])";

// The parts of `text` between separators. Empty parts are kept (a leading, trailing or doubled
// separator gives an empty part); an empty text gives no parts at all. `nMax` caps the number
// of splits, the rest of the text staying in the last part. With `bRegexp` the separator is an
// ECMAScript pattern, which must never match an empty text. Throws std::invalid_argument for an
// empty separator or an nMax below 1.
std::vector<std::string> split(std::string_view text, std::string_view sSeparator,
                               std::optional<int> nMax = std::nullopt, bool bRegexp = false);

// The text with a leading a to z upper-cased; anything else is left as it is.
std::string initcap(std::string_view text);

bool beginsWith(std::string_view text, std::string_view prefix);
bool endsWith(std::string_view text, std::string_view suffix);

}  // namespace utils
