/*
 * Shows one world's levels and keeps a single selection that drives the camera, the card and the
 * launch. build() settles the world, loads levels_ and draws either markers or cells; entered()
 * then registers them with the focus manager and picks the first focus. On the map, a focus change
 * comes back through markerFocused(), which moves the camera and swaps the card. The grid, the
 * markers and the card all end in launch(), which lets one launch through per visit. Level numbers
 * count from 1 throughout, so level n is element n - 1 of levels_, markers_ and cells_.
 */
#include "scripts/scenes/level_chooser.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/display/display_object.h"
#include "scripts/components/display_services.h"
#include "scripts/controls/game_controller.h"
#include "scripts/globals.h"
#include "scripts/scenes/chooser_params.h"
#include "scripts/scenes/level_ready.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/overworld_marks.h"
#include "scripts/services/level_loader.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/score.h"
#include "scripts/services/strings.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {

constexpr double VERTICAL_PADDING = 5;
constexpr double DESCRIPTION_HEIGHT = 20;
constexpr double HEADING_SIZE = 14;
constexpr double MAP_ZOOM = 0.75;
constexpr double BUTTON_WIDTH = 100, BUTTON_GAP = 3;
// The card stands in the bottom right corner; an open level's is raised to make room for Choose.
constexpr double CARD_RIGHT_INSET = 105, CARD_BOTTOM_INSET = 150, CARD_RAISE = 30, CHOOSE_BELOW_CARD = 150;

// Kept for the whole run: the world the next entry without one shows.
struct LevelChooserMemory {
    std::optional<int> worldIndex;
};

}  // namespace

int levelCellsPerRow(double screenWidth, double screenHeight) { return screenWidth > screenHeight ? 4 : 3; }

// On a screen 480 wide with 4 cells this is floor((120 - 100) / 2) = 10. Rounding down keeps the
// row within the screen's width.
double levelCellMargin(double screenWidth, int cellsPerRow) {
    return std::floor((screenWidth / cellsPerRow - LEVEL_WIDTH) / 2);
}

LevelChooserScene::LevelChooserScene() : MenuScene({.focusOnTouchDevices = true}) {}

// The focus index is read directly as a level number. That holds because entered() inserts a
// focusable for each level, locked ones included, in level order; skipping one or inserting
// something else first would shift the selection.
std::optional<int> LevelChooserScene::selectedLevel() const {
    if (!focusManager() || !focusManager()->focusIndex()) return std::nullopt;
    return static_cast<int>(*focusManager()->focusIndex());
}

void LevelChooserScene::build(const components::ComponentPtr& layout) {
    LevelChooserMemory& memory = utils::runningGame().state<LevelChooserMemory>();
    // The pointer form of any_cast gives null when the scene was entered without these parameters,
    // so each use below tests it.
    const auto* params = std::any_cast<LevelChooserParams>(&sceneParams());
    // A given world replaces the remembered one; an entry without one reuses it, and throws if no
    // entry has named a world yet.
    if (params && params->worldIndex) memory.worldIndex = params->worldIndex;
    if (!memory.worldIndex) throw std::logic_error("The level chooser needs a worldIndex (param).");
    worldIndex_ = *memory.worldIndex;
    unlockedLevelIndex_ = params ? params->unlockedLevelIndex : std::nullopt;
    levelIndex_ = params ? params->levelIndex : std::nullopt;
    // The rendering below appends to the lists and sets these flags as it goes, so what an earlier
    // visit left must be cleared first.
    lastUnlocked_.reset();
    cameraPlaced_ = false;
    leaving_ = false;
    cells_.clear();
    markers_.clear();

    levels_ = services::LevelManagement::shared().getLevels(worldIndex_);
    if (!levels_.is_array())
        throw std::logic_error("There were no levels to load from world [" + std::to_string(worldIndex_) + "].");
    sceneLayout_ = layout;
    if (services::WorldManagement::shared().hasOverworld(worldIndex_)) renderExciting(layout);
    else renderBoring(layout);
    addHeadingAndButtons(layout);
}

