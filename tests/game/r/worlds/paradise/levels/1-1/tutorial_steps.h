#pragma once
// The picture a step of the pen's tutorial shows beside its words, read off the dialogue box: a
// still's file, or an animation by its size.
#include <string>

#include "platform/display/image.h"
#include "scripts/engine/cut_scene.h"

namespace pentest {

inline std::string speakerOf(const engine::DialogBox& box) {
    if (box.animation) return "animation " + std::to_string(box.animation->getWidth()) + "x" + std::to_string(box.animation->getHeight());
    if (!box.portrait) return "none";
    const auto* image = dynamic_cast<const platform::Image*>(box.portrait->display.primaryObject.get());
    return image ? image->file() : "?";
}

inline const std::string ANIMATION_64 = "animation 64.000000x64.000000";

}  // namespace pentest
