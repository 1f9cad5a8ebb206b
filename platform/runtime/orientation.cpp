/*
 * Turns an orientation into a string literal spelling its enumerator, so callers have nothing to
 * free.
 */
#include "platform/runtime/orientation.h"

namespace platform {

const char* orientationName(Orientation orientation) {
    switch (orientation) {
        case Orientation::landscapeLeft: return "landscapeLeft";
        case Orientation::landscapeRight: return "landscapeRight";
        case Orientation::portrait: return "portrait";
        case Orientation::portraitUpsideDown: return "portraitUpsideDown";
    }
    // Reached only by a value outside the enumerators.
    return "unknown";
}

}  // namespace platform
