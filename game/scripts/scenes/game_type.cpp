/*
 * Lays out two equal squares and a Back button, and decides at build time whether the survival
 * square gets an action or a lock text. That choice drives the rest: a square without an action is
 * locked, gets no touch handler and is left out of the focus ring. An open square runs its action
 * from two places, a touch that ends and a focus trigger. The actions capture the scene and only
 * change the screen.
 */
#include "scripts/scenes/game_type.h"

#include <algorithm>

#include "platform/display/display_object.h"
#include "scripts/components/display_services.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace scenes {

namespace {
constexpr double MARGIN = 15;
constexpr double BORDER = 1;
constexpr double HELD_SHIFT = 5;
const components::ColorList REST_FILL{255, 255, 255, 128};
const components::ColorList HELD_FILL{255, 255, 255, 192};
const components::ColorList REST_STROKE{0, 0, 0};
constexpr double STROKE_WIDTH = 2;
constexpr const char* CAMPAIGN_PICTURE = "images/game_type/campaign.png";
constexpr const char* SURVIVAL_PICTURE = "images/game_type/survival.png";
// The lock banner is as wide as most of the picture and about a third as high.
constexpr const char* LOCK_BANNER = "images/world_chooser/locked.png";
constexpr double LOCK_BANNER_ASPECT = 0.3116666666666667;
constexpr double LOCK_TEXT_SIZE = 16;
// Level 6 of world 1 opens survival.
constexpr int SURVIVAL_WORLD = 1;
constexpr std::size_t SURVIVAL_LEVEL = 6;
}  // namespace

// Each half of the width gives up one margin at the screen's edge and one at the centre line; the
// height gives up its margins and the bottom row. On a 480 by 320 screen the width allows 210 and
// the height 245, so the side is 210.
double gameTypeSquareSize(double screenWidth, double screenHeight) {
    return std::min(screenWidth / 2 - 2 * MARGIN,
                    screenHeight - 2 * MARGIN - 2 * BOTTOM_ROW_MARGIN - SceneCommon::COMMON_BUTTON_DEFAULTS.height);
}

bool survivalUnlocked() {
    const platform::Json levels = services::LevelManagement::shared().getLevels(SURVIVAL_WORLD);
    // Too short a level list is an error in the game's data, not a locked state, so it throws
    // instead of returning false. The check also keeps the index below in range.
    if (!levels.is_array() || levels.size() < SURVIVAL_LEVEL)
        throw std::logic_error("World 1 needs at least 6 levels: its sixth opens survival.");
    const platform::Json& sixth = levels[SURVIVAL_LEVEL - 1];
    // A level without an "unlocked" entry counts as locked.
    return sixth.value("unlocked", false);
}

// The lock state is settled here by params.action. The constructor is private, so this is the way
// to get a square, and it always comes back with its layout and background set.
std::shared_ptr<GameTypeSquare> GameTypeSquare::create(const Params& params) {
    std::shared_ptr<GameTypeSquare> square(new GameTypeSquare());
    square->action_ = params.action;
    const double S = params.size, I = S - 2 * BORDER;
    square->layout_ = parts::group(params.parent);
    square->background_ = parts::box(square->layout_, S, S, 0, 0, REST_FILL, REST_STROKE, STROKE_WIDTH);
    parts::name(*square->background_, params.picture);
    parts::picture(square->layout_, params.picture, I, I, S / 2, S / 2);
    if (square->locked()) {
        const double bannerWidth = 0.9 * I;
        parts::name(*parts::picture(square->layout_, LOCK_BANNER, bannerWidth, bannerWidth * LOCK_BANNER_ASPECT, I / 2, I / 2),
                    LOCK_BANNER);
        if (!params.lockText.empty()) {
            components::TextParams t;
            t.text = params.lockText;
            t.font = std::string(utils::Fonts::defaultFont);
            t.fontSize = LOCK_TEXT_SIZE;
            t.align = "center";
            t.width = 0.9 * I;
            // Measured with the same width, size and font as the text gets, so that the box fits
            // all its wrapped lines and can be placed by its bottom edge.
            t.height = utils::TextUtil::getHeight(params.lockText, 0.9 * I, LOCK_TEXT_SIZE, utils::Fonts::defaultFont);
            t.color = components::ColorList{255, 255, 255};
            t.highlightColor = components::ColorList{0, 0, 0};
            t.x = I / 2;
            t.bottom = I - 0.05 * I;
            t.parent = square->layout_;
            parts::name(*components::Text::create(t), "lockText");
        }
        // A locked square leaves before the touch handler is set, which is why onTouch can call
        // action_ without testing it.
        return square;
    }
    // The handler belongs to the square's own layout; a shared pointer in it would make the square
    // keep itself alive.
    const std::weak_ptr<GameTypeSquare> weak = square;
    square->layout_->setOnTouch([weak](const platform::TouchEvent& event) {
        const std::shared_ptr<GameTypeSquare> self = weak.lock();
        return self && self->onTouch(event);
    });
    return square;
}

