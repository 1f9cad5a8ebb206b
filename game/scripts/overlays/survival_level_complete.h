#pragma once
// The survival run's results, after the hero has fallen: the caption (crowned with trophies for
// a new record), the waves survived and the other lines, and 50 gems a completed wave flown into
// the level's gem counter before Replay and Menu show.
#include <memory>
#include <vector>

#include "scripts/components/composite.h"
#include "scripts/components/image.h"
#include "scripts/components/text.h"
#include "scripts/levels/results.h"
#include "scripts/overlays/results_column.h"
#include "scripts/overlays/results_overlay.h"

namespace overlays {

inline constexpr const char* TROPHY_IMAGE = "images/survival/trophy.png";
inline constexpr double SURVIVAL_CAPTION_TOP = 50;

struct SurvivalResultsParts {
    std::shared_ptr<components::Composite> captionGroup;
    std::shared_ptr<components::Text> caption;
    // Both sides of the caption, only for a new record.
    std::vector<std::shared_ptr<components::Image>> trophies;
    std::vector<levels::ResultsItem> lines;
    int reward = 0;
    std::shared_ptr<ResultsColumn> column;
    controls::ButtonPtr replay, menu;
};

class SurvivalLevelComplete : public ResultsOverlay {
public:
    using ResultsOverlay::ResultsOverlay;

    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;

    const SurvivalResultsParts& parts() const { return parts_; }

private:
    void showButtons() override;
    LevelEnd levelEnd() const override { return {.wavesCompleted = wavesCompleted_}; }

    int wavesCompleted_ = 0;
    SurvivalResultsParts parts_;
};

}  // namespace overlays
