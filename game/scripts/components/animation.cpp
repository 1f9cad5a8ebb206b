/*
 * Wraps a platform sprite in a component. create takes or cuts a sheet and converts the sequences,
 * while adopt wraps a finished sprite; both end in the shared initialize. The playing methods cast
 * the primary object back to a sprite, which holds because both factories put one there.
 */
#include "scripts/components/animation.h"

#include "platform/display/sprite.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/utils/number.h"

namespace components {

// Names pass through here both when sequences are built and when one is chosen, so the number
// 112.5 finds the sequence that was defined with 112.5.
std::string sequenceName(const std::variant<std::string, double>& name) {
    if (const auto* text = std::get_if<std::string>(&name)) return *text;
    return utils::Number::text(std::get<double>(name));
}

namespace {

platform::SpriteSequence spriteSequence(const AnimationSequence& s) {
    // Any loop direction other than "bounce" runs forward, a misspelt one included.
    return {.name = sequenceName(s.name),
            .start = s.start,
            .count = s.count,
            .frames = s.frames,
            .time = s.time,
            .loopCount = s.loopCount,
            .loopDirection = s.loopDirection == "bounce" ? platform::LoopDirection::bounce : platform::LoopDirection::forward};
}

platform::ImageSheetPtr sheetFor(const AnimationParams& params) {
    // A given sheet wins; the file and grid values are then neither required nor read.
    if (params.sheet) return params.sheet;
    require(params.file.has_value(), "A sprite without a sheet needs a file.");
    require(params.frameWidth.has_value(), "A sprite without a sheet needs a frameWidth.");
    require(params.frameHeight.has_value(), "A sprite without a sheet needs a frameHeight.");
    require(params.nbrOfFrames.has_value(), "A sprite without a sheet needs a nbrOfFrames.");
    require(params.sheetWidth.has_value(), "A sprite without a sheet needs a sheetWidth.");
    require(params.sheetHeight.has_value(), "A sprite without a sheet needs a sheetHeight.");
    // The checks above are what make these dereferences valid, as reading an empty optional is
    // undefined behaviour. Only the border may be left out and then counts as 0.
    platform::ImageSheetOptions options{.frameWidth = *params.frameWidth,
                                        .frameHeight = *params.frameHeight,
                                        .numFrames = *params.nbrOfFrames,
                                        .border = params.border.value_or(0.0),
                                        .sheetContentWidth = *params.sheetWidth,
                                        .sheetContentHeight = *params.sheetHeight};
    return services::newImageSheet(*params.file, options);
}

}  // namespace

std::shared_ptr<Animation> Animation::create(AnimationParams& params) {
    // Sequences are required even with a finished sheet, but an empty list passes this check.
    require(params.sequences.has_value(), "A sprite needs sequence data (sequences).");
    platform::ImageSheetPtr sheet = sheetFor(params);
    std::vector<platform::SpriteSequence> sequences;
    for (const AnimationSequence& s : *params.sequences) sequences.push_back(spriteSequence(s));
    auto animation = make<Animation>();
    animation->display.primaryObject = std::make_shared<platform::Sprite>(sheet, std::move(sequences));
    initialize(*animation, params);
    return animation;
}

std::shared_ptr<Animation> Animation::adopt(std::shared_ptr<platform::Sprite> frames, ComponentParams& params) {
    // Checked before anything is made, because initialize works on the display object at once.
    require(frames != nullptr, "An adopted animation needs its frames.");
    auto animation = make<Animation>();
    animation->display.primaryObject = std::move(frames);
    initialize(*animation, params);
    return animation;
}

void Animation::setSequence(const std::variant<std::string, double>& name) {
    // The name is looked up only while the sprite is on the display, so an unknown one goes
    // unnoticed after that.
    if (isValid()) static_cast<platform::Sprite&>(object()).setSequence(sequenceName(name));
}

void Animation::play() {
    if (isValid()) static_cast<platform::Sprite&>(object()).play();
}

void Animation::pause() {
    if (isValid()) static_cast<platform::Sprite&>(object()).pause();
}

}  // namespace components