// The look while held is undone by the same amounts that set it: a top of 40 becomes 45 on the
// press and 40 again at the end. held_ lets only a touch that was pressed here undo it, so an end
// without a beginning moves nothing.
bool GameTypeSquare::onTouch(const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::began) {
        components::services::touches().setFocus(*layout_->display.primaryObject, event.id);
        held_ = true;
        layout_->setTop(layout_->getTop() + HELD_SHIFT);
        background_->setColor(HELD_FILL);
    } else if ((event.phase == platform::TouchPhase::ended || event.phase == platform::TouchPhase::cancelled) && held_) {
        // The focus and the resting look are restored before the action runs, since the action
        // leaves the screen. A cancelled touch gets the same restoring but no action.
        components::services::touches().clearFocus(event.id);
        held_ = false;
        layout_->setTop(layout_->getTop() - HELD_SHIFT);
        background_->setColor(REST_FILL);
        // Pressed wherever the finger lifts: the touch began here.
        if (event.phase == platform::TouchPhase::ended) action_();
    }
    return true;
}

void GameTypeSquare::focus() { background_->setStrokeColor(components::ComponentAPI::getFocusColor()); }
void GameTypeSquare::unfocus() { background_->setStrokeColor(REST_STROKE); }
void GameTypeSquare::focusListener(const controls::FocusEvent& event) {
    // The test matters for a locked square: calling an empty std::function throws
    // std::bad_function_call.
    if (event.type == controls::FocusEventType::TRIGGER && action_) action_();
}

void GameTypeScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    const double S = gameTypeSquareSize(Screen::width(), Screen::height());
    // The squares are centred one margin above the middle, which leaves room for the bottom row.
    // With centerY at 160 and S = 210 they reach from 40 to 250.
    const double top = Screen::centerY() - MARGIN - S / 2;
    campaign_ = GameTypeSquare::create(
        {.parent = layout, .size = S, .picture = CAMPAIGN_PICTURE, .action = [this] { goTo(SceneCommon::WORLD_CHOOSER_SCENE); }});
    campaign_->layout()->setLeft(Screen::centerX() - MARGIN - S);
    campaign_->layout()->setTop(top);
    GameTypeSquare::Params survival{.parent = layout, .size = S, .picture = SURVIVAL_PICTURE};
    // Exactly one of action and lockText is filled in. The lock is looked up once per build, so a
    // square already on screen does not change when a level opens.
    if (survivalUnlocked()) survival.action = [this] { goTo(SceneCommon::SURVIVAL_CHOOSER_SCENE); };
    else survival.lockText = services::StringsService::getString("phrases.survivalLocked");
    survival_ = GameTypeSquare::create(survival);
    survival_->layout()->setLeft(Screen::centerX() + MARGIN);
    survival_->layout()->setTop(top);

    back_ = renderBackButton(layout, bottomRowBackLeft(), bottomRowTop());
}

// Needs build() to have run, as it reads survival_. While survival is locked the focus passes from
// the campaign straight to Back.
std::vector<controls::FocusablePtr> GameTypeScene::focusables() {
    std::vector<controls::FocusablePtr> ring{campaign_};
    if (!survival_->locked()) ring.push_back(survival_);
    ring.push_back(back_);
    return ring;
}

std::optional<SceneCommon::BackAction> GameTypeScene::backAction() {
    return [this] {
        goTo(TITLE_SCENE);
        return true;
    };
}

}  // namespace scenes
