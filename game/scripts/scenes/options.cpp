/*
 * Draws a heading with a scrolling list of buttons beneath it, where each button leads to another
 * scene. A local table decides which entries appear and where they go, and one helper creates,
 * stacks, names and records each button. The recorded order then serves as the focus order, with
 * Back at the end.
 */
#include "scripts/scenes/options.h"

#include "scripts/controls/game_controller.h"
#include "scripts/globals.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/strings.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_GAP = 10;
}  // namespace

void OptionsScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    auto heading = parts::headingBand(layout, services::StringsService::getString("buttons.options"));
    heading->setLeft(0);
    // Placed before getBottom is read below. With a visible area from 0 to 320 and a heading
    // ending at 34, the list gets the remaining 286.
    heading->setTop(Screen::top());
    const double listTop = heading->getBottom();
    auto list = parts::scrollingList(layout, listTop, Screen::bottom() - listTop);

    struct Entry {
        const char* captionId;
        // Decided once per build, so a controller plugged in later changes nothing until the
        // screen is created again.
        bool shown;
        const char* target;
    };
    const Entry entries[] = {
        {"buttons.gameplayConfig", true, GAMEPLAY_CONFIG_SCENE},
        // The layout of the on-screen sticks matters only while they are used.
        {"buttons.joystickConfig", !GameController::isControllerConnected(), JOYSTICK_CONFIG_SCENE},
        {"buttons.soundConfig", true, SOUND_CONFIG_SCENE},
        {"buttons.graphicsConfig", true, GRAPHICS_CONFIG_SCENE},
        {"buttons.debug", Globals::dev(), DEBUG_OPTIONS_SCENE},
        {"buttons.credits", true, CREDITS_SCENE},
    };
    // Starts from empty, or buttons of an earlier layout would stay in the focus order.
    buttons_.clear();
    const components::InsertParams gap{.marginTop = BUTTON_GAP};
    // Captures locals by reference, so it must not outlive build. The actions handed to it do
    // outlive it and may hold only what lasts.
    auto add = [&](const char* captionId, std::function<void()> action, bool isBack) {
        controls::ButtonPtr button = SceneCommon::renderCommonButton({.caption = services::StringsService::getString(captionId),
                                                                      .listener = std::move(action),
                                                                      .width = BUTTON_WIDTH,
                                                                      .isBack = isBack});
        button->setParent(list, &gap);
        parts::name(*button->getLayout(), captionId);
        buttons_.push_back(std::move(button));
    };
    for (const Entry& entry : entries) {
        if (!entry.shown) continue;
        // The listener copies this pointer and not the entry, because the table is gone once build
        // returns while the scene names are constants that last.
        const char* target = entry.target;
        add(entry.captionId, [this, target] { goTo(target); }, false);
    }
    // Asks for the action at the press, so the button and the back handler share one definition.
    add("buttons.back", [this] { (*backAction())(); }, true);
}

std::optional<SceneCommon::BackAction> OptionsScene::backAction() {
    return [this] {
        goTo(TITLE_SCENE);
        return true;
    };
}

}  // namespace scenes