void LevelChooserScene::renderBoring(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    const double W = Screen::width();
    const int perRow = levelCellsPerRow(W, Screen::height());
    const double m = levelCellMargin(W, perRow);
    components::ScrollLayoutParams p;
    p.left = 0;
    // The grid starts 5 + 20 + 5 = 30 below the top, leaving that strip to the heading and
    // buttons, and its height is cut by the same 30.
    p.top = Screen::top() + DESCRIPTION_HEIGHT + 2 * VERTICAL_PADDING;
    p.width = W;
    p.height = Screen::height() - DESCRIPTION_HEIGHT - 2 * VERTICAL_PADDING;
    p.scrollWidth = W;
    p.bottomPadding = VERTICAL_PADDING;
    p.horizontalScrollDisabled = true;
    p.backgroundColor = components::ColorList{255, 255, 255, 0};
    p.parent = layout;
    grid_ = components::ScrollLayout::create(p);
    parts::name(*grid_, "levelGrid");
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        // With 4 cells per row on a screen 480 wide, level 6 has i = 5, so row 1 and column 1:
        // left = 10 + 1 * 120 = 130 and top = 1 * (145 + 10) = 155.
        const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
        auto cell = LevelCell::create(grid_, levels_[i], index, [this, index] { launch(index); });
        cell->layout()->setLeft(m + column * (2 * m + LEVEL_WIDTH));
        cell->layout()->setTop(row * (LEVEL_HEIGHT + LEVEL_VERTICAL_MARGIN));
        // Levels are visited in rising order, so the last write leaves the highest unlocked level,
        // even if there are locked ones before it.
        if (cell->unlocked()) lastUnlocked_ = index;
        cells_.push_back(std::move(cell));
    }
}

void LevelChooserScene::renderExciting(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    using namespace overworld;
    const platform::Json map = services::WorldManagement::shared().getOverworld(worldIndex_);
    const auto layer = mapLayer(layout, map);
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        const platform::Json& level = levels_[i];
        const int index = static_cast<int>(i) + 1;
        const StarPlace at = markerCentre(level);
        const bool unlocked = level.value("unlocked", false);
        // Locked levels get a marker too, which keeps markers_ in step with levels_. They can be
        // selected and show their card, but both launching callbacks check unlocked() first.
        markers_.push_back(OverworldMarker::create(layer, index, unlocked, at.x, at.y,
                                                   {.focused = [this](OverworldMarker& m) { markerFocused(m); },
                                                    .triggered =
                                                        [this](OverworldMarker& m) {
                                                            if (m.unlocked()) launch(m.levelIndex());
                                                        },
                                                    .lifted = [this](OverworldMarker& m, const platform::TouchEvent& e) {
                                                        markerLifted(m, e);
                                                    }}));
        if (!unlocked) continue;
        lastUnlocked_ = index;
        // Stars are drawn only for an unlocked level with a numeric score; the other markers stand
        // alone, without empty outlines.
        if (!level.contains("highScore") || !level["highScore"].is_number()) continue;
        const int stars = services::ScoreService::scoreToStars(level["highScore"].get<double>());
        const auto places = starPlaces(level);
        for (int k = 1; k <= NUM_STARS; ++k) {
            const StarPlace& place = places[static_cast<std::size_t>(k - 1)];
            auto star = parts::picture(layer, k <= stars ? STAR_IMAGE_FILLED : STAR_IMAGE_EMPTY, OVERWORLD_STAR_SIZE,
                                       OVERWORLD_STAR_SIZE, place.x, place.y);
            star->setAngle(place.angle);
            parts::name(*star, "marker" + std::to_string(index) + ".star" + std::to_string(k));
        }
    }
    // The owner is kept so that exiting() can destroy this camera. It has to be set up before the
    // zoom here and the move in placeCamera().
    cameraOwner_ = overworld::cameraOverMap(layout, map, layer);
    engine::Camera::zoom(MAP_ZOOM);
    gestures_ = mapGestures(layout);
    touchTravel_ = std::make_unique<TouchTravel>(layout);

    // The arrows step the focus through the markers, both at the bottom-left corner.
    auto arrow = [&](bool next, double left) {
        controls::ButtonParams p;
        p.parent = layout;
        p.left = left;
        p.bottom = Screen::bottom() - parts::ARROW_MARGIN;
        p.onRelease = [this, next] {
            if (focusManager()) next ? focusManager()->next() : focusManager()->prev();
        };
        return parts::arrow(p, next);
    };
    previous_ = arrow(false, Screen::left() + parts::ARROW_MARGIN);
    next_ = arrow(true, Screen::left() + 2 * parts::ARROW_MARGIN + parts::ARROW_WIDTH);
    // Comes last because it needs both the finished markers_ and the camera.
    placeCamera();
}

// Puts the camera on the first marker to be focused without a glide. If level 5 was just opened,
// it starts on level 4, the one just won, and the delayed focus in entered() then glides to 5. A
// target outside the markers leaves cameraPlaced_ false, so the first focus glides instead.
void LevelChooserScene::placeCamera() {
    std::optional<int> target = lastUnlocked_;
    if (unlockedLevelIndex_) target = *unlockedLevelIndex_ - 1;
    else if (levelIndex_) target = levelIndex_;
    if (!target || *target < 1 || *target > static_cast<int>(markers_.size())) return;
    const OverworldMarker& marker = *markers_[static_cast<std::size_t>(*target - 1)];
    engine::Camera::move({.x = marker.centreX(), .y = marker.centreY()});
    cameraPlaced_ = true;
}

