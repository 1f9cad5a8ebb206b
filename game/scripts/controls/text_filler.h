#pragma once
// A typewriter over a Text: the text appears one character every 50 ms while the typing sound
// plays. A tag is a name between "<" and ">" and is never shown: "<pause>" holds the next
// character (and silences the sound) for a second longer; any other tag is logged and skipped.
// A "<" with no ">" after it is an ordinary character. Positions count bytes, but a character is
// a whole UTF-8 code point, so accented letters are never cut in half on screen.
//
// Its timer lives in the filler's own scope and its sound stops with it: a filler that is
// destroyed, stopped, or whose Text has left the display leaves nothing running.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/services/sound.h"

namespace controls {

struct TextFillerParams {
    std::optional<std::string> text;                // required: the words, tags included
    std::shared_ptr<components::Text> textObj;      // required: where they appear
    std::function<void()> onComplete;               // once the whole text is shown
    std::optional<std::size_t> startingIndex;       // the text before it is shown at once
    std::optional<int> soundId;                     // the typing sound; TYPING when unset
};

class TextFiller {
public:
    static constexpr double CHAR_DELAY = 50;
    static constexpr double PAUSE_DELAY = 1000;

    // components::AssertionError "To fill text, a text param (the actual text to fill with) must
    // be passed." or "To fill text, a textObj param (display object) must be passed.". Nothing
    // starts yet.
    explicit TextFiller(TextFillerParams params);
    ~TextFiller();
    TextFiller(const TextFiller&) = delete;
    TextFiller& operator=(const TextFiller&) = delete;

    // Shows the text before the starting index (none without one), starts the typing sound and
    // types on. A text already typed out completes at once (onComplete runs inside start).
    void start();
    // Cancels the next character and stops the sound; the text stays as typed so far and the
    // filler is not complete.
    void stop();
    // Shows the whole text without its tags, stops the sound and calls onComplete; a second call
    // does it all again, so callers ask isComplete first.
    void complete();
    bool isComplete() const { return complete_; }
    const std::string& getFullText() const { return text_; }
    // The place in the text (tags included) of the next character to type: a filler that rebuilds
    // its Text passes it as the startingIndex of the next one.
    std::size_t getCurrentIndex() const { return index_; }
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    // The text without its tags.
    static std::string withoutTags(const std::string& text);

private:
    // Reads the tags at the index and waits for the character after them.
    void scheduleNext();
    // Appends the character at the index and schedules the next one.
    void typeNext();
    void stopSound();

    std::string text_;
    std::shared_ptr<components::Text> textObj_;
    std::function<void()> onComplete_;
    std::optional<std::size_t> startingIndex_;
    int soundId_;
    std::size_t index_ = 0;
    bool soundPaused_ = false;
    bool complete_ = false;
    std::optional<services::SoundService::StreamHandle> sound_;
    platform::TimerHandle next_;
    components::Scope scope_;
};

}  // namespace controls
