#pragma once
// A character's animation drawn in one row of 128 px frames (a fall, a turn, a howl): one named
// sequence over every frame of the strip.
#include <memory>
#include <string>

#include "scripts/components/animation.h"

namespace sprites {

struct FrameStrip {
    std::string image;
    int frames = 1;
    std::string sequence;
    double time = 1000;  // ms for one run
    int loopCount = 0;   // 0: endless
    std::string loopDirection = "forward";
};

std::shared_ptr<components::Animation> frameStrip(const FrameStrip& strip);

}  // namespace sprites
