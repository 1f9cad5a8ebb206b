#pragma once
// The game type screen: two squares side by side, the campaign (to the world chooser) and
// survival (to the survival chooser), which stays locked, under a banner and a line saying why,
// until level 6 of world 1 is open. A square is pressed by a touch that began on it, wherever the
// finger lifts; while held it sits lower and lighter. Back returns to the title.
#include <functional>
#include <memory>
#include <string>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/controls/button.h"
#include "scripts/controls/layout_focusable.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// The side of both squares: the smaller of W / 2 - 30 and H - 75, so they end above the Back button.
double gameTypeSquareSize(double screenWidth, double screenHeight);

// Survival opens with level 6 of world 1 (every level counts as open under the debug switch that
// unlocks them all).
bool survivalUnlocked();

// One of the two squares: an outlined pale box holding its picture; an open one takes the focus.
class GameTypeSquare : public controls::LayoutFocusable, public std::enable_shared_from_this<GameTypeSquare> {
public:
    struct Params {
        components::ComponentPtr parent;
        double size = 0;
        std::string picture;
        // Nothing for a locked square, which shows the lock banner and `lockText` instead.
        std::function<void()> action;
        std::string lockText;
    };
    static std::shared_ptr<GameTypeSquare> create(const Params& params);

    bool locked() const { return !action_; }
    const std::shared_ptr<components::Rectangle>& background() const { return background_; }

    void focus() override;
    void unfocus() override;
    void focusListener(const controls::FocusEvent& event) override;

private:
    GameTypeSquare() = default;
    bool onTouch(const platform::TouchEvent& event);

    std::shared_ptr<components::Rectangle> background_;
    std::function<void()> action_;
    bool held_ = false;
};

class GameTypeScene : public MenuScene {
public:
    const std::shared_ptr<GameTypeSquare>& campaign() const { return campaign_; }
    const std::shared_ptr<GameTypeSquare>& survival() const { return survival_; }
    const controls::ButtonPtr& backButton() const { return back_; }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override;
    std::optional<SceneCommon::BackAction> backAction() override;

    std::shared_ptr<GameTypeSquare> campaign_, survival_;
    controls::ButtonPtr back_;
};

}  // namespace scenes
