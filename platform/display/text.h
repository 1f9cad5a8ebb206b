#pragma once
// Text in a TrueType font: one line (line breaks in the text still break it), or a box of a given
// width that wraps at spaces and aligns each line. Its size is measured when the text is set,
// without a window. The fill colours the characters; an embossed text also draws a highlight
// below right and a shadow above left of them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"

namespace platform {

enum class TextAlign { left, center, right };

struct TextOptions {
    std::string text;
    std::string font;  // relative to the resource root, or absolute
    double fontSize = 14.0;
    // A box: lines wrap to `width`; `height` fixes its height (else the lines decide).
    std::optional<double> width;
    std::optional<double> height;
    TextAlign align = TextAlign::left;
};

class Text : public DisplayObject {
public:
    // Throws std::runtime_error naming the font when it cannot be opened.
    Text(DisplayResourcesPtr resources, TextOptions options);

    const char* kind() const override { return "text"; }
    bool hasFill() const override { return true; }

    const std::string& text() const { return options_.text; }
    void setText(std::string text);
    const std::string& font() const { return options_.font; }
    double fontSize() const { return options_.fontSize; }
    TextAlign align() const { return options_.align; }
    bool isBox() const { return options_.width.has_value(); }
    // The lines as laid out, and the distance from one to the next.
    const std::vector<std::string>& lines() const { return lines_; }
    double lineSkip() const { return lineSkip_; }

    void setEmboss(Color highlight, Color shadow);
    bool isEmbossed() const { return embossed_; }
    const Color& highlight() const { return highlight_; }
    const Color& shadow() const { return shadow_; }

    double width() const override { return width_; }
    double height() const override { return height_; }
    // A box takes a new width (and wraps again) or height; a one-line text keeps its measured size.
    void setWidth(double w) override;
    void setHeight(double h) override;
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    void layout();

    DisplayResourcesPtr resources_;
    TextOptions options_;
    std::vector<std::string> lines_;
    double width_ = 0.0, height_ = 0.0, lineSkip_ = 0.0;
    bool embossed_ = false;
    Color highlight_{0, 0, 0, 0}, shadow_{0, 0, 0, 0};
};

// Breaks text into lines no wider than maxWidth at spaces (line breaks always break); a word
// wider than the line stands alone. `measure` gives the width of a piece of text.
std::vector<std::string> wrapText(const std::string& text, double maxWidth,
                                  const std::function<double(const std::string&)>& measure);

}  // namespace platform
