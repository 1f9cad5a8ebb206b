#pragma once
// Measuring texts before they are laid out, in content units, with the fonts of the display.
#include <optional>
#include <string>
#include <string_view>

#include "scripts/utils/fonts.h"

namespace utils::TextUtil {

inline constexpr double DEFAULT_FONT_SIZE = 12;

// The width of the message on one line.
double getWidth(const std::string& message, double fontSize = DEFAULT_FONT_SIZE,
                std::string_view font = Fonts::longTextFont);

// The height of the message wrapped to `width`: a line closes once it is at least width + 4 wide
// or at a line break inside a word, each closed line counts once and the last 1.1 times. No
// message is measured as one space.
double getHeight(const std::optional<std::string>& message, double width, double fontSize = DEFAULT_FONT_SIZE,
                 std::string_view font = Fonts::longTextFont);

}  // namespace utils::TextUtil
