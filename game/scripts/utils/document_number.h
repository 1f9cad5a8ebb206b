#pragma once
// The one reader for numbers that come from a document. A number of the wrong kind (text, a
// record), not finite, outside the range the caller can hold or (for integer types) not whole
// reads as absent, so the caller takes that value's default; the damage is reported and the
// document's original kept (Documents::reportDamaged). A missing member or null is simply absent.
#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/json/json.h"

namespace utils::Documents {

struct NumberRule {
    double min;
    double max;
    bool whole;
};

// `value` may be null (the member is absent); `member` is its name in its record.
std::optional<double> checkedNumber(std::string_view path, std::string_view member, const platform::Json* value,
                                    const NumberRule& rule);

// Whole numbers beyond this are not all exact as doubles.
inline constexpr double LARGEST_EXACT = 9007199254740992.0;  // 2^53

template <typename T>
std::optional<T> readNumber(std::string_view path, std::string_view member, const platform::Json* value,
                            T min = std::numeric_limits<T>::lowest(), T max = std::numeric_limits<T>::max()) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    NumberRule rule{static_cast<double>(min), static_cast<double>(max), std::is_integral_v<T>};
    if constexpr (std::is_integral_v<T>) {
        rule.min = std::max(rule.min, -LARGEST_EXACT);
        rule.max = std::min(rule.max, LARGEST_EXACT);
    }
    const std::optional<double> number = checkedNumber(path, member, value, rule);
    if (!number) return std::nullopt;
    return static_cast<T>(*number);
}

// A member of a record (the record itself may be null or not a record).
inline const platform::Json* member(const platform::Json* record, std::string_view name) {
    if (!record || !record->is_object()) return nullptr;
    const auto found = record->find(name);
    return found == record->end() ? nullptr : &*found;
}

}  // namespace utils::Documents
