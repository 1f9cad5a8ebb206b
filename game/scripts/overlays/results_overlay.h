#pragma once
// What both results overlays share: the dim backdrop, the buttons at the bottom right (hidden
// until the reward is paid), the focus ring and back key that go live with them, the gem payment,
// and the way out. Every way out passes the after-level popup first and runs once: the first
// button or back press that leaves takes the back key and the buttons with it, so nothing (a
// second press, a cut scene's skip on the same key) can navigate twice.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "platform/dialogs/dialogs.h"
#include "platform/scene/scene.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/scope.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/overlays/results_column.h"
#include "scripts/scenes/common.h"

namespace overlays {

namespace ResultsOverlayLook {
inline constexpr double CAPTION_SIZE = 40;
inline constexpr double CAPTION_TOP = 10;
inline constexpr double BUTTON_MARGIN = 10;
inline constexpr double RIGHT_BUTTONS_LEFT = 110;  // from the screen's right edge
inline constexpr double NEXT_TOP = 105;            // from the screen's bottom
inline constexpr double REPLAY_TOP = 70;
inline constexpr double MENU_TOP = 35;
inline constexpr double PAYMENT_DELAY = 1000;
// The gems start this far right of the reward on screen.
inline constexpr double PAYMENT_OFFSET = 10;
inline constexpr double NAVIGATION_TIME = 300;
inline constexpr const char* NAVIGATION_EFFECT = "zoomInOutFade";
}  // namespace ResultsOverlayLook

// Where the popup decides between a review request and an advertisement.
struct LevelEnd {
    std::optional<int> worldIndex, levelIndex, wavesCompleted;
};

class ResultsOverlay : public platform::Scene {
public:
    // The dialogs the review request and the survey's alert use; null: neither can show.
    explicit ResultsOverlay(platform::Dialogs* dialogs) : dialogs_(dialogs) {}

    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    const std::shared_ptr<components::SceneLayout>& layout() const { return layout_; }
    const controls::FocusManagerPtr& focusManager() const { return focus_; }
    // Visible once the reward is paid.
    bool buttonsShown() const { return buttonsShown_; }

protected:
    // The layout over the view and the dim backdrop.
    void begin();
    // A hidden common button at (left, top) in screen coordinates.
    controls::ButtonPtr button(const char* captionId, std::function<void()> onRelease, double left, double top);
    // The caption font and colour.
    static void styleCaption(components::TextParams& params);
    // The column centred on the screen, its lines starting to fade in.
    void showColumn(const std::shared_ptr<ResultsColumn>& column);
    // Replay and Menu, hidden, at the right edge.
    void makeReplayAndMenu(controls::ButtonPtr& replay, controls::ButtonPtr& menu);
    // What the after-level popup is told of the level just ended.
    virtual LevelEnd levelEnd() const = 0;

    // After the payment delay, flies the reward from `from` (screen point, taken then) into the
    // counter and then shows the buttons; without a counter or reward, shows them at once.
    void payGems(const controls::GemCounterPtr& counter, int reward, std::function<platform::Point()> from);
    // The focus ring in order, suspended until the buttons show.
    void makeFocusRing(const std::vector<controls::ButtonPtr>& ring);
    virtual void showButtons() = 0;
    void setButtonsShown() { buttonsShown_ = true; }
    void addBackHandler(std::function<void()> onBack);
    void removeBackHandler();

    // Passes the popup, then runs the navigation; only the first call of a visit leaves.
    void leave(std::function<void()> navigation, LevelEnd levelEnd);
    // Lives from create to exit: callbacks held elsewhere check it before they use the overlay.
    const std::shared_ptr<const int>& visit() const { return visit_; }

    // The ways out. Each reaches the scene manager when it runs, so none holds the overlay.
    static void goToTitle();
    static void replay();

    std::shared_ptr<components::SceneLayout> layout_;
    std::optional<components::Scope> scope_;
    controls::FocusManagerPtr focus_;
    platform::Dialogs* dialogs_;

private:
    std::shared_ptr<components::SceneLayout> leavingLayout_;
    // From create to exit: what outlives the overlay's scope (the gem flights) checks it first.
    std::shared_ptr<const int> visit_;
    SceneCommon::BackHandlePtr backHandle_;
    bool buttonsShown_ = false;
    bool leaving_ = false;
};

// Hides the overlay shown now and goes to the scene with the results' effect.
void leaveResultsFor(const char* scene, platform::SceneParams params = {});
// A record's flag, false when it is absent or no flag.
bool flagOf(const platform::Json& record, const char* name);

}  // namespace overlays
