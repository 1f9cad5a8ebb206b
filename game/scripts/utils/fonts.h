#pragma once
// The font families of the user interface.
#include <string_view>

namespace utils::Fonts {

// Buttons, labels and most texts.
inline constexpr std::string_view defaultFont = "Roboto Condensed";
// Long texts, and the default of text measuring.
inline constexpr std::string_view longTextFont = "Roboto Condensed";
// Screen titles, headings and other display texts: a rounded display face.
inline constexpr std::string_view titleFont = "Comfortaa";

}  // namespace utils::Fonts
