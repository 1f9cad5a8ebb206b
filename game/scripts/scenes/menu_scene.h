#pragma once
// The frame every menu screen follows: a layout over the scene's view with the common
// background, a focus manager over the screen's controls, a back handler that runs the same
// action as the screen's Back button, a reload when the device turns to its other landscape side
// and the analytics scene event. A screen fills in what it draws, which controls take the focus
// and where back leads; the frame does the rest in a fixed order.
//
// Scene changes between menu screens name the target by its module path and use the
// zoom-in-out-fade effect of 300 ms unless a screen says otherwise.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"
#include "scripts/components/scene_layout.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/scenes/common.h"

namespace platform {
class SceneManager;
}

namespace scenes {

inline constexpr const char* MENU_EFFECT = "zoomInOutFade";
inline constexpr double MENU_EFFECT_MS = 300;

// Rows of common buttons across the screen: each of n buttons of width 100 is centred in its
// n-th of the screen width, measured from the content origin.
double buttonRowPadding(double screenWidth, int buttonCount);
// The left edge of button k (0 for the leftmost) of such a row.
double buttonRowLeft(double screenWidth, int buttonCount, int index);

// The shared bottom row of the game type screen and the choosers: the buttons' top, the Back
// button's left edge and the Choose button's left edge.
inline constexpr double BOTTOM_ROW_MARGIN = 10;
double bottomRowTop();
double bottomRowBackLeft();
double bottomRowChooseLeft();

struct MenuFrameOptions {
    bool reloadOnRotation = true;
    // No focus manager at all when false.
    bool focusManager = true;
    // Keeps the focus manager active on touch-only devices too.
    bool focusOnTouchDevices = false;
    enum class SceneEvent { onEnter, onCreate, none };
    SceneEvent analytics = SceneEvent::onEnter;
};

class MenuScene : public platform::Scene {
public:
    void create(const platform::SceneEvent& event) final;
    void enter(const platform::SceneEvent& event) final;
    void exit(const platform::SceneEvent& event) final;
    void didExit(const platform::SceneEvent& event) final;

    const std::shared_ptr<components::SceneLayout>& layout() const { return layout_; }
    // Between enter and exit, for a screen with a focus manager.
    const controls::FocusManagerPtr& focusManager() const { return focusManager_; }
    const SceneCommon::BackHandlePtr& backHandle() const { return backHandle_; }
    // What the screen was entered with (valid from create until the next entry).
    const platform::SceneParams& sceneParams() const { return params_; }

protected:
    explicit MenuScene(MenuFrameOptions options = {}) : options_(options) {}

    // Draws the screen's content into the layout, over the background. Sizes that follow the
    // screen are read here, at every creation.
    virtual void build(const components::ComponentPtr& layout) = 0;
    // The controls that take the focus, in the order the focus moves through them.
    virtual std::vector<controls::FocusablePtr> focusables() { return {}; }
    // What back does (the Back button's action); nothing: the screen has no back handler.
    virtual std::optional<SceneCommon::BackAction> backAction() { return std::nullopt; }
    // A screen's own steps on entering, once its focus ring is filled and before its back handler.
    virtual void entered() {}
    // A screen's own steps on leaving, before the frame's.
    virtual void exiting() {}

    // The screen's Back button with its top-left corner at (left, top): it runs backAction().
    controls::ButtonPtr renderBackButton(const components::ComponentPtr& layout, double left, double top);
    // Goes to another menu screen with the menus' effect.
    void goTo(std::string_view sceneName, platform::SceneParams params = {});
    platform::SceneManager& manager() const { return *manager_; }

private:
    MenuFrameOptions options_;
    platform::SceneManager* manager_ = nullptr;
    platform::SceneParams params_;
    std::shared_ptr<components::SceneLayout> layout_;
    controls::FocusManagerPtr focusManager_;
    SceneCommon::BackHandlePtr backHandle_;
};

}  // namespace scenes
