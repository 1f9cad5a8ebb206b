#pragma once
// The debug options screen of developer builds: a check box for each debug switch a developer
// may change while the game runs. Save writes them (in memory only: every switch is off again at
// the next start) and Cancel leaves them; on leaving, the frame-rate monitor, the screenshot box
// and the on-screen debug controller are started or stopped when their switches changed. The
// back key and B do nothing here.
#include <functional>
#include <vector>

#include "scripts/globals.h"
#include "scripts/scenes/option_list_scene.h"

namespace scenes {

// Starts (true) or stops (false) the developer's tools; start-up's own start of them uses the same.
struct DebugTools {
    std::function<void(bool)> fpsMonitor, screenShotCapturer, controllerDebug;
};

struct DebugSwitch {
    const char* nameId;
    bool Globals::DebugFlags::*flag;
};
// In screen and focus order; each description id is the name id under "optionDescriptions.".
extern const std::vector<DebugSwitch> DEBUG_SWITCHES;
std::string debugDescriptionId(std::string_view nameId);

// Starts or stops what changed between the flags before and now.
void applyDebugTools(const Globals::DebugFlags& before, const Globals::DebugFlags& now, const DebugTools& tools);

// Its check boxes stand in the order of DEBUG_SWITCHES.
class DebugOptionsScene : public OptionListScene {
public:
    explicit DebugOptionsScene(DebugTools tools) : tools_(std::move(tools)) {}

private:
    void build(const components::ComponentPtr& layout) override;
    void entered() override { snapshot_ = Globals::debug(); }
    void exiting() override { applyDebugTools(snapshot_, Globals::debug(), tools_); }

    DebugTools tools_;
    Globals::DebugFlags snapshot_;
};

}  // namespace scenes
