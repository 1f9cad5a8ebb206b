/*
 * Vets one document value against the caller's rule and hands back either a usable double or
 * nothing.
 */
#include "scripts/utils/document_number.h"

#include <cmath>

#include "scripts/utils/documents.h"

namespace utils::Documents {

std::optional<double> checkedNumber(std::string_view path, std::string_view what, const platform::Json* value,
                                    const NumberRule& rule) {
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_number()) {
        const double number = value->get<double>();
        // Both bounds are inclusive; with `whole` set, 3.0 passes and 3.5 does not.
        const bool fits = std::isfinite(number) && number >= rule.min && number <= rule.max &&
                          (!rule.whole || std::floor(number) == number);
        if (fits) return number;
    }
    // Values of another kind and numbers that break the rule both end here.
    reportDamaged(path, what, *value);
    return std::nullopt;
}

}  // namespace utils::Documents
