#pragma once
// Text in one of the interface's fonts: one line, or with a width a box whose lines wrap to it
// and align by `align`. A highlight or shadow colour makes it embossed.
#include "scripts/components/component_api.h"

namespace components {

struct TextParams : ComponentParams {
    std::optional<std::string> text;      // ""
    std::optional<std::string> font;      // Fonts::defaultFont
    std::optional<double> fontSize;       // 14
    std::optional<std::string> align;     // "left"; "center" and "right"
    std::optional<double> width, height;  // a box
    // Emboss colours reach the text as written (not normalised); a missing one is transparent black.
    std::optional<ColorList> highlightColor, shadowColor;
};

class Text : public ComponentAPI {
public:
    static std::shared_ptr<Text> create(TextParams& params);
    static std::shared_ptr<Text> create(TextParams&& params) { return create(params); }

    // Colours the characters without recording the colour: getColor keeps the constructor's.
    void setColor(ComponentColor& color) override;
    using ComponentAPI::setColor;
    const std::string& getText() const;
    void setText(std::string text);
    void setHighlightColor(const ColorList& color);
    void setShadowColor(const ColorList& color);
    const std::optional<ColorList>& highlightColor() const { return highlightColor_; }
    const std::optional<ColorList>& shadowColor() const { return shadowColor_; }

private:
    Text() = default;
    friend class ComponentAPI;
    void applyEmboss();

    std::optional<ColorList> highlightColor_, shadowColor_;
};

}  // namespace components
