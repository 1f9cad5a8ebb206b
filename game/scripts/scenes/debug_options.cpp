/*
 * Builds a check box for each entry of DEBUG_SWITCHES and, on save, writes the boxes back through
 * the member pointers of the same table, so box i and entry i must stay in step. Saving starts no
 * tool itself: entered() keeps a copy of the flags, and exiting() hands that copy and the current
 * flags to applyDebugTools, which acts on the differences.
 */
#include "scripts/scenes/debug_options.h"

#include "scripts/scenes/title.h"

namespace scenes {

namespace {
using Globals::DebugFlags;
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

// Swaps the prefix: "optionNames.hideAds" becomes "optionDescriptions.hideAds". The first 12
// characters are cut without a look at them, so the id must start with NAME_PREFIX; substr throws
// std::out_of_range for a shorter one.
std::string debugDescriptionId(std::string_view nameId) {
    return "optionDescriptions." + std::string(nameId.substr(NAME_PREFIX.size()));
}

void applyDebugTools(const DebugFlags& before, const DebugFlags& now, const DebugTools& tools) {
    if (before.fpsMonitor != now.fpsMonitor) tools.fpsMonitor(now.fpsMonitor);
    // The screenshot box and the debug controller act only under the master switch.
    if (before.enabled != now.enabled || before.screenShots != now.screenShots)
        tools.screenShotCapturer(now.enabled && now.screenShots);
    // A change of the master switch alone also lands here: with controllerInput off before and
    // now, the tool is told false again, so it must accept a stop while it is not running.
    if (before.enabled != now.enabled || before.controllerInput != now.controllerInput)
        tools.controllerDebug(now.enabled && now.controllerInput);
}

void DebugOptionsScene::build(const components::ComponentPtr& layout) {
    ListParams list{.heading = "Debug",
                    .onSave =
                        [this] {
                            // Written before goTo, because exiting() compares the flags as they
                            // stand when the screen is left.
                            for (std::size_t i = 0; i < checks().size(); ++i)
                                Globals::debug().*DEBUG_SWITCHES[i].flag = checks()[i]->isSelected();
                            goTo(OPTIONS_SCENE);
                        },
                    .onCancel = [this] { goTo(OPTIONS_SCENE); }};
    for (const DebugSwitch& option : DEBUG_SWITCHES)
        list.options.push_back({option.nameId, debugDescriptionId(option.nameId), Globals::debug().*option.flag});
    buildOptionList(layout, std::move(list));
}

}  // namespace scenes
