#pragma once
// A typewriter over a Text: the text appears one character every 50 ms while the typing sound
// plays. A tag is a name between "<" and ">" and is never shown: "<pause>" holds the typing (and
// its sound) for a second; any other tag is logged and skipped. Characters are whole UTF-8 code
// points, so accented letters are never cut in half.
//
// Its timer lives in the filler's own scope and its sound stops with it: a filler that is
// destroyed leaves nothing running.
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
    static constexpr double CHARACTER_TIME_MS = 50;
    static constexpr double PAUSE_TIME_MS = 1000;

    // components::AssertionError "To fill text, a text param (the actual text to fill with) must
    // be passed." or "To fill text, a textObj param (display object) must be passed.".
    explicit TextFiller(TextFillerParams params);
    ~TextFiller();
    TextFiller(const TextFiller&) = delete;
    TextFiller& operator=(const TextFiller&) = delete;

    // Shows the text before the starting index, starts the typing sound and types on. A text
    // already typed out completes at once (onComplete runs inside start).
    void start();
    // Cancels the next character and stops the sound; the text stays as typed so far.
    void stop();
    // Shows the whole text without its tags, stops the sound and calls onComplete.
    void complete();
    bool isComplete() const;
    // The place in the text (tags included) of the next character to type.
    std::size_t getCurrentIndex() const { return index_; }
    void setOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

    // The text without its tags.
    static std::string withoutTags(const std::string& text);

private:
    // Types the character at the index, then reads the tags after it and waits for the next.
    void typeNext();
    // Steps over the tags at the index; the extra wait they ask for.
    double readTags();
    void schedule(double delayMs);
    void finish();
    void stopSound();

    std::string text_;
    std::shared_ptr<components::Text> textObj_;
    std::function<void()> onComplete_;
    int soundId_;
    std::size_t index_ = 0;
    bool soundPaused_ = false;
    std::optional<services::SoundService::StreamHandle> sound_;
    platform::TimerHandle next_;
    components::Scope scope_;
};

}  // namespace controls