void LevelChooserScene::addHeadingAndButtons(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    services::WorldManagement& worlds = services::WorldManagement::shared();
    components::TextParams heading;
    heading.text = worlds.getWorldCaption(worldIndex_) + " - " + services::StringsService::getString("titles.chooseLevel");
    heading.font = std::string(utils::Fonts::titleFont);
    heading.fontSize = HEADING_SIZE;
    heading.color = components::ColorList{255, 255, 255};
    heading.highlightColor = components::ColorList{0, 0, 0};
    heading.left = Screen::left() + VERTICAL_PADDING;
    heading.top = Screen::top() + VERTICAL_PADDING;
    heading.parent = layout;
    parts::name(*components::Text::create(heading), "heading");

    // Made before the edit button, whose left edge is measured from this one: 100 for its width
    // plus a gap of 3.
    back_ = renderBackButton(layout, Screen::right() - CARD_RIGHT_INSET, Screen::top() + VERTICAL_PADDING);
    edit_.reset();
    // The map editor is offered only in a development build on the simulator, and only for a world
    // that has a map.
    if (worlds.hasOverworld(worldIndex_) && Globals::dev() && utils::Platform::flags().IS_SIMULATOR) {
        const int world = worldIndex_;
        edit_ = SceneCommon::renderCommonButton(
            {.caption = services::StringsService::getString("buttons.edit"),
             .listener = [this, world] { goTo(OVERWORLD_EDITOR_SCENE, OverworldEditorParams{.worldIndex = world}); },
             .parent = layout,
             .left = back_->getLeft() - BUTTON_WIDTH - BUTTON_GAP,
             .top = Screen::top() + VERTICAL_PADDING});
        parts::name(*edit_->getLayout(), "buttons.edit");
    }
}

void LevelChooserScene::entered() {
    // Detection runs first so that the check below sees the current controllers. With one
    // connected, the on-screen arrows are hidden.
    GameController::detectControllers();
    if (GameController::isControllerConnected()) {
        if (previous_) previous_->setVisible(false);
        if (next_) next_->setVisible(false);
    }
    const controls::FocusManagerPtr& fm = focusManager();
    // One of the two lists is empty, depending on which renderer ran, so only markers or only
    // cells are inserted.
    for (const auto& marker : markers_) fm->insertFocusable(marker);
    for (const auto& cell : cells_) fm->insert(cell->layout());

    const int count = static_cast<int>(levels_.size());
    // Holds count by value, since the delayed callback below copies this check and runs after
    // entered() has returned.
    auto exists = [count](int index) { return index >= 1 && index <= count; };
    if (unlockedLevelIndex_) {
        const int opened = *unlockedLevelIndex_;
        // Zero or less names no level to move on from, so the first level is focused at once.
        if (opened <= 0) {
            focusLevel(1);
        } else {
            // With 8 levels, opened = 5 focuses 4 now and 5 after 500 ms. After the last level
            // opened = 9, so 8 is focused and the timer finds nothing to do. With opened = 1 there
            // is no level before it, and only the timer focuses.
            if (exists(opened - 1)) focusLevel(opened - 1);
            scope_.performWithDelay(LEVEL_TRANSITION_TIME, [this, opened, exists](const platform::TimerEvent&) {
                if (focusManager() && exists(opened)) focusLevel(opened);
            });
        }
    } else if (levelIndex_ && exists(*levelIndex_)) {
        // An index outside the world fails the test above and falls through to the highest
        // unlocked level; if none is unlocked, nothing is focused here.
        focusLevel(*levelIndex_);
    } else if (lastUnlocked_) {
        focusLevel(*lastUnlocked_);
    }
}

// Makes no range check, so levelIndex must lie between 1 and the number of levels.
void LevelChooserScene::focusLevel(int levelIndex) {
    const auto i = static_cast<std::size_t>(levelIndex - 1);
    if (!markers_.empty()) focusManager()->focus(controls::FocusablePtr(markers_[i]));
    else focusManager()->focus(cells_[i]->layout());
}

void LevelChooserScene::markerFocused(OverworldMarker& marker) {
    // The flag is used up by the first focus, as placeCamera() has already put the camera there;
    // each later focus glides over 500 ms.
    if (cameraPlaced_) cameraPlaced_ = false;
    else engine::Camera::move({.x = marker.centreX(), .y = marker.centreY(), .time = LEVEL_TRANSITION_TIME});
    showCard(marker.levelIndex());
}

