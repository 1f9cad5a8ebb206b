/*
 * Answers queries about the survival levels and keeps the player's best wave on each. Level
 * records come from a resource list that is checked for shape and then indexed from 1; the image,
 * caption and description getters go through textField and so through the same range check. Best
 * waves sit in a separate progress document, which the level queries don't touch.
 */
#include "scripts/services/survival_level_mgmt.h"

#include <stdexcept>

#include "scripts/utils/event_names.h"
#include "scripts/utils/resources.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

using Kind = platform::Json::value_t;

}  // namespace

SurvivalLevelManagement::SurvivalLevelManagement(utils::EventBus& bus) : bus_(bus) {}

SurvivalLevelManagement& SurvivalLevelManagement::shared() { return utils::runningGame().state<SurvivalLevelManagement>(); }

platform::Json SurvivalLevelManagement::getSurvivalLevels() {
    platform::Json levels = utils::Resources::fromJson(LEVELS_PATH);
    if (!levels.is_array()) throw std::runtime_error("The survival list [" + std::string(LEVELS_PATH) + "] is not a list.");
    for (const auto& level : levels)
        if (!level.is_object()) throw std::runtime_error("The survival list holds an entry that is not a record.");
    return levels;
}

platform::Json SurvivalLevelManagement::getSurvivalLevel(int index) {
    platform::Json levels = getSurvivalLevels();
    // The lower bound is what stops 0: cast to unsigned it would not exceed the size, and the
    // element at -1 would then be asked for.
    if (index < 1 || static_cast<std::size_t>(index) > levels.size()) {
        throw std::logic_error("The survival level [" + std::to_string(index) +
                               "] is not available in survival_levels.json.");
    }
    // Level 3 is element 2. The array is this call's own, so the record can be moved out of it.
    return std::move(levels[static_cast<std::size_t>(index - 1)]);
}

std::string SurvivalLevelManagement::textField(int index, const char* name) {
    const platform::Json level = getSurvivalLevel(index);
    const auto found = level.find(name);
    // A missing field or one that is not text gives an empty string, while an index out of range
    // still throws from getSurvivalLevel.
    return found != level.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string SurvivalLevelManagement::getSurvivalLevelImage(int index) { return textField(index, "image"); }
std::string SurvivalLevelManagement::getSurvivalLevelCaption(int index) { return textField(index, "caption"); }
std::string SurvivalLevelManagement::getSurvivalLevelDescription(int index) { return textField(index, "description"); }

std::optional<int> SurvivalLevelManagement::getSurvivalHighestWaveCompleted(int index) {
    return progress_.number<int>(ProgressDocument::element(progress_.list(), index, Kind::object),
                                 "highestWaveCompleted", 0);
}

void SurvivalLevelManagement::recordSurvivalHighestWaveCompleted(int index, int wave) {
    const std::optional<int> best = getSurvivalHighestWaveCompleted(index);
    // With a best of 7, waves up to 7 end here without an event or a write; with no best, even
    // wave 0 goes on.
    if (best && wave <= *best) return;
    bus_.fire(utils::EventNames::LEVEL_HIGHEST_WAVE_COMPLETED, index, wave);
    progress_.change([index, wave](platform::Json& list) {
        ProgressDocument::slot(list, index, Kind::object)["highestWaveCompleted"] = wave;
    });
}

}  // namespace services
