/*
 * Looks up one colour in a JSON-like record: a missing or null key yields nothing silently, while
 * a value of the wrong shape also logs a warning.
 */
#include "scripts/sprites/common/colors.h"

#include <string>

#include "scripts/utils/log.h"

namespace sprites {

std::optional<utils::ColorList> colorIn(const utils::Value& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    auto found = record.find(key);
    if (found == record.end() || found->is_null()) return std::nullopt;
    if (found->is_array() && (found->size() == 3 || found->size() == 4)) {
        utils::ColorList color;
        for (const auto& part : *found) {
            if (!part.is_number()) break;
            color.push_back(part.get<double>());
        }
        // A part that is not a number ends the loop early, so [255, "a", 0] leaves one part
        // against three and falls through to the warning.
        if (color.size() == found->size()) return color;
    }
    utils::log.warn(std::string("The colour [") + key + "] cannot be " + utils::valueText(*found) + "; it is left out.");
    return std::nullopt;
}

}  // namespace sprites
