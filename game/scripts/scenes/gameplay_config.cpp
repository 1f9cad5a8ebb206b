#include "scripts/scenes/gameplay_config.h"

#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/settings.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
namespace Settings = services::SettingsService;
// The strip under the list: a button's 25 with 5 above and below.
constexpr double BUTTON_STRIP = 35;
constexpr double BUTTON_GAP = 5;
}  // namespace

void GameplayConfigScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    const double listHeight = Screen::height() - BUTTON_STRIP;
    auto list = parts::scrollingList(layout, Screen::top(), listHeight);
    parts::headingBand(list, "Control Options");

    struct Option {
        const char* nameId;
        const char* descriptionId;
        std::string_view key;
        bool shown;
    };
    // OUYA plays with its controller only: it has no on-screen sticks.
    const bool sticks = !utils::Platform::flags().IS_OUYA;
    const Option options[] = {
        {"optionNames.lockOn", "optionDescriptions.lockOn", Settings::Setting::LOCK_ON, true},
        {"optionNames.joystickAim", "optionDescriptions.joystickAim", Settings::Setting::JOYSTICK_AIM, sticks},
        {"optionNames.joystickFire", "optionDescriptions.joystickFire", Settings::Setting::JOYSTICK_FIRE, sticks},
    };
    checks_.clear();
    keys_.clear();
    for (const Option& option : options) {
        if (!option.shown) continue;
        checks_.push_back(parts::optionBlock(list, option.nameId, option.descriptionId, Settings::get<bool>(option.key, true)).check);
        keys_.push_back(option.key);
    }

    const parts::SaveCancelRow row = parts::saveCancelRow(
        layout, Screen::top() + listHeight + BUTTON_GAP, [this] { save(); }, [this] { (*backAction())(); }, true);
    save_ = row.save;
    cancel_ = row.cancel;
}

std::vector<controls::FocusablePtr> GameplayConfigScene::focusables() {
    std::vector<controls::FocusablePtr> ring(checks_.begin(), checks_.end());
    ring.push_back(save_);
    ring.push_back(cancel_);
    return ring;
}

std::optional<SceneCommon::BackAction> GameplayConfigScene::backAction() {
    return [this] {
        goTo(OPTIONS_SCENE);
        return true;
    };
}

void GameplayConfigScene::save() {
    for (std::size_t i = 0; i < checks_.size(); ++i) Settings::save(keys_[i], checks_[i]->isSelected());
    goTo(OPTIONS_SCENE);
}

}  // namespace scenes
