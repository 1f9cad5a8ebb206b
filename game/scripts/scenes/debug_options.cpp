#include "scripts/scenes/debug_options.h"

#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
using Globals::DebugFlags;
// The strip under the list: a button's 25 with 5 above and below.
constexpr double BUTTON_STRIP = 35;
constexpr double BUTTON_GAP = 5;
constexpr std::string_view NAME_PREFIX = "optionNames.";
}  // namespace

const std::vector<DebugSwitch> DEBUG_SWITCHES = {
    {"optionNames.showFpsMonitor", &DebugFlags::fpsMonitor},
    {"optionNames.enableDebug", &DebugFlags::enabled},
    {"optionNames.showAttackRange", &DebugFlags::attackRange},
    {"optionNames.showHitBox", &DebugFlags::hitBox},
    {"optionNames.showMovementFootprint", &DebugFlags::movementFootprint},
    {"optionNames.showSightRadius", &DebugFlags::sightRadius},
    {"optionNames.showPhysics", &DebugFlags::physics},
    {"optionNames.showOrders", &DebugFlags::orders},
    {"optionNames.hideAds", &DebugFlags::hideAds},
    {"optionNames.controllerOutput", &DebugFlags::controllerOutput},
    {"optionNames.controllerInput", &DebugFlags::controllerInput},
    {"optionNames.screenShotDialog", &DebugFlags::screenShots},
    {"optionNames.unlockAllLevels", &DebugFlags::unlockAllLevels},
};

std::string debugDescriptionId(std::string_view nameId) {
    return "optionDescriptions." + std::string(nameId.substr(NAME_PREFIX.size()));
}

void applyDebugTools(const DebugFlags& before, const DebugFlags& now, const DebugTools& tools) {
    if (before.fpsMonitor != now.fpsMonitor) tools.fpsMonitor(now.fpsMonitor);
    // The screenshot box and the debug controller act only under the master switch.
    if (before.enabled != now.enabled || before.screenShots != now.screenShots)
        tools.screenShotCapturer(now.enabled && now.screenShots);
    if (before.enabled != now.enabled || before.controllerInput != now.controllerInput)
        tools.controllerDebug(now.enabled && now.controllerInput);
}

void DebugOptionsScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    const double listHeight = Screen::height() - BUTTON_STRIP;
    auto list = parts::scrollingList(layout, Screen::top(), listHeight);
    parts::headingBand(list, "Debug");
    checks_.clear();
    for (const DebugSwitch& option : DEBUG_SWITCHES)
        checks_.push_back(
            parts::optionBlock(list, option.nameId, debugDescriptionId(option.nameId), Globals::debug().*option.flag).check);

    const parts::SaveCancelRow row = parts::saveCancelRow(
        layout, Screen::top() + listHeight + BUTTON_GAP,
        [this] {
            for (std::size_t i = 0; i < checks_.size(); ++i) Globals::debug().*DEBUG_SWITCHES[i].flag = checks_[i]->isSelected();
            goTo(OPTIONS_SCENE);
        },
        [this] { goTo(OPTIONS_SCENE); }, false);
    save_ = row.save;
    cancel_ = row.cancel;
}

std::vector<controls::FocusablePtr> DebugOptionsScene::focusables() {
    std::vector<controls::FocusablePtr> ring(checks_.begin(), checks_.end());
    ring.push_back(save_);
    ring.push_back(cancel_);
    return ring;
}

}  // namespace scenes
