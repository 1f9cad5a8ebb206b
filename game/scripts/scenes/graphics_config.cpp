/*
 * Converts between quality levels and slider places in both directions, and keeps the slider on
 * those places while it is moved. The screen opens at the place of the current level; Save turns
 * the resting value back into a level, and leaving any other way sets nothing.
 */
#include "scripts/scenes/graphics_config.h"

#include <cmath>

#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/strings.h"
#include "scripts/utils/graphics.h"

namespace scenes {

namespace {
constexpr double LEVEL_STEP = 33;
constexpr double GROUP_GAP = 3;
}  // namespace

// Rounds to the nearest step: 49 gives level 1 and 50 gives level 2. The end of the slider fits
// too, as 100 / 33 is about 3.03 and gives level 3.
int graphicsLevelAt(double value) { return static_cast<int>(std::floor(value / LEVEL_STEP + 0.5)); }

double snapGraphicsSlider(double value) {
    const double snapped = graphicsLevelAt(value) * LEVEL_STEP;
    // The top level rests at the slider's end, not at 99.
    return snapped == utils::GraphicsUtil::HIGHEST_LEVEL * LEVEL_STEP ? 100 : snapped;
}

// Going through the snap sends level 3 to 100 instead of 3 * 33 = 99.
double graphicsSliderAt(int level) { return snapGraphicsSlider(level * LEVEL_STEP); }

void GraphicsConfigScene::build(const components::ComponentPtr& layout) {
    // The callbacks use quality_, which is set further down; they run on a press, after build()
    // has finished. A slider without a value saves level 0.
    const parts::SaveCancelRow row = parts::headedSaveCancel(
        layout, services::StringsService::getString("buttons.graphicsConfig"),
        [this] {
            utils::GraphicsUtil::setGraphicsLevel(graphicsLevelAt(quality_->getValue().value_or(0)));
            goTo(OPTIONS_SCENE);
        },
        [this] { (*backAction())(); });
    save_ = row.save;
    cancel_ = row.cancel;
    // A move to 60 is set to 66, which reports once more and stops. This ends because each resting
    // place snaps to itself, 100 included.
    quality_ = parts::sliderGroup(
                   {.parent = layout,
                    .caption = services::StringsService::getString("optionNames.graphicsQuality"),
                    .sliderWidth = parts::settingsSliderWidth(),
                    .top = save_->getBottom() + GROUP_GAP,
                    .slider = {.value = graphicsSliderAt(utils::GraphicsUtil::getGraphicsLevel()),
                               .stepSize = LEVEL_STEP,
                               .onChange =
                                   [this](std::optional<double>, double v) {
                                       // Setting the snapped value reports again, and then finds it at rest.
                                       if (const double n = snapGraphicsSlider(v); n != v) quality_->setValue(n);
                                   }}})
                   .slider;
}

std::optional<SceneCommon::BackAction> GraphicsConfigScene::backAction() {
    return [this] {
        goTo(OPTIONS_SCENE);
        return true;
    };
}

}  // namespace scenes
