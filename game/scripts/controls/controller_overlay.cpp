/*
 * Logs each message and puts it in a bar that is built once and reused, so a new message changes
 * only the text; after remove, the next message builds the bar again.
 */
#include "scripts/controls/controller_overlay.h"

#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/runtime/runtime.h"
#include "scripts/utils/log.h"

namespace GameController {

namespace {
constexpr double BAR_HEIGHT = 25.0;
constexpr double BAR_TOP = 10.0;
constexpr double FONT_SIZE = 10.0;
constexpr const char* FONT_FILE = "fonts/RobotoCondensed-Regular.ttf";
}  // namespace

void ControllerOverlay::show(const std::string& message) {
    utils::log.debug(message);
    if (!host_) return;
    if (!layout_) build();
    text_->setText(message);
}

// Clearing both pointers is what makes show build anew, and lets the destructor call this after an
// earlier remove.
void ControllerOverlay::remove() {
    if (layout_) layout_->removeSelf();
    layout_.reset();
    text_.reset();
}

void ControllerOverlay::build() {
    const platform::ScreenMetrics screen = host_->screen();
    // The visible screen: the content area plus the letterbox bars on either side.
    const double screenWidth = screen.contentWidth - 2 * screen.originX;
    // The bars on both sides are taken as equal, so the content's centre is the screen's too. With
    // contentWidth 480 and originX -20 the screen is 520 wide, centred at 240, and the bar is 390
    // wide.
    const double centreX = screen.contentWidth / 2;
    const double top = screen.originY + BAR_TOP;
    const double width = screenWidth * 0.75;

    layout_ = host_->stage().top()->make<platform::Group>();
    layout_->name = "controllerDebugOverlay";
    auto bar = layout_->make<platform::Rectangle>(width, BAR_HEIGHT);
    // Positions are centres, hence the added half height.
    bar->setPosition(centreX, top + BAR_HEIGHT / 2);
    bar->setFill(platform::Color{0, 0, 0, 1});
    bar->setStrokeColor(platform::Color{1, 1, 1, 1});
    bar->setStrokeWidth(1);
    text_ = std::make_shared<platform::Text>(
        host_->resources(), platform::TextOptions{.text = "", .font = FONT_FILE, .fontSize = FONT_SIZE, .width = width,
                                                  .height = BAR_HEIGHT, .align = platform::TextAlign::center});
    layout_->insert(text_);
    text_->setFill(platform::Color{1, 1, 1, 1});
    text_->setPosition(centreX, top + 1 + BAR_HEIGHT / 2);
}

}  // namespace GameController
