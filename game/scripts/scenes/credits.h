#pragma once
// The credits: the entries of "r/credits.json" rise one after another from the bottom of the
// screen over the background while the theme plays; the last one stops at the centre and ends
// the roll. The roll can be paused and resumed; touching an entry with a web address opens it in
// the browser (pausing a roll that still runs). Back returns to the options screen.
//
// Every entry's rise and the timer of the next entry run through the screen's scope, so none of
// them outlives the screen.
#include <functional>
#include <memory>
#include <vector>

#include "platform/dialogs/browser.h"
#include "platform/json/json.h"
#include "scripts/components/scope.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

inline constexpr const char* CREDITS_JSON = "r/credits.json";
inline constexpr double CREDIT_ROLL_TIME = 15000;
inline constexpr double CREDIT_END_GAP = 250;
inline constexpr double NORMAL_CREDIT_DELAY = 2000;
inline constexpr double SECTION_CREDIT_DELAY = 2000;
inline constexpr double CREDIT_HEIGHT_DELAY_SCALE = 20;

// How long after entry k starts rising entry k + 1 follows.
double nextCreditDelay(const platform::Json& entry, double entryHeight);

class CreditsScene : public MenuScene {
public:
    // Addresses open through `browser`; none: they are not opened. The entries come from
    // `readCredits`, "r/credits.json" unless given.
    explicit CreditsScene(platform::Browser* browser, std::function<platform::Json()> readCredits = {});

    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& pauseButton() const { return pause_; }
    const controls::ButtonPtr& resumeButton() const { return resume_; }
    // The entries on screen, oldest first.
    const std::vector<components::ComponentPtr>& entries() const { return onScreen_; }
    bool rollComplete() const { return complete_; }
    bool paused() const { return paused_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override { return {back_, pause_, resume_}; }
    std::optional<SceneCommon::BackAction> backAction() override;
    void exiting() override { scope_.end(); }

    void roll(std::size_t index);
    components::ComponentPtr makeEntry(const platform::Json& entry);
    void finish();
    void pause();
    void resume();
    void leave(const components::ComponentPtr& entry);

    platform::Browser* browser_;
    std::function<platform::Json()> readCredits_;
    components::Scope scope_;
    components::ComponentPtr layout_;
    platform::Json credits_;
    std::vector<components::ComponentPtr> onScreen_;
    controls::ButtonPtr back_, pause_, resume_;
    bool paused_ = false, complete_ = false;
};

}  // namespace scenes
