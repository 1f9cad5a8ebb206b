#pragma once
// The level intro: over the paused level, the intro's picture beside (or above) its text, which a
// typewriter types out. The first tap, or the controller's A button, shows the whole text at
// once; from then on a "Tap to Continue" pulses in the corner and the next tap closes the
// overlay, which resumes the World and hands back to the level through onComplete. Turning the
// device to its other landscape side lays it out again and keeps what was typed.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/scene.h"
#include "platform/transition/transitions.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/text_filler.h"

namespace overlays {

inline constexpr const char* LEVEL_INTRO_OVERLAY = "scripts.overlays.level_intro";

struct LevelIntroParams {
    // Both required: the picture (a file under the resource root, from the level pack) and the
    // words, with tags as the typewriter reads them.
    std::optional<std::string> image, text;
    // Once the overlay has gone and the World runs again.
    std::function<void()> onComplete;
};

struct LevelIntroLook {
    static constexpr const char* CONTROLLER_ID = "levelIntro";
    static constexpr double PICTURE_SIZE = 200;
    // Either side of the description.
    static constexpr double SIDE_MARGIN = 20;
    static constexpr double FONT_SIZE = 14;
    // Added to the measured height of the text, so its last line is never clipped.
    static constexpr double EXTRA_HEIGHT = 10;
    static constexpr double BUTTON_IMAGE_SIZE = 20;
    // Of the continue instruction from the screen's right and bottom edges.
    static constexpr double CORNER_MARGIN = 10;
    static constexpr double PULSE_TIME = 3000;
    static constexpr double PULSE_ALPHA = 0.99;
    static constexpr double CLOSE_TIME = 300;
    static constexpr const char* TAP_CAPTION = "Tap to Continue";
    // After the A button's picture.
    static constexpr const char* CONTROLLER_CAPTION = "to Continue";
};

// What the overlay shows, from its creation to its exit.
struct LevelIntroParts {
    std::shared_ptr<components::Rectangle> background;
    std::shared_ptr<components::Image> picture;
    std::shared_ptr<components::Text> description;
    // "Tap to Continue", or a layout of the A button's picture and "to Continue".
    components::ComponentPtr continueInstruction;
};

class LevelIntroOverlay : public platform::Scene {
public:
    // components::AssertionError "image is a required param for the intro overlay." or "text is
    // a required param for the intro overlay."; std::invalid_argument naming a picture path that
    // leads outside the resource folder.
    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    // Null outside create to exit.
    const LevelIntroParts* parts() const { return scope_ ? &parts_ : nullptr; }
    const controls::TextFiller* typewriter() const { return typewriter_.get(); }

private:
    // A tap's end or the A button: the whole text first, closing next.
    void skip();
    void pulse(bool fadeIn);
    void place();
    // A new description at the place the screen's shape gives, typed from `startingIndex`.
    void describe(std::optional<std::size_t> startingIndex);

    std::shared_ptr<components::SceneLayout> layout_, leavingLayout_;
    LevelIntroParts parts_;
    std::string text_;
    std::function<void()> onComplete_;
    std::unique_ptr<controls::TextFiller> typewriter_;
    platform::TransitionHandle fade_;
    // From create to exit: the touch's and the rotation's listeners, the fades, the A button.
    std::optional<components::Scope> scope_;
};

}  // namespace overlays
