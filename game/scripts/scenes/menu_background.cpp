/*
 * Fills a menu's view with a green gradient, dark to light.
 */
#include "scripts/scenes/menu_background.h"

#include "platform/display/shapes.h"
#include "scripts/utils/screen.h"

namespace scenes {

void addMenuBackground(platform::Group& view) {
    namespace Screen = utils::Screen;
    // The height comes from the screen's edges, which the centre below must match.
    auto background = view.make<platform::Rectangle>(Screen::width(), Screen::bottom() - Screen::top());
    background->name = "background";
    background->setPosition(Screen::centerX(), Screen::centerY());
    background->setFill(platform::Gradient{{0.09, 0.20, 0.13, 1}, {0.35, 0.62, 0.38, 1}, "down"});
}

}  // namespace scenes
