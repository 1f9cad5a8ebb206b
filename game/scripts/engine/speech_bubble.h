#pragma once
// The speech bubble over a sprite: the entity's speech text, centred in black on a white bubble
// whose tail points down toward the speaker. The picture is stretched round the text, 10 units
// wider on each side and with room for the tail below.
#include <memory>
#include <string>

#include "scripts/components/composite.h"

namespace engine {

inline constexpr double SPEECH_TEXT_WIDTH = 225;
inline constexpr double SPEECH_TEXT_FONT_SIZE = 20;
inline constexpr const char* SPEECH_BUBBLE_IMAGE = "images/speech.png";

// The height `text` takes wrapped to the bubble's width, measured once per distinct text and
// then taken from a cache that all sprites share.
double speechTextHeight(const std::string& text);

// A bubble for a non-empty text: its text centred on the composite's origin, the picture behind.
std::shared_ptr<components::Composite> makeSpeechBubble(const std::string& text);

}  // namespace engine
