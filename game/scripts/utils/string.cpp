/*
 * Cuts a text at its separators and does simple tests and changes on its ends. split scans from
 * left to right: a finder gives the next separator as a position and length in the whole text, the
 * part before it is copied out, and the scan resumes just behind it. A plain search and a regular
 * expression search return the same kind of match, so one loop serves both.
 */
#include "scripts/utils/string.h"

#include <regex>
#include <stdexcept>

namespace utils {

namespace {

struct Match {
    std::size_t position;
    std::size_t length;
};

std::optional<Match> findPlain(std::string_view text, std::string_view separator, std::size_t from) {
    const std::size_t at = text.find(separator, from);
    if (at == std::string_view::npos) return std::nullopt;
    return Match{at, separator.size()};
}

std::optional<Match> findPattern(std::string_view text, const std::regex& pattern, std::size_t from) {
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), match, pattern)) {
        return std::nullopt;
    }
    // An empty match would never advance the scan.
    if (match.length(0) == 0) throw std::invalid_argument("split pattern matched an empty text");
    // The search starts at `from`, so its position counts from there and is shifted back to the
    // whole text: a match 2 characters into a scan from 5 is at 7.
    return Match{from + static_cast<std::size_t>(match.position(0)), static_cast<std::size_t>(match.length(0))};
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view sSeparator, std::optional<int> nMax,
                               bool bRegexp) {
    if (sSeparator.empty()) throw std::invalid_argument("split needs a non-empty separator");
    if (nMax && *nMax < 1) throw std::invalid_argument("split needs an nMax of at least 1");

    std::vector<std::string> parts;
    if (text.empty()) return parts;

    std::optional<std::regex> pattern;
    // Compiled once for the whole scan; a malformed pattern throws std::regex_error here.
    if (bRegexp) pattern.emplace(sSeparator.begin(), sSeparator.end());

    std::size_t position = 0;
    // Without a cap the count starts at -1 and is never lowered, so only a missing match ends the
    // loop. With nMax 1, "a.b.c" gives "a", the count reaches 0 and "b.c" stays whole.
    int splitsLeft = nMax.value_or(-1);
    while (splitsLeft != 0) {
        const auto match = pattern ? findPattern(text, *pattern, position) : findPlain(text, sSeparator, position);
        if (!match) break;
        parts.emplace_back(text.substr(position, match->position - position));
        position = match->position + match->length;
        if (splitsLeft > 0) --splitsLeft;
    }
    // Runs after each way out of the loop. When the text ends in a separator, position equals its
    // size, which substr accepts, giving the empty last part.
    parts.emplace_back(text.substr(position));
    return parts;
}

std::string initcap(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

bool beginsWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }

bool endsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

}  // namespace utils
