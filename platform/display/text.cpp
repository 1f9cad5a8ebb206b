/*
 * Breaks text into lines and measures them through the font store, so a Text knows its size before
 * anything is drawn. Construction and the setters for text, width and height store the new option
 * and run layout, which rebuilds lines, line skip and size together. Emboss colours don't affect
 * the size, so setting them skips layout. Drawing passes the whole object to the context.
 */
#include "platform/display/text.h"

#include <algorithm>

#include "platform/display/draw_context.h"

namespace platform {

// Greedy: a word joins the line while the joined text still fits. With 10 units per character and
// maxWidth 50, "aa bb cc" gives "aa bb" (exactly 50 fits) and then "cc".
std::vector<std::string> wrapText(const std::string& text, double maxWidth,
                                  const std::function<double(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            const std::size_t wordEnd = paragraph.find(' ', i);
            const std::string word = paragraph.substr(i, wordEnd == std::string::npos ? std::string::npos : wordEnd - i);
            i = wordEnd == std::string::npos ? paragraph.size() : wordEnd + 1;
            // Neighbouring spaces give empty words; skipping them collapses a run to one space and
            // drops leading and trailing ones.
            if (word.empty()) continue;
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && measure(candidate) > maxWidth) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Pushed even when empty, so a blank paragraph keeps its line and the result has at least
        // one; layout subtracts 1 from the count.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Text::Text(DisplayResourcesPtr resources, TextOptions options)
    : resources_(std::move(resources)), options_(std::move(options)) {
    layout();
}

void Text::setText(std::string text) {
    options_.text = std::move(text);
    layout();
}

void Text::setEmboss(Color highlight, Color shadow) {
    embossed_ = true;
    highlight_ = highlight;
    shadow_ = shadow;
}

void Text::setWidth(double w) {
    if (!isBox()) return;
    options_.width = w;
    layout();
}

void Text::setHeight(double h) {
    if (!isBox()) return;
    options_.height = h;
    layout();
}

void Text::layout() {
    FontStore& fonts = resources_->fonts();
    const std::string& font = options_.font;
    const double size = options_.fontSize;
    auto measure = [&](const std::string& s) { return fonts.lineWidth(font, size, s); };
    if (isBox()) {
        lines_ = wrapText(options_.text, *options_.width, measure);
    } else {
        lines_.clear();
        std::size_t start = 0, end = 0;
        while ((end = options_.text.find('\n', start)) != std::string::npos) {
            lines_.push_back(options_.text.substr(start, end - start));
            start = end + 1;
        }
        lines_.push_back(options_.text.substr(start));
    }
    lineSkip_ = fonts.lineSkip(font, size);
    // Three lines with skip 20 and line height 18 make 2 * 20 + 18 = 58.
    const double linesHeight = static_cast<double>(lines_.size() - 1) * lineSkip_ + fonts.lineHeight(font, size);
    if (isBox()) {
        width_ = *options_.width;
        height_ = options_.height ? *options_.height : linesHeight;
    } else {
        width_ = 0.0;
        for (const auto& line : lines_) width_ = std::max(width_, measure(line));
        height_ = linesHeight;
    }
}

void Text::draw(DrawContext& context, const Affine& transform, double alpha) const {
    context.drawText(*this, transform, alpha);
}

}  // namespace platform
