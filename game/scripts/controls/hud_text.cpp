/*
 * Builds a text component from the caller's string, size and parent, and fills in the font and
 * colours here so that HUD texts match.
 */
#include "scripts/controls/hud_text.h"

#include "scripts/utils/fonts.h"

namespace controls {

std::shared_ptr<components::Text> hudText(const std::string& text, double fontSize, const components::ComponentPtr& parent) {
    components::TextParams p;
    p.text = text;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = fontSize;
    p.color = components::ColorList{255, 255, 255};
    p.highlightColor = components::ColorList{0, 0, 0};
    // The fourth value, 0, makes the shadow fully transparent.
    p.shadowColor = components::ColorList{0, 0, 0, 0};
    p.parent = parent;
    return components::Text::create(p);
}

}  // namespace controls
