/*
 * Turns an optional colour list into a display colour; the list constructor checks and rescales,
 * and the other list entry points go through it.
 */
#include "scripts/utils/color.h"

#include <algorithm>
#include <stdexcept>

namespace utils {

Color::Color() : components_{1.0, 1.0, 1.0} {}

Color::Color(const ColorList& list) : components_(list) {
    if (list.size() != 3 && list.size() != 4)
        throw std::invalid_argument("A colour needs three or four numbers, got " + std::to_string(list.size()) + ".");
    // The test is strict, so {1, 1, 1} stays as it is, while {255, 127.5, 0, 255} becomes {1, 0.5,
    // 0, 1}, alpha included.
    const bool on255Scale = std::any_of(list.begin(), list.end(), [](double c) { return c > 1.0; });
    if (on255Scale)
        for (double& c : components_) c /= 255.0;
}

Color::Color(const std::optional<ColorList>& list) : Color(list ? Color(*list) : Color()) {}

platform::Color Color::toDisplay() const {
    return {components_[0], components_[1], components_[2], components_.size() == 4 ? components_[3] : 1.0};
}

platform::Color displayColor(const std::optional<ColorList>& list) { return Color(list).toDisplay(); }

}  // namespace utils
