#pragma once
// A frame animation cut from an image sheet, with named sequences. It shows the first frame of
// the first sequence and does not move until play().
#include <variant>
#include <vector>

#include "platform/display/image_sheet.h"
#include "platform/display/sprite.h"
#include "scripts/components/component_api.h"

namespace components {

struct AnimationSequence {
    // A text, or a number of degrees for the direction sequences of rotatable sprites.
    std::variant<std::string, double> name;
    // `count` frames from `start` (from 1), or the list `frames`.
    int start = 1;
    int count = 1;
    std::vector<int> frames;
    double time = 0.0;        // milliseconds for one run
    int loopCount = 0;        // 0: endless
    std::string loopDirection = "forward";  // or "bounce"
};

// The text a sequence name is known by ("walk", "112.5").
std::string sequenceName(const std::variant<std::string, double>& name);

struct AnimationParams : ComponentParams {
    std::optional<std::vector<AnimationSequence>> sequences;  // required
    // A sheet made elsewhere, or the file and grid to make one from.
    platform::ImageSheetPtr sheet;
    std::optional<std::string> file;
    std::optional<double> frameWidth, frameHeight;
    std::optional<int> nbrOfFrames;
    std::optional<double> sheetWidth, sheetHeight;
    std::optional<double> border;
};

class Animation : public ComponentAPI {
public:
    static std::shared_ptr<Animation> create(AnimationParams& params);
    static std::shared_ptr<Animation> create(AnimationParams&& params) { return create(params); }
    // Over frames and sequences made elsewhere (a character's direction sheet).
    static std::shared_ptr<Animation> adopt(std::shared_ptr<platform::Sprite> frames, ComponentParams& params);
    static std::shared_ptr<Animation> adopt(std::shared_ptr<platform::Sprite> frames, ComponentParams&& params) {
        return adopt(std::move(frames), params);
    }

    // Each does nothing once the animation has left the display. An unknown name is an
    // std::invalid_argument.
    void setSequence(const std::variant<std::string, double>& name);
    void play();
    void pause();

private:
    Animation() = default;
    friend class ComponentAPI;
};

}  // namespace components
