#pragma once
// The campaign's results: over the level it followed, the caption of the win or loss, the lines
// of the level's results, the stars of its score and the gems it pays, flown into the level's
// gem counter before the buttons show. It records a new high score, leads on to the next level
// or to the world's ending, and offers the level survey (opening it by itself when the player
// asked for that).
#include <memory>
#include <vector>

#include "scripts/components/text.h"
#include "scripts/controls/survey.h"
#include "scripts/levels/results.h"
#include "scripts/overlays/results_column.h"
#include "scripts/overlays/results_overlay.h"

namespace overlays {

// What the overlay shows, from create to exit.
struct CampaignResultsParts {
    std::shared_ptr<components::Text> caption;
    std::vector<levels::ResultsItem> lines;
    double score = 0;
    int stars = 0;
    int reward = 0;
    std::shared_ptr<ResultsColumn> column;
    // Next only after a win, Survey not on OUYA.
    controls::ButtonPtr replay, menu, next, survey;
};

class CampaignLevelComplete : public ResultsOverlay {
public:
    using ResultsOverlay::ResultsOverlay;

    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;

    const CampaignResultsParts& parts() const { return parts_; }
    // The survey opened last, while the overlay lasts.
    const controls::SurveyPtr& survey() const { return survey_; }
    void openSurvey();

private:
    void showButtons() override;
    void backAction();
    LevelEnd levelEnd() const override;
    void leaveForNext();
    // The world is over: its ending, when it has one, then the world chooser.
    void endWorld();

    int worldIndex_ = 0, levelIndex_ = 0;
    bool won_ = false;
    bool playingEnding_ = false;
    CampaignResultsParts parts_;
    controls::SurveyPtr survey_;
};

}  // namespace overlays
