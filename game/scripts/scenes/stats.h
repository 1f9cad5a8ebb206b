#pragma once
// The statistics screen: the lifetime totals of "stats.json" in one scrolling list of three
// sections, kills and re-educated enemies by kind and the accuracy of each ammunition, with a
// Back button to the title under it.
#include <map>
#include <string>

#include "scripts/controls/button.h"
#include "scripts/scenes/menu_scene.h"
#include "scripts/services/stats.h"

namespace scenes {

inline constexpr const char* NO_STATS_TEXT = "No stats of this type are currently available.";

// Display names by entity name, from the string table.
std::map<std::string, std::string, std::less<>> entityAliases();
// Hits of shots in whole percent, cut toward zero; 0 for no shots.
long long accuracyPercent(long long hits, long long fired);

class StatsScene : public MenuScene {
public:
    const controls::ButtonPtr& backButton() const { return back_; }
    // The texts of the list, top to bottom (two per line of a count, four per ammunition).
    const std::vector<std::string>& listTexts() const { return texts_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {back_}; }
    std::optional<SceneCommon::BackAction> backAction() override;

    void header(const components::ComponentPtr& list, const std::string& text);
    void counts(const components::ComponentPtr& list, const services::StatsRecord& stats, std::string_view type);
    void accuracy(const components::ComponentPtr& list, const services::StatsRecord& stats);
    void line(const components::ComponentPtr& parent, const std::string& text, const char* align);
    void noStats(const components::ComponentPtr& list);

    std::map<std::string, std::string, std::less<>> aliases_;
    std::vector<std::string> texts_;
    controls::ButtonPtr back_;
};

}  // namespace scenes
