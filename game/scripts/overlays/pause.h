#pragma once
// The pause overlay over a running level, opened by the pause button of the HUD with
// controls::PauseOverlayParams. It pauses the World and the music, pulls the HUD header down to
// the screen's bottom like a blind over a dimmed level, and shows the level's caption, a read-only
// view of the hero's equipment and a column of Menu, Map and Restart standing on the header. Each
// of the three leaves the level after an interstitial advertisement. The HUD's resume button,
// which stays in the header, slides everything back and resumes the World.
//
//   sliding in   World and music paused, the level's pause hook run; no back key, no focus
//   paused       the focus ring (resume, Menu, Map, Restart) and the back key (= resume) live
//   sliding out  back to the level; when the slide ends: the resume hook, hidden, World resumed
//   leaving      Menu, Map, Restart: the interstitial, then the scene change
// The music paused on enter is resumed on exit, whichever way the overlay is left.
#include <functional>
#include <memory>
#include <optional>

#include "platform/scene/scene.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/controls/focus_manager.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/controls/pause.h"
#include "scripts/controls/player_equip.h"
#include "scripts/scenes/common.h"

namespace overlays {

struct PauseOverlayLook {
    static constexpr double BUTTON_SIZE = 47;
    static constexpr double MARGIN = 10;
    static constexpr double CAPTION_SIZE = 18;
    // Between the button column and the screen's right edge.
    static constexpr double COLUMN_INSET = 2;
    static constexpr double INDICATOR_SIZE = BUTTON_SIZE / 2;
    static constexpr double LEAVE_TIME = 300;
    static constexpr const char* LEAVE_EFFECT = "zoomInOutFade";
};

// What the overlay shows, from its creation to its exit.
struct PauseOverlayParts {
    std::shared_ptr<components::Text> caption;
    controls::PlayerEquipControlPtr equip;
    std::shared_ptr<components::LinearLayout> column;
    controls::ButtonPtr menu, map, restart;
    controls::FocusManagerPtr focusManager;
};

class PauseOverlay : public platform::Scene {
public:
    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    // Null outside create to exit.
    const PauseOverlayParts* parts() const { return parts_.get(); }
    // The back handler, while the overlay is paused.
    const SceneCommon::BackHandlePtr& backHandle() const { return backHandle_; }

private:
    // The distance the blind travels: the screen less the header.
    double travel() const;
    void slideIn();
    void resume();
    controls::ButtonPtr makeButton(const char* name, std::function<void()> action);

    controls::PauseOverlayParams params_;
    double headerRestY_ = 0;
    std::shared_ptr<components::SceneLayout> layout_, leavingLayout_;
    std::unique_ptr<PauseOverlayParts> parts_;
    SceneCommon::BackHandlePtr backHandle_;
    bool resuming_ = false;
    // What the resume function given to the pause control reaches; gone with the overlay.
    std::shared_ptr<PauseOverlay*> self_;
    // From create to exit: the overlay's own slides. The slide-in ends at the resume.
    std::optional<components::Scope> scope_, slideIn_;
};

}  // namespace overlays
