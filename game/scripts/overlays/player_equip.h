#pragma once
// The equip overlay, the first thing shown over a level's scene: the hero's equip control (where
// equipment is changed and bought with gems), the gem balance beside a play button, and a fixed
// title. Play, or the back key while no list of the control is open, hands back to the level
// through onPlay, which starts its loading; the loading overlay then takes this one's place and
// its exit saves the gem balance before the first loading step runs.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/scene.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/controls/gem_counter.h"
#include "scripts/controls/player_equip.h"

namespace overlays {

inline constexpr const char* PLAYER_EQUIP_OVERLAY = "scripts.overlays.player_equip";

struct PlayerEquipParams {
    // Called with nothing when play (or back) is pressed.
    std::function<void()> onPlay;
    // With a controller: the A button's picture on the play button always, not only while focused.
    bool alwaysShowButtonIndicator = false;
    // Given by the level scene; this overlay shows its own title instead.
    std::string levelCaption;
};

struct PlayerEquipLook {
    static constexpr double BUTTON_SIZE = 47;
    static constexpr double MARGIN = 10;
    static constexpr double CAPTION_SIZE = 18;
    static constexpr const char* CAPTION_STRING = "titles.playerEquip";
    static constexpr const char* PLAY_UP = "images/buttons/resume_up.png";
    static constexpr const char* PLAY_DOWN = "images/buttons/resume_down.png";
    static constexpr const char* PLAY_FOCUSED = "images/buttons/resume_focused.png";
};

// What the overlay shows, from its creation to its exit. Module state of the running game, as only
// one equip overlay is shown at a time.
struct PlayerEquipParts {
    std::shared_ptr<components::Text> caption;
    controls::ButtonPtr playButton;
    controls::GemCounterPtr gemCounter;
    controls::PlayerEquipControlPtr equipControl;
};

class PlayerEquipOverlay : public platform::Scene {
public:
    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    // Null outside create to exit.
    const PlayerEquipParts* parts() const;

private:
    void play();

    std::shared_ptr<components::SceneLayout> layout_, leavingLayout_;
    std::function<void()> onPlay_;
};

}  // namespace overlays
