/*
 * Draws the house banner as one group in the stage's top layer. A successful start lets show build
 * that group, and banner_ doubles as the record of whether a banner is up.
 */
#include "platform/ads/house_banner.h"

#include "platform/ads/house_interstitials.h"
#include "platform/dialogs/top_layer.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"

namespace platform {

bool HouseBanner::start(const std::string& apiKey) {
    started_ = apiKey.empty() || isHexId(apiKey, 32);
    return started_;
}

void HouseBanner::show(double x, double y, double scale) {
    if (!started_) return;
    // Each show builds a new group, so the old one goes first; otherwise it would stay on the
    // stage with banner_ no longer pointing at it.
    remove();
    banner_ = runtime_.stage().top()->make<Group>();
    banner_->name = "houseBanner";
    banner_->setPosition(x, y);
    banner_->setXScale(scale);
    banner_->setYScale(scale);
    auto background = banner_->make<Rectangle>(BANNER_WIDTH, BANNER_HEIGHT, 4);
    // Shapes are placed by their centre: 160, 25 puts the rectangle's top-left corner on the
    // group's origin, the point that x and y set.
    background->setPosition(BANNER_WIDTH / 2, BANNER_HEIGHT / 2);
    background->setFill(Gradient{Color{0.09, 0.12, 0.32, 1}, Color{0.45, 0.14, 0.42, 1}, "right"});
    background->setStrokeColor(Color{1, 0.86, 0.35, 1});
    background->setStrokeWidth(1);
    background->addTouchListener([](const TouchEvent&) { return true; });
    TextOptions options;
    options.text = runtime_.systemInfo().appName + "  -  play the new levels";
    options.font = OVERLAY_BOLD_FONT;
    options.fontSize = 18;
    auto text = banner_->make<Text>(runtime_.resources(), options);
    text->setPosition(BANNER_WIDTH / 2, BANNER_HEIGHT / 2);
    text->setFill(Color{1, 0.95, 0.8, 1});
}

void HouseBanner::remove() {
    if (!banner_) return;
    banner_->removeSelf();
    banner_.reset();
}

}  // namespace platform
