#pragma once
// The platform's graphics generation, read once from its build text: the number from the sixth
// character on ("2025.3100" gives 3100); below 2000 is V1 (colours on 0..255, masks placed from
// the corner), otherwise V2 (colours on 0..1, masks placed from the centre).
#include <string_view>

namespace utils::EngineInfo {

std::string_view graphicsVersionOf(std::string_view build);

// Start-up hands over the platform's build text.
void init(std::string_view build);
// The generation of the build given to init; V2, the one the game is made for, before it.
std::string_view getGraphicsVersion();

}  // namespace utils::EngineInfo
