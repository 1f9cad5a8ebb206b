/*
 * Measures texts by setting them on a platform text object and reading back its size. The width
 * needs one such reading. The height comes from a greedy wrap: words are added to the current line
 * one at a time, the line is measured again after each, and the heights of closed lines are
 * summed. The same text object is reused for all lines of a message, so its size is that of the
 * text set last.
 */
#include "scripts/utils/text.h"

#include <vector>

#include "platform/display/text.h"
#include "scripts/utils/graphics.h"

namespace utils::TextUtil {

namespace {

platform::Text measuringText(double fontSize, std::string_view font) {
    return platform::Text(GraphicsUtil::displayResources(),
                          platform::TextOptions{.text = "", .font = Fonts::fontFile(font), .fontSize = fontSize});
}

// The runs of characters other than `separator`.
std::vector<std::string> runsWithout(const std::string& text, char separator) {
    std::vector<std::string> runs;
    std::string run;
    for (char c : text) {
        if (c == separator) {
            if (!run.empty()) runs.push_back(std::move(run));
            // A moved-from string has an unspecified content, so it is cleared before the next run
            // is collected.
            run.clear();
        } else {
            run += c;
        }
    }
    if (!run.empty()) runs.push_back(std::move(run));
    return runs;
}

std::string withoutSpaces(const std::string& text) {
    std::string result;
    for (char c : text)
        if (c != ' ') result += c;
    return result;
}

}  // namespace

double getWidth(const std::string& message, double fontSize, std::string_view font) {
    platform::Text text = measuringText(fontSize, font);
    text.setText(message);
    return text.width();
}

double getHeight(const std::optional<std::string>& message, double width, double fontSize, std::string_view font) {
    platform::Text line = measuringText(fontSize, font);
    line.setAlpha(0.01);
    std::string current;
    double total = 0;
    // An absent or all-blank message has no runs, so the loop is skipped and the result is 1.1
    // times the height of the still empty line.
    for (const std::string& word : runsWithout(message.value_or(" "), ' ')) {
        std::string spaced;
        // The blank behind each break keeps doubled breaks apart: "a\n\nb" becomes "a\n \n b",
        // whose middle run " " survives as an empty line. withoutSpaces then removes the added
        // blanks.
        for (char c : word) spaced += c == '\n' ? std::string("\n ") : std::string(1, c);
        const std::vector<std::string> segments = runsWithout(spaced, '\n');
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const std::string segment = withoutSpaces(segments[i]);
            if (i > 0) {
                // The object still holds the line being closed, so its height must be read before
                // setText replaces it.
                total += line.height();
                current = segment;
            } else {
                current += " " + segment;
            }
            line.setText(current);
            // The word that makes the line too wide moves to the next one: at width 100, a line
            // measuring 104 closes and the word starts a new line.
            if (line.width() >= width + 4) {
                total += line.height();
                current = segment;
                line.setText(current);
            }
        }
    }
    // Adds the line still open: with two closed lines of height 10 the result is 20 + 11 = 31.
    return total + 1.1 * line.height();
}

}  // namespace utils::TextUtil
