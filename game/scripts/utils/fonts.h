#pragma once
// The font families of the user interface.
#include <string>
#include <string_view>

namespace utils::Fonts {

// Buttons, labels and most texts.
inline constexpr std::string_view defaultFont = "Roboto Condensed";
// Long texts, and the default of text measuring.
inline constexpr std::string_view longTextFont = "Roboto Condensed";
// Screen titles, headings and other display texts: a rounded display face.
inline constexpr std::string_view titleFont = "Comfortaa";

// The font file of a family under the resource root; any other name is taken to be a file.
inline std::string fontFile(std::string_view family) {
    if (family == "Roboto Condensed") return "fonts/RobotoCondensed-Regular.ttf";
    if (family == "Comfortaa") return "fonts/Comfortaa-Bold.ttf";
    return std::string(family);
}

}  // namespace utils::Fonts
