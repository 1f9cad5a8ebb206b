#pragma once
// The survival levels ("r/survival/survival_levels.json", read again on every query) and the
// highest wave the player completed on each ("user_survival_levels_info.json", cached after the
// first read).
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.h"
#include "scripts/services/progress_document.h"
#include "scripts/utils/event_bus.h"

namespace services {

class SurvivalLevelManagement {
public:
    static constexpr std::string_view LEVELS_PATH = "r/survival/survival_levels.json";
    static constexpr std::string_view DOCUMENT = "user_survival_levels_info.json";

    explicit SurvivalLevelManagement(utils::EventBus& bus = utils::EventBus::shared());

    static SurvivalLevelManagement& shared();

    platform::Json getSurvivalLevels();
    // std::logic_error "The survival level [i] is not available in survival_levels.json."
    // outside 1 to the count.
    platform::Json getSurvivalLevel(int index);
    std::string getSurvivalLevelImage(int index);
    std::string getSurvivalLevelCaption(int index);
    std::string getSurvivalLevelDescription(int index);

    std::optional<int> getSurvivalHighestWaveCompleted(int index);
    // A wave above the best one (any wave when there is none) is stored after
    // "level.highestWaveCompleted" (index, wave); the best one or lower changes nothing. A failed
    // write throws the writer's error and leaves the best wave as the file has it.
    void recordSurvivalHighestWaveCompleted(int index, int wave);

private:
    std::string textField(int index, const char* name);

    utils::EventBus& bus_;
    ProgressDocument progress_{std::string(DOCUMENT)};
};

}  // namespace services
