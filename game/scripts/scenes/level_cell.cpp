/*
 * Builds one level's tile from its JSON record and turns touches on it into a launch. The
 * constructor lays out box, picture, caption and stars once from the record, so a changed record
 * needs a new cell. create() then attaches the touch handler, for an unlocked level only, and
 * onTouch() runs the press from began to ended or cancelled, with held_ marking a press in
 * progress.
 */
#include "scripts/scenes/level_cell.h"

#include <string>

#include "platform/display/display_object.h"
#include "scripts/components/display_services.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/services/score.h"
#include "scripts/utils/fonts.h"

namespace scenes {

namespace {
const components::ColorList REST_FILL{255, 255, 255, 128};
const components::ColorList HELD_FILL{255, 255, 255, 255};
const components::ColorList STROKE{0, 0, 0, 192};
const components::ColorList CAPTION_COLOUR{0, 0, 0};
constexpr double CAPTION_SIZE = 14;
constexpr const char* STAR = "images/buttons/star.png";
constexpr const char* STAR_OUTLINE = "images/buttons/star_outline.png";
constexpr int NUM_STARS = 4;
}  // namespace

LevelCell::LevelCell(const components::ComponentPtr& parent, const platform::Json& level, int levelIndex,
                     std::function<void()> onLaunch)
    : onLaunch_(std::move(onLaunch)), levelIndex_(levelIndex), unlocked_(level.value("unlocked", false)) {
    layout_ = parts::group(parent);
    parts::name(*layout_, "level" + std::to_string(levelIndex));
    background_ = parts::box(layout_, LEVEL_WIDTH, LEVEL_HEIGHT, 0, 0, REST_FILL, STROKE, 1);
    std::string file = level.value("image", std::string());
    if (!unlocked_) file = level.value("lockedImage", std::string(LOCKED_LEVEL_IMAGE));
    // The picture is a square of 100 - 2 * 5 = 90, placed by its centre at 5 + 45 = 50 both ways.
    const double side = LEVEL_IMAGE_HEIGHT - 2 * LEVEL_IMAGE_PADDING;
    parts::name(*parts::picture(layout_, file, side, side, LEVEL_IMAGE_PADDING + side / 2, LEVEL_IMAGE_PADDING + side / 2),
                "level" + std::to_string(levelIndex) + ".picture");

    components::TextParams t;
    t.text = unlocked_ ? level.value("caption", std::string()) : std::string("Locked");
    t.font = std::string(utils::Fonts::titleFont);
    t.fontSize = CAPTION_SIZE;
    t.align = "center";
    t.width = LEVEL_WIDTH;
    t.height = LEVEL_TEXT_HEIGHT;
    t.color = CAPTION_COLOUR;
    t.left = 0;
    t.top = LEVEL_IMAGE_HEIGHT;
    t.parent = layout_;
    caption_ = components::Text::create(t);

    // A missing or non-numeric score leaves stars_ empty and draws no row at all, while a numeric
    // score that earns no stars still draws four outlines.
    if (unlocked_ && level.contains("highScore") && level["highScore"].is_number()) {
        stars_ = services::ScoreService::scoreToStars(level["highScore"].get<double>());
        const double pitch = STAR_SIZE + STAR_PADDING;
        // The row is 4 * 15 + 3 * 2 = 66 wide, so it starts at 50 - 33 = 17 and the star centres
        // fall at 24.5, 41.5, 58.5 and 75.5.
        const double rowWidth = NUM_STARS * STAR_SIZE + (NUM_STARS - 1) * STAR_PADDING;
        const double first = LEVEL_WIDTH / 2 - rowWidth / 2;
        const double centreY = LEVEL_HEIGHT - LEVEL_TEXT_PADDING - STAR_SIZE / 2;
        for (int k = 1; k <= NUM_STARS; ++k) {
            parts::name(*parts::picture(layout_, k <= *stars_ ? STAR : STAR_OUTLINE, STAR_SIZE, STAR_SIZE,
                                        first + (k - 1) * pitch + STAR_SIZE / 2, centreY),
                        "level" + std::to_string(levelIndex) + ".star" + std::to_string(k));
        }
    }
}

std::shared_ptr<LevelCell> LevelCell::create(const components::ComponentPtr& parent, const platform::Json& level,
                                             int levelIndex, std::function<void()> onLaunch) {
    std::shared_ptr<LevelCell> cell(new LevelCell(parent, level, levelIndex, std::move(onLaunch)));
    if (cell->unlocked_) {
        // The cell owns the layout that holds this handler, so a strong pointer here would keep
        // both alive for ever. The locked pointer also keeps the cell alive until onTouch returns,
        // even if the launch drops its owner's reference.
        cell->layout_->setOnTouch([weak = std::weak_ptr<LevelCell>(cell)](const platform::TouchEvent& event) {
            const std::shared_ptr<LevelCell> self = weak.lock();
            return self && self->onTouch(event);
        });
    }
    return cell;
}

bool LevelCell::onTouch(const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::began) {
        components::services::touches().setFocus(*layout_->display.primaryObject, event.id);
        held_ = true;
        background_->setColor(HELD_FILL);
        caption_->setColor(CAPTION_COLOUR);
    } else if ((event.phase == platform::TouchPhase::ended || event.phase == platform::TouchPhase::cancelled) && held_) {
        // The touch is let go and the resting look restored before onLaunch_ runs, so a launch
        // that leads nowhere does not leave the cell lit. A cancelled touch gets the same tidying
        // but no launch.
        components::services::touches().clearFocus(event.id);
        held_ = false;
        background_->setColor(REST_FILL);
        caption_->setColor(CAPTION_COLOUR);
        const platform::Point at = layout_->toLocalCoordinates(event.x, event.y);
        const bool inside = at.x >= 0 && at.x <= LEVEL_WIDTH && at.y >= 0 && at.y <= LEVEL_HEIGHT;
        if (event.phase == platform::TouchPhase::ended && inside && onLaunch_) onLaunch_();
    }
    return true;
}

}  // namespace scenes
