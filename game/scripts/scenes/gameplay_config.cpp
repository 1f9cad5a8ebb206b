/*
 * Turns a table of rows into check boxes, skipping those the platform does not show, and keeps the
 * setting key of each row it does show. save() pairs checks()[i] with keys_[i], so both lists must
 * come from the same rows in the same order. A skipped row has no key, so saving leaves its
 * setting alone.
 */
#include "scripts/scenes/gameplay_config.h"

#include "scripts/scenes/title.h"
#include "scripts/services/settings.h"
#include "scripts/utils/platform.h"

namespace scenes {

namespace {
namespace Settings = services::SettingsService;
}  // namespace

void GameplayConfigScene::build(const components::ComponentPtr& layout) {
    struct Row {
        const char* nameId;
        const char* descriptionId;
        std::string_view key;
        bool shown;
    };
    // OUYA plays with its controller only: it has no on-screen sticks.
    const bool sticks = !utils::Platform::flags().IS_OUYA;
    const Row rows[] = {
        {"optionNames.lockOn", "optionDescriptions.lockOn", Settings::Setting::LOCK_ON, true},
        {"optionNames.joystickAim", "optionDescriptions.joystickAim", Settings::Setting::JOYSTICK_AIM, sticks},
        {"optionNames.joystickFire", "optionDescriptions.joystickFire", Settings::Setting::JOYSTICK_FIRE, sticks},
    };
    // Cancel borrows the back action; the dereference holds because backAction() here always
    // returns one.
    ListParams list{.heading = "Control Options",
                    .onSave = [this] { save(); },
                    .onCancel = [this] { (*backAction())(); },
                    .cancelIsBack = true};
    // Keys left from an earlier build would shift the pairing with the new check boxes.
    keys_.clear();
    for (const Row& row : rows) {
        if (!row.shown) continue;
        list.options.push_back({row.nameId, row.descriptionId, Settings::get<bool>(row.key, true)});
        keys_.push_back(row.key);
    }
    buildOptionList(layout, std::move(list));
}

std::optional<SceneCommon::BackAction> GameplayConfigScene::backAction() {
    return [this] {
        goTo(OPTIONS_SCENE);
        return true;
    };
}

void GameplayConfigScene::save() {
    for (std::size_t i = 0; i < keys_.size(); ++i) Settings::save(keys_[i], checks()[i]->isSelected());
    goTo(OPTIONS_SCENE);
}

}  // namespace scenes
