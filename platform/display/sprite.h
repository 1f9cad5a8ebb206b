#pragma once
// A frame-animated picture over an image sheet. It holds named sequences of frames and runs the
// current one by its time, loop count and direction while playing. Time comes from outside
// (update with the frame time), so tests step it exactly.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/display/display_object.h"
#include "platform/display/image_sheet.h"

namespace platform {

enum class LoopDirection { forward, bounce };

struct SpriteSequence {
    std::string name;
    // Sheet frames from 1: `count` frames from `start`, or the list `frames` when it is not empty.
    int start = 1;
    int count = 1;
    std::vector<int> frames;
    // Milliseconds for one run through the frames; 0 shows one frame per 1/30 s.
    double time = 0.0;
    // 0 repeats for ever; n runs n times (a bounce run goes there and back).
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::forward;
};

class Sprite;

struct SpriteEvent {
    // "began", "next", "bounce", "loop" or "ended".
    std::string phase;
    Sprite* target = nullptr;
};

class Sprite : public DisplayObject {
public:
    // Throws std::invalid_argument without sequences, or for a frame the sheet does not have.
    Sprite(ImageSheetPtr sheet, std::vector<SpriteSequence> sequences);

    const char* kind() const override { return "sprite"; }
    bool hasFill() const override { return true; }

    // Runs the current sequence from the frame it shows; "began" is sent on the next update.
    void play();
    // Holds the current frame.
    void pause();
    bool isPlaying() const { return playing_; }
    // Shows the first frame of the named sequence, paused; an unknown name is an
    // std::invalid_argument and changes nothing.
    void setSequence(const std::string& name);
    // Shows a frame of the current sequence, from 1 (clamped to it); keeps playing from there.
    void setFrame(int index);

    const std::string& sequence() const { return sequences_[current_].name; }
    // The frame's place in the current sequence, from 1, and its number in the sheet.
    int frame() const;
    int sheetFrame() const;
    int numFrames() const { return static_cast<int>(frameList().size()); }

    // Moves the animation to this time (milliseconds, as the frame clock gives it).
    void update(double nowMs);
    void advanceAnimations(double nowMs) override { update(nowMs); }

    // Sprite events, in the order they happen.
    [[nodiscard]] Subscription addSpriteListener(std::function<void(const SpriteEvent&)> listener) {
        return events_.add(std::move(listener));
    }

    // The size of the current frame unless set otherwise.
    double width() const override;
    double height() const override;
    void setWidth(double w) override { width_ = w; }
    void setHeight(double h) override { height_ = h; }
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    const std::vector<int>& frameList() const { return frameLists_[current_]; }
    double frameTime() const;
    // Steps taken in one run, and the last step shown before the animation ends (-1: never).
    long cycleLength() const;
    long lastStep() const;
    int positionAt(long step) const;
    void emit(const char* phase);

    ImageSheetPtr sheet_;
    std::vector<SpriteSequence> sequences_;
    std::vector<std::vector<int>> frameLists_;
    std::size_t current_ = 0;
    long step_ = 0;           // steps since the sequence started
    bool playing_ = false;
    bool needsBase_ = false;  // the next update fixes when step_ began
    bool beganPending_ = false;
    double baseMs_ = 0.0;     // time of step 0
    double width_ = -1.0, height_ = -1.0;
    Signal<const SpriteEvent&> events_;
};

}  // namespace platform
