#pragma once

namespace platform {

enum class Orientation { landscapeLeft, landscapeRight, portrait, portraitUpsideDown };

// "landscapeLeft", "landscapeRight", "portrait", "portraitUpsideDown".
const char* orientationName(Orientation orientation);

}  // namespace platform
