/*
 * Lets the player set two volumes on sliders that count in percent, while the sound service and
 * the settings hold fractions, so values are multiplied by 100 on the way in and divided on the
 * way out. Moving a slider only touches the sound service; `save` alone writes to the settings.
 * Cancel and back run one shared action, and both ways out lead to the options scene.
 */
#include "scripts/scenes/sound_config.h"

#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/settings.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"

namespace scenes {

namespace {
namespace Settings = services::SettingsService;
using services::SoundService;
constexpr double GROUP_GAP = 3;
constexpr double VOLUME_STEP = 10;

// The pointer is not tested, so a sound service must exist whenever this screen is built or used.
SoundService& sound() { return *SoundService::current(); }
}  // namespace

// Order matters: the effects group hangs below the Save button and the music group below the
// effects group, so each must exist before the next asks for its bottom edge.
void SoundConfigScene::build(const components::ComponentPtr& layout) {
    const parts::SaveCancelRow row = parts::headedSaveCancel(
        layout, services::StringsService::getString("buttons.soundConfig"), [this] { save(); },
        [this] { (*backAction())(); });
    save_ = row.save;
    cancel_ = row.cancel;

    const double width = parts::settingsSliderWidth();
    const parts::SliderGroup effects = parts::sliderGroup(
        {.parent = layout,
         .caption = services::StringsService::getString("optionNames.soundEffectVolume"),
         .sliderWidth = width,
         .top = save_->getBottom() + GROUP_GAP,
         .slider = {.value = Settings::get<double>(Settings::Setting::SFX, SoundService::DEFAULT_SFX_VOLUME) * 100,
                    .stepSize = VOLUME_STEP,
                    // A preview only: the game's effect volume changes on Save.
                    .onChange = [](std::optional<double>, double v) {
                        sound().play(SoundService::OINK, {.volume = v / 100});
                    }}});
    effects_ = effects.slider;
    music_ = parts::sliderGroup({.parent = layout,
                                 .caption = services::StringsService::getString("optionNames.musicVolume"),
                                 .sliderWidth = width,
                                 .top = effects.layout->getBottom(),
                                 .slider = {.value = sound().getMusicVolume() * 100,
                                            .stepSize = VOLUME_STEP,
                                            .onChange = [](std::optional<double>, double v) { sound().setMusicVolume(v / 100); }}})
                 .slider;
}

// Cancel in `build` fetches this action and calls it at once, so a change here alters both ways of
// leaving.
std::optional<SceneCommon::BackAction> SoundConfigScene::backAction() {
    return [this] {
        // The music heard while the slider moved was a preview.
        sound().setMusicVolume(sound().getMusicVolume());
        goTo(OPTIONS_SCENE);
        return true;
    };
}

void SoundConfigScene::save() {
    // A slider without a value counts as 0, which is silence. A slider at 70 gives 0.7.
    const double effects = effects_->getValue().value_or(0) / 100, music = music_->getValue().value_or(0) / 100;
    // Each volume is set twice: on the service for the running game, and in the settings so that
    // `build` and later reads find it.
    sound().setSoundEffectsVolume(effects);
    Settings::save(Settings::Setting::SFX, effects);
    sound().setMusicVolume(music);
    Settings::save(Settings::Setting::MUSIC, music);
    goTo(OPTIONS_SCENE);
}

}  // namespace scenes
