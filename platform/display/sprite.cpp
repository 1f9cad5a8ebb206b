/*
 * Runs frame sequences as a count of steps since the sequence started, from which the visible
 * frame, the loop events and the end of the run are derived. play() only marks the sprite as
 * running; the next update ties the current step to the clock, and later updates work out the step
 * from the elapsed time and send an event for the steps they pass. Changing the step while playing
 * therefore has to request a new time base.
 */
#include "platform/display/sprite.h"

#include <cmath>
#include <stdexcept>

#include "platform/display/draw_context.h"

namespace platform {

namespace {

constexpr double DEFAULT_FRAME_MS = 1000.0 / 30.0;

// Expands a range or copies the explicit list: start 5 with count 3 gives 5, 6, 7. Checking the
// numbers here, at construction, keeps later sheet lookups in range.
std::vector<int> framesOf(const SpriteSequence& s, const ImageSheet& sheet) {
    std::vector<int> frames = s.frames;
    if (frames.empty()) {
        if (s.count < 1) throw std::invalid_argument("sprite sequence '" + s.name + "' has no frames");
        for (int i = 0; i < s.count; ++i) frames.push_back(s.start + i);
    }
    for (int f : frames)
        if (f < 1 || f > sheet.numFrames())
            throw std::invalid_argument("sprite sequence '" + s.name + "' uses frame " + std::to_string(f) +
                                        " of a sheet of " + std::to_string(sheet.numFrames()));
    return frames;
}

}  // namespace

Sprite::Sprite(ImageSheetPtr sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    if (!sheet_) throw std::invalid_argument("a sprite needs a sheet");
    if (sequences_.empty()) throw std::invalid_argument("a sprite needs at least one sequence");
    // Runs parallel to sequences_, so current_ indexes both.
    for (const auto& s : sequences_) frameLists_.push_back(framesOf(s, *sheet_));
}

void Sprite::play() {
    if (playing_) return;
    if (lastStep() >= 0 && step_ >= lastStep()) step_ = 0;  // a finished run starts over
    playing_ = true;
    needsBase_ = true;
    beganPending_ = true;
}

void Sprite::pause() { playing_ = false; }

void Sprite::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        current_ = i;
        step_ = 0;
        playing_ = false;
        return;
    }
    throw std::invalid_argument("the sprite has no sequence '" + name + "'");
}

void Sprite::setFrame(int index) {
    // Earlier loops are forgotten, so a limited run counts its loops afresh, and a bounce run
    // continues on its outward leg.
    step_ = std::clamp(index, 1, numFrames()) - 1;
    needsBase_ = playing_;
}

int Sprite::frame() const { return positionAt(step_) + 1; }

int Sprite::sheetFrame() const { return frameList()[static_cast<std::size_t>(positionAt(step_))]; }

double Sprite::frameTime() const {
    const double time = sequences_[current_].time;
    return time > 0 ? time / numFrames() : DEFAULT_FRAME_MS;
}

long Sprite::cycleLength() const {
    // The end frames are not repeated at the turns: four frames run 1 2 3 4 3 2, six steps. A
    // single frame would give 0 and break the modulo in positionAt, so it counts as a forward run.
    const long n = numFrames();
    if (sequences_[current_].loopDirection == LoopDirection::bounce && n > 1) return 2 * n - 2;
    return n;
}

// With four frames and two loops, a forward run ends on step 7 and a bounce run on step 12.
long Sprite::lastStep() const {
    const long loops = sequences_[current_].loopCount;
    if (loops <= 0) return -1;
    // A forward run ends on its last frame; a bounce run comes back to its first.
    if (sequences_[current_].loopDirection == LoopDirection::bounce && numFrames() > 1) return loops * cycleLength();
    return loops * cycleLength() - 1;
}

int Sprite::positionAt(long step) const {
    const long cycle = cycleLength();
    const long p = step % cycle;
    // Past the last frame the position counts back: with four frames bouncing, step 4 gives 6 - 4
    // = 2, the third frame.
    return static_cast<int>(p < numFrames() ? p : cycle - p);
}

void Sprite::emit(const char* phase) { events_.emit(SpriteEvent{phase, this}); }

void Sprite::update(double nowMs) {
    if (!playing_) return;
    auto keepAlive = shared_from_this();  // a listener may drop the last reference
    const double ft = frameTime();
    if (needsBase_) {
        // Places step 0 in the past so that the current step begins now: step 2 at 100 ms per
        // frame and time 1000 gives 800.
        baseMs_ = nowMs - static_cast<double>(step_) * ft;
        needsBase_ = false;
        // The flag is cleared before the event, so a play() made by the listener can set it again.
        if (std::exchange(beganPending_, false)) emit("began");
        return;
    }
    // The small addition stops rounding from delaying a step that falls exactly on a frame
    // boundary.
    const long target = static_cast<long>(std::floor((nowMs - baseMs_) / ft + 1e-9));
    const long last = lastStep();
    const long shown = last >= 0 ? std::min(target, last) : target;
    const long cycle = cycleLength();
    const bool bounce = sequences_[current_].loopDirection == LoopDirection::bounce;
    const std::size_t sequence = current_;
    // After a long stall, report the last two runs rather than every missed frame.
    for (long s = std::max(step_ + 1, shown - 2 * cycle); s <= shown; ++s) {
        step_ = s;
        const char* phase = "next";
        // The closing step of a bounce run is also a multiple of the cycle, but nothing follows
        // it, so it is sent as "next".
        if (s % cycle == 0 && s != last)
            phase = "loop";
        else if (bounce && s % cycle == numFrames() - 1)
            phase = "bounce";
        emit(phase);
        // A listener that paused, moved or switched the sprite has the last word.
        if (!playing_ || current_ != sequence || step_ != s || needsBase_) return;
    }
    // The last frame has had its time: the run is over and the frame stays.
    if (last >= 0 && target > last) {
        // Cleared before the event because play() returns early while playing; this way an "ended"
        // listener can restart the sprite.
        playing_ = false;
        emit("ended");
    }
}

// A negative stored size means unset, so the size may change from frame to frame; 0 counts as set.
double Sprite::width() const { return width_ >= 0 ? width_ : sheet_->frame(sheetFrame()).width; }

double Sprite::height() const { return height_ >= 0 ? height_ : sheet_->frame(sheetFrame()).height; }

void Sprite::draw(DrawContext& context, const Affine& transform, double alpha) const {
    context.drawImage(sheet_->file(), sheet_->framePixels(sheetFrame()), localBounds(), fill(), transform, alpha);
}

}  // namespace platform