void LevelChooserScene::markerLifted(OverworldMarker& marker, const platform::TouchEvent& event) {
    // A pan is not a tap, wherever its finger lifts.
    if (!touchTravel_ || !touchTravel_->isTap(event)) return;
    // With nothing selected, the empty optional equals no level number, so the tap selects. A
    // second tap on a selected locked level does nothing.
    if (selectedLevel() == marker.levelIndex()) {
        if (marker.unlocked()) launch(marker.levelIndex());
    } else if (focusManager()) {
        focusManager()->focus(controls::FocusablePtr(marker.shared_from_this()));
    }
}

void LevelChooserScene::showCard(int levelIndex) {
    if (!cardLayout_) {
        buildCard(levelIndex);
        return;
    }
    // The shown card fades out before the new one is built; a later change takes over the fade,
    // so only the latest level's card appears.
    if (cardFadeOut_) components::services::transitions().cancel(cardFadeOut_);
    platform::TransitionParams fade;
    fade.alpha = 0;
    fade.time = LEVEL_CARD_FADE_MS;
    fade.onComplete = [this, levelIndex] {
        // The handle is cleared first, so a later showCard() does not try to cancel a fade that
        // has already finished.
        cardFadeOut_ = {};
        if (cardLayout_) cardLayout_->remove();
        cardLayout_.reset();
        card_.reset();
        cardChoose_.reset();
        buildCard(levelIndex);
    };
    cardFadeOut_ = scope_.to(cardLayout_->display.primaryObject, std::move(fade));
}

void LevelChooserScene::buildCard(int levelIndex) {
    namespace Screen = utils::Screen;
    const platform::Json& level = levels_[static_cast<std::size_t>(levelIndex - 1)];
    cardLayout_ = parts::group(sceneLayout_);
    parts::name(*cardLayout_, "levelCard");
    card_ = LevelCell::create(cardLayout_, level, levelIndex, [this, levelIndex] { launch(levelIndex); });
    // On a screen 320 high a locked card spans 170 to 315. An unlocked one is raised by 30 to span
    // 140 to 285, with Choose at 140 + 150 = 290, just below it.
    double top = Screen::height() - CARD_BOTTOM_INSET;
    if (card_->unlocked()) top -= CARD_RAISE;
    const double left = Screen::width() - CARD_RIGHT_INSET;
    card_->layout()->setLeft(left);
    card_->layout()->setTop(top);
    if (card_->unlocked()) {
        cardChoose_ = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.choose"),
                                                       .listener = [this, levelIndex] { launch(levelIndex); },
                                                       .parent = cardLayout_,
                                                       .left = left - 1,
                                                       .top = top + CHOOSE_BELOW_CARD,
                                                       .alwaysShowButtonIndicator = true});
        parts::name(*cardChoose_->getLayout(), "buttons.choose");
    }
    // Card and Choose share this group, so one alpha hides both before they are seen and fades
    // them in together.
    cardLayout_->setAlpha(0);
    platform::TransitionParams fade;
    fade.alpha = 1;
    fade.time = LEVEL_CARD_FADE_MS;
    scope_.to(cardLayout_->display.primaryObject, std::move(fade));
}

// Does not test whether the level is unlocked; the callers keep locked levels out.
void LevelChooserScene::launch(int levelIndex) {
    // A cell, a marker and Choose can all ask for a launch, and after the first accepted one the
    // rest are ignored. The flag is set only once levelReady() agrees, so the player can still
    // pick another level after its toast.
    if (leaving_) return;
    const platform::Json& level = levels_[static_cast<std::size_t>(levelIndex - 1)];
    if (!levelReady(level.value("sceneName", std::string()))) return;
    leaving_ = true;
    services::LevelLoader::launchLevel(worldIndex_, levelIndex);
}

void LevelChooserScene::exiting() {
    // Ended first, because the pending timer and fade callbacks hold a bare pointer to this scene
    // and use the card that is dropped below.
    scope_.end();
    cardFadeOut_ = {};
    engine::Camera::destroy(cameraOwner_);
    if (gestures_) gestures_->destroy();
    gestures_.reset();
    if (touchTravel_) touchTravel_->destroy();
    touchTravel_.reset();
    // showCard() takes an empty cardLayout_ to mean that no card is up, so this reset lets the
    // next visit build its first card at once.
    cardLayout_.reset();
    card_.reset();
    cardChoose_.reset();
}

std::optional<SceneCommon::BackAction> LevelChooserScene::backAction() {
    return [this] {
        goTo(SceneCommon::WORLD_CHOOSER_SCENE);
        return true;
    };
}

}  // namespace scenes
