/*
 * Shows a heading and a fixed notice in place of a screen, with a Back button and a back action
 * that both leave it.
 */
#include "scripts/scenes/coming_soon.h"

#include "scripts/scenes/title.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace scenes {

void ComingSoonScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    // Both texts share one style and the centre line; with the centre at 160, the heading sits at
    // 130 and the notice at 170.
    auto text = [&](const std::string& content, std::string_view font, double size, double y, const char* id) {
        components::TextParams p;
        p.id = id;
        p.text = content;
        p.font = std::string(font);
        p.fontSize = size;
        // Dark on the background's pale sky.
        p.color = components::ColorList{48, 64, 40};
        p.highlightColor = components::ColorList{255, 255, 255, 160};
        p.x = Screen::centerX();
        p.y = y;
        p.parent = layout;
        components::Text::create(p);
    };
    text(heading_, utils::Fonts::titleFont, 28, Screen::centerY() - 30, "heading");
    text("Coming soon: this screen is not built yet.", utils::Fonts::defaultFont, 16, Screen::centerY() + 10,
         "comingSoon");
    back_ = renderBackButton(layout, bottomRowBackLeft(), bottomRowTop());
}

std::optional<SceneCommon::BackAction> ComingSoonScene::backAction() {
    // True marks the key as dealt with, so the system's own back action does not follow the scene
    // change.
    return [this] {
        goTo(backTo_);
        return true;
    };
}

}  // namespace scenes
