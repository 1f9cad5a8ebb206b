/*
 * Builds the bubble by laying out the text first and then sizing the picture from the text's
 * measured width and height. Text heights are cached in the running game's state, so a repeated
 * phrase is measured once.
 */
#include "scripts/engine/speech_bubble.h"

#include <map>

#include "scripts/components/image.h"
#include "scripts/components/text.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/text.h"

namespace engine {

namespace {

struct State {
    // The transparent comparator permits lookups by other string types without building a
    // std::string.
    std::map<std::string, double, std::less<>> heights;
};

State& state() { return utils::runningGame().state<State>(); }

}  // namespace

double speechTextHeight(const std::string& text) {
    auto& heights = state().heights;
    if (auto found = heights.find(text); found != heights.end()) return found->second;
    const double height = utils::TextUtil::getHeight(text, SPEECH_TEXT_WIDTH, SPEECH_TEXT_FONT_SIZE, utils::Fonts::defaultFont);
    heights.emplace(text, height);
    return height;
}

std::shared_ptr<components::Composite> makeSpeechBubble(const std::string& text) {
    auto bubble = components::Composite::create();
    components::TextParams words;
    words.parent = bubble;
    words.text = text;
    words.align = "center";
    words.color = components::ColorList{0, 0, 0};
    words.font = std::string(utils::Fonts::defaultFont);
    words.fontSize = SPEECH_TEXT_FONT_SIZE;
    words.width = SPEECH_TEXT_WIDTH;
    words.height = speechTextHeight(text);
    words.x = 0;
    words.y = 0;
    auto shown = components::Text::create(words);

    const double w = shown->getWidth(), h = shown->getHeight();
    components::ImageParams picture;
    picture.parent = bubble;
    picture.file = SPEECH_BUBBLE_IMAGE;
    // The extra 40 in height splits into 10 above and 30 below: a text 24 high spans -12 to 12,
    // and the picture spans -22 to 42.
    picture.width = w + 20;
    picture.height = h + 40;
    picture.left = -w / 2 - 10;
    picture.top = -h / 2 - 10;
    // The picture is added after the text and would cover it if it were not sent to the back.
    components::Image::create(picture)->toBack();
    return bubble;
}

}  // namespace engine
