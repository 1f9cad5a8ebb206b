/*
 * Turns a strip's description into an animation component whose single sequence starts at frame 1
 * and covers the whole row.
 */
#include "scripts/sprites/common/frame_strip.h"

#include <vector>

namespace sprites {

namespace {

constexpr double FRAME_SIZE = 128;

}  // namespace

std::shared_ptr<components::Animation> frameStrip(const FrameStrip& strip) {
    components::AnimationParams p;
    p.file = strip.image;
    p.frameWidth = p.frameHeight = FRAME_SIZE;
    p.nbrOfFrames = strip.frames;
    // The sheet's width follows from the frame count, so 10 frames need a picture 1280 px wide; a
    // count that differs from the picture would describe a sheet that is not there.
    p.sheetWidth = FRAME_SIZE * strip.frames;
    p.sheetHeight = FRAME_SIZE;
    p.sequences = std::vector<components::AnimationSequence>{{.name = strip.sequence,
                                                              .start = 1,
                                                              .count = strip.frames,
                                                              .time = strip.time,
                                                              .loopCount = strip.loopCount,
                                                              .loopDirection = strip.loopDirection}};
    return components::Animation::create(p);
}

}  // namespace sprites
