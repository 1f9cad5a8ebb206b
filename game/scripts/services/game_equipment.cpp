/*
 * Connects the equipment service to the running game: saved campaign and survival progress answers
 * its unlock rules, the string service supplies its texts and the toast control shows its unlocks.
 * gameEquipment gives callers the one service kept in the running game's state.
 */
#include "scripts/services/game_equipment.h"

#include <memory>
#include <stdexcept>

#include "scripts/controls/toast.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

// Equipment unlock rules read the player's saved progress.
class SavedProgress final : public ProgressQueries {
public:
    bool isLevelUnlocked(int worldIndex, int levelIndex) const override {
        try {
            const platform::Json level = LevelManagement::shared().getLevel(worldIndex, levelIndex);
            const auto unlocked = level.find("unlocked");
            // The order matters: the iterator is dereferenced only when the member exists, and
            // read as a bool only when it is one. Anything else counts as locked.
            return unlocked != level.end() && unlocked->is_boolean() && unlocked->get<bool>();
        } catch (const std::logic_error& e) {
            // An unlock rule naming a level that no pack has can never be met.
            utils::log.warn(std::string("Equipment unlock rule: ") + e.what());
            return false;
        }
    }
    double survivalHighestWaveCompleted(int survivalLevelIndex) const override {
        return SurvivalLevelManagement::shared().getSurvivalHighestWaveCompleted(survivalLevelIndex).value_or(0);
    }
};

void showUnlockToast(const UnlockToast& toast) {
    controls::Toast::ToastImage image{.file = toast.image.file, .width = toast.imageWidth, .height = toast.imageHeight};
    if (toast.image.color) image.color = utils::ColorList{toast.image.color->r, toast.image.color->g, toast.image.color->b};
    controls::Toast::show(controls::Toast::ToastOptions{.message = toast.message, .image = image});
}

// progress must stay declared before service: members are built in this order, and the service's
// constructor already reads progress through the pointer. Destruction runs in reverse, so the
// pointer stays valid for the service's whole life.
struct GameEquipment {
    SavedProgress progress;
    EquipmentService service{{.progress = &progress,
                              .strings = [](std::string_view id) { return StringsService::getString(id); },
                              .showToast = showUnlockToast}};
};

}  // namespace

EquipmentService& gameEquipment() { return utils::runningGame().state<GameEquipment>().service; }

}  // namespace services
