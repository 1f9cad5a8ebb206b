/*
 * Shows the outcome of a survival run and pays its gems. create reads the result from the scene
 * event, builds caption, column and hidden buttons, then starts the payment and pauses the world.
 * The payment's end calls showButtons, which makes the buttons, focus ring and back key usable
 * together. enter supplies the focus ring, and either order of enter and showButtons works.
 */
#include "scripts/overlays/survival_level_complete.h"

#include <any>
#include <string>

#include "scripts/components/assertion.h"
#include "scripts/engine/world.h"
#include "scripts/overlays/results_lines.h"
#include "scripts/overlays/results_score.h"
#include "scripts/services/stats.h"
#include "scripts/utils/screen.h"

namespace overlays {

namespace {

namespace Look = ResultsOverlayLook;
namespace Screen = utils::Screen;

// The pointer form of any_cast gives null when the params hold another type, so one check covers
// that and an index below 1. The reference points into the event and must not be kept beyond
// create.
const levels::SurvivalResult& resultOf(const platform::SceneEvent& event) {
    const auto* result = std::any_cast<levels::SurvivalResult>(&event.params);
    components::require(result && result->survivalLevelIndex > 0, "survivalLevelIndex is a required param for the win overlay.");
    return *result;
}

}  // namespace

void SurvivalLevelComplete::create(const platform::SceneEvent& event) {
    view().name = "survival_level_complete";
    begin();
    const levels::SurvivalResult& result = resultOf(event);
    // Copied because levelEnd is asked when the player leaves, long after the event's result was
    // read.
    wavesCompleted_ = result.wavesCompleted;

    parts_.captionGroup = components::Composite::create({.parent = layout_});
    components::TextParams caption;
    caption.text = result.caption;
    styleCaption(caption);
    caption.parent = parts_.captionGroup;
    parts_.caption = components::Text::create(caption);
    if (result.newRecord) {
        // The trophies are squares 20 larger than the caption's height, set against its left and
        // right edges and centred on its line.
        const double side = parts_.caption->getHeight() + 20;
        for (const bool left : {true, false}) {
            components::ImageParams trophy;
            trophy.file = TROPHY_IMAGE;
            trophy.width = side;
            trophy.height = side;
            trophy.parent = parts_.captionGroup;
            if (left) {
                trophy.right = parts_.caption->getLeft();
            } else {
                trophy.left = parts_.caption->getRight();
            }
            trophy.y = parts_.caption->getY();
            parts_.trophies.push_back(components::Image::create(trophy));
        }
    }
    parts_.captionGroup->setX(Screen::centerX());
    parts_.captionGroup->setTop(Screen::top() + SURVIVAL_CAPTION_TOP);

    const services::StatsRecord stats = services::StatsService::shared().endSession();
    // Seven waves pay 350. No completed wave pays 0, and payGems then shows the buttons without a
    // flight.
    parts_.reward = wavesCompleted_ * ResultsScore::GEMS_PER_WAVE;
    parts_.lines = ResultsLines::survivalLines(result, stats, parts_.reward);
    parts_.column = buildResultsColumn({.parent = layout_, .lines = parts_.lines});
    showColumn(parts_.column);
    makeReplayAndMenu(parts_.replay, parts_.menu);

    // Captures the layout rather than the overlay. Its lower right corner lies at the end of the
    // gems line, which survivalLines puts last, so the gems appear to leave from the reward.
    payGems(result.gemCounter, parts_.reward, [layout = parts_.column->layout] {
        const platform::Rect r = layout->display.primaryObject->contentBounds();
        return platform::Point{r.xMax, r.yMax};
    });
    engine::World::pause();
}

// The order given here is the order in which focus moves into the ring: Replay, then Menu.
void SurvivalLevelComplete::enter(const platform::SceneEvent&) { makeFocusRing({parts_.replay, parts_.menu}); }

// Called by payGems. Recording the state lets a ring made later start active, and the null check
// covers the case that enter has not run yet.
void SurvivalLevelComplete::showButtons() {
    parts_.replay->setVisible(true);
    parts_.menu->setVisible(true);
    setButtonsShown();
    if (focus_) focus_->resume();
    // Added only now, so the back key cannot leave through this overlay before the reward is paid.
    addBackHandler([this] { leave(goToTitle, levelEnd()); });
}

}  // namespace overlays
