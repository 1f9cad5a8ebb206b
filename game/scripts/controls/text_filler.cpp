#include "scripts/controls/text_filler.h"

#include <algorithm>

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/utils/log.h"

namespace controls {

namespace {

using services::SoundService;

// The length of the UTF-8 sequence its first byte begins; 1 for a stray continuation byte, so a
// broken text still moves on.
std::size_t codePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The end of the tag that opens at `at`, or npos when no tag opens there.
std::size_t tagEnd(const std::string& text, std::size_t at) {
    if (at >= text.size() || text[at] != '<') return std::string::npos;
    return text.find('>', at + 1);
}

}  // namespace

TextFiller::TextFiller(TextFillerParams params)
    : onComplete_(std::move(params.onComplete)),
      startingIndex_(params.startingIndex),
      soundId_(params.soundId.value_or(SoundService::TYPING)) {
    components::require(params.text.has_value(),
                        "To fill text, a text param (the actual text to fill with) must be passed.");
    components::require(params.textObj != nullptr, "To fill text, a textObj param (display object) must be passed.");
    text_ = std::move(*params.text);
    textObj_ = std::move(params.textObj);
}

TextFiller::~TextFiller() { stopSound(); }

std::string TextFiller::withoutTags(const std::string& text) {
    std::string shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = tagEnd(text, at);
        if (end != std::string::npos) {
            at = end + 1;
            continue;
        }
        shown += text[at++];
    }
    return shown;
}

void TextFiller::start() {
    // The Text holds what this filler has typed and nothing else, even when it is used again.
    index_ = std::min(startingIndex_.value_or(0), text_.size());
    textObj_->setText(withoutTags(text_.substr(0, index_)));
    if (SoundService* sound = SoundService::current()) sound_ = sound->playStream(soundId_);
    scheduleNext();
}

void TextFiller::stop() {
    components::services::timers().cancel(next_);
    next_ = {};
    stopSound();
}

void TextFiller::complete() {
    stop();
    index_ = text_.size();
    complete_ = true;
    textObj_->setText(withoutTags(text_));
    if (onComplete_) {
        // Kept: the callback may replace itself or let go of the filler.
        const std::function<void()> onComplete = onComplete_;
        onComplete();
    }
}

void TextFiller::scheduleNext() {
    if (complete_) return;
    if (index_ >= text_.size()) {
        complete();
        return;
    }
    double delay = CHAR_DELAY;
    for (std::size_t end = tagEnd(text_, index_); end != std::string::npos; end = tagEnd(text_, index_)) {
        const std::string tag = text_.substr(index_ + 1, end - index_ - 1);
        if (tag == "pause") {
            delay += PAUSE_DELAY;
            // Silent from now until the held character appears.
            soundPaused_ = true;
            if (SoundService* sound = SoundService::current(); sound && sound_) sound->pauseStream(*sound_);
        } else {
            utils::log.warn("Unhandled tag [" + tag + "].");
        }
        index_ = end + 1;
    }
    next_ = scope_.performWithDelay(delay, [this](const platform::TimerEvent&) { typeNext(); });
}

void TextFiller::typeNext() {
    next_ = {};
    if (soundPaused_) {
        soundPaused_ = false;
        if (SoundService* sound = SoundService::current(); sound && sound_) sound->resumeStream(*sound_);
    }
    // A Text that has left the display (its dialog or overlay was torn down) ends the typing,
    // and with it the looping sound, which would otherwise play on with nothing left to type.
    if (!textObj_->isValid()) {
        stopSound();
        return;
    }
    // After tags that end the text there is no character left, only their hold.
    if (index_ < text_.size()) {
        const std::size_t length =
            std::min(text_.size() - index_, codePointLength(static_cast<unsigned char>(text_[index_])));
        textObj_->setText(textObj_->getText() + text_.substr(index_, length));
        index_ += length;
    }
    scheduleNext();
}

void TextFiller::stopSound() {
    soundPaused_ = false;
    if (!sound_) return;
    if (SoundService* sound = SoundService::current()) sound->stopStream(*sound_);
    sound_.reset();
}

}  // namespace controls
