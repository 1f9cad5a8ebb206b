/*
 * Picks the logical width from the screen's aspect, then scales the height to match.
 */
#include "config.h"

namespace config {

ContentArea contentArea(double pixelShortSide, double pixelLongSide) {
    const double width = pixelShortSide / pixelLongSide > 0.7 ? 360.0 : 320.0;
    return {width, pixelLongSide / (pixelShortSide / width)};
}

}  // namespace config
