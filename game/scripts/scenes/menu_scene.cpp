/*
 * Runs the life of a menu screen in four steps and calls the derived screen's hooks at fixed
 * points. Creation draws the background and the content, entering attaches focus and back
 * handling, exiting detaches them, and the last step drops the layout. The manager and parameters
 * stored at creation serve the later steps, scene changes included.
 */
#include "scripts/scenes/menu_scene.h"

#include "platform/scene/scene_manager.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/services/analytics.h"
#include "scripts/services/strings.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
constexpr double ROW_BUTTON_WIDTH = 100;
}

// Half of what a button leaves free in its share: a width of 480 with 2 buttons gives (240 - 100)
// / 2 = 70. The count must be at least 1, and a share under 100 makes the padding negative.
double buttonRowPadding(double screenWidth, int buttonCount) {
    return (screenWidth / buttonCount - ROW_BUTTON_WIDTH) / 2;
}

// Button k has 2k + 1 paddings and k buttons to its left. With 480 and 2 buttons, index 1 gives 3
// * 70 + 100 = 310, so its centre is at 360, the middle of the right half.
double buttonRowLeft(double screenWidth, int buttonCount, int index) {
    return (2 * index + 1) * buttonRowPadding(screenWidth, buttonCount) + index * ROW_BUTTON_WIDTH;
}

double bottomRowTop() { return utils::Screen::bottom() - SceneCommon::COMMON_BUTTON_DEFAULTS.height - BOTTOM_ROW_MARGIN; }
double bottomRowBackLeft() { return BOTTOM_ROW_MARGIN; }
double bottomRowChooseLeft() { return utils::Screen::width() - BOTTOM_ROW_MARGIN - ROW_BUTTON_WIDTH; }

void MenuScene::create(const platform::SceneEvent& event) {
    manager_ = &event.manager;
    params_ = event.params;
    // Named after the screen ("title"), so a display-list dump shows which screen is up.
    const std::string& name = sceneName();
    // A name without a dot is kept whole, as npos + 1 wraps round to 0.
    view().name = name.substr(name.rfind('.') + 1);
    layout_ = components::SceneLayout::create({.group = viewPtr()});
    SceneCommon::renderBackground(layout_);
    build(layout_);
    if (options_.analytics == MenuFrameOptions::SceneEvent::onCreate) services::AnalyticsService::logScene();
}

void MenuScene::enter(const platform::SceneEvent&) {
    if (options_.reloadOnRotation) SceneCommon::orientationEnterSceneHandler(*this);
    if (options_.focusManager) {
        focusManager_ = controls::FocusManager::create({.forceOn = options_.focusOnTouchDevices});
        for (const controls::FocusablePtr& widget : focusables()) focusManager_->insertFocusable(widget);
    }
    entered();
    if (std::optional<SceneCommon::BackAction> action = backAction()) backHandle_ = SceneCommon::addBackHandler(*action);
    if (options_.analytics == MenuFrameOptions::SceneEvent::onEnter) services::AnalyticsService::logScene();
}

void MenuScene::exit(const platform::SceneEvent&) {
    // Runs first, while the focus manager and the back handle still exist for the screen to use.
    exiting();
    SceneCommon::orientationExitSceneHandler(*this);
    SceneCommon::removeBackHandler(backHandle_);
    backHandle_.reset();
    if (focusManager_) focusManager_->destroy();
    focusManager_.reset();
}

// The layout outlives exit and goes only here. Resetting the pointer makes a second call do
// nothing.
void MenuScene::didExit(const platform::SceneEvent&) {
    if (layout_) layout_->remove();
    layout_.reset();
}

// The action is fetched at the press and dereferenced unchecked, so a screen that draws this
// button must return one from backAction().
controls::ButtonPtr MenuScene::renderBackButton(const components::ComponentPtr& layout, double left, double top) {
    controls::ButtonPtr back = SceneCommon::renderCommonButton({.caption = services::StringsService::getString("buttons.back"),
                                                                .listener = [this] { (*backAction())(); },
                                                                .parent = layout,
                                                                .left = left,
                                                                .top = top,
                                                                .isBack = true});
    parts::name(*back->getLayout(), "buttons.back");
    return back;
}

// Needs the manager stored by create, so it must not be called from a constructor.
void MenuScene::goTo(std::string_view sceneName, platform::SceneParams params) {
    manager_->gotoScene(sceneName, {.effect = MENU_EFFECT, .time = MENU_EFFECT_MS, .params = std::move(params)});
}

}  // namespace scenes
