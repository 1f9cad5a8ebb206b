/*
 * Creates a platform text from params whose gaps are filled with defaults, then colours it. The
 * fill colour goes straight to the display object. The highlight and shadow are remembered here
 * because the platform takes both in one call, so changing either sends the other again.
 */
#include "scripts/components/text.h"

#include "platform/display/text.h"
#include "scripts/components/display_services.h"
#include "scripts/utils/fonts.h"

namespace components {

namespace {

// An unrecognised name falls back to left without an error.
platform::TextAlign alignOf(const std::string& align) {
    if (align == "center") return platform::TextAlign::center;
    if (align == "right") return platform::TextAlign::right;
    return platform::TextAlign::left;
}

// The numbers as written; alpha only from a list of four.
platform::Color embossColor(const std::optional<ColorList>& list) {
    // Channels the list does not reach keep their 0: {1, 1, 1} gives 1, 1, 1 with alpha 0, and an
    // empty list gives the same colour as no list.
    platform::Color c{0, 0, 0, 0};
    if (!list) return c;
    const ColorList& l = *list;
    if (l.size() > 0) c.r = l[0];
    if (l.size() > 1) c.g = l[1];
    if (l.size() > 2) c.b = l[2];
    if (l.size() > 3) c.a = l[3];
    return c;
}

}  // namespace

std::shared_ptr<Text> Text::create(TextParams& params) {
    // The defaults are written into the caller's params, which makes the dereferences below valid.
    // Width and height are passed on as optionals, so leaving them unset reaches the platform text
    // as unset.
    if (!params.text) params.text = "";
    if (!params.font) params.font = std::string(utils::Fonts::defaultFont);
    if (!params.fontSize) params.fontSize = 14;
    if (!params.align) params.align = "left";
    auto text = make<Text>();
    text->display.primaryObject = std::make_shared<platform::Text>(
        services::resources(), platform::TextOptions{.text = *params.text,
                                                     .font = services::fontFile(*params.font),
                                                     .fontSize = *params.fontSize,
                                                     .width = params.width,
                                                     .height = params.height,
                                                     .align = alignOf(*params.align)});
    initialize(*text, params);
    if (params.color) text->setColor(*params.color);
    // With both colours given, the first call embosses with a transparent black shadow and the
    // second replaces that with the real one.
    if (params.highlightColor) text->setHighlightColor(*params.highlightColor);
    if (params.shadowColor) text->setShadowColor(*params.shadowColor);
    return text;
}

// A colour list is converted through utils::Color and a gradient through displayGradient; both end
// up as the fill of the text object.
void Text::setColor(ComponentColor& color) {
    if (const auto* list = std::get_if<ColorList>(&color)) object().setFill(utils::Color(*list).toDisplay());
    else if (auto* gradient = std::get_if<GradientColor>(&color)) object().setFill(displayGradient(*gradient));
}

// This cast and those below rely on create having installed a platform::Text as the primary
// object.
const std::string& Text::getText() const { return static_cast<const platform::Text&>(object()).text(); }
void Text::setText(std::string text) { static_cast<platform::Text&>(object()).setText(std::move(text)); }

void Text::setHighlightColor(const ColorList& color) {
    highlightColor_ = color;
    applyEmboss();
}

void Text::setShadowColor(const ColorList& color) {
    shadowColor_ = color;
    applyEmboss();
}

void Text::applyEmboss() {
    static_cast<platform::Text&>(object()).setEmboss(embossColor(highlightColor_), embossColor(shadowColor_));
}

}  // namespace components
