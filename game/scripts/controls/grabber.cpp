/*
 * Runs a pair of buttons lying on the same spot, one to grab and one to drop, and picks which is
 * shown from a Reach value. Grabber announcements, taps and toggleGrab all work out a Reach and
 * hand it to apply, which sets both buttons. hide and show work on visibility alone, with
 * State::remembered marking that the pair is hidden. init must run first: until then the buttons
 * are null and toggleGrab, hide and show do nothing.
 */
#include "scripts/controls/grabber.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/core/subscription.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/assertion.h"
#include "scripts/controls/game_controller.h"
#include "scripts/engine/grabber.h"
#include "scripts/engine/world.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/running_game.h"

namespace controls::GrabberControl {

namespace {

enum class Reach { nothing, canGrab, holding };

struct Visibility {
    bool grab = false, drop = false;
};

// The two buttons are created and reset together, so code that finds grabButton set may use
// dropButton too.
struct State {
    engine::EntityHandle playerEntity;
    std::shared_ptr<components::AbsoluteLayout> layout;
    ButtonPtr grabButton, dropButton;
    // Set between hide and show: what show brings back.
    std::optional<Visibility> remembered;
    platform::Subscription onUpdate;
};

// Looked up on each call, which is why the button and event callbacks capture nothing.
State& state() { return utils::runningGame().state<State>(); }

// Null covers two cases: the handle no longer resolves, or the entity has no grabber.
engine::Grabber* grabberOf(const engine::EntityHandle& hero) {
    engine::Entity* entity = engine::World::resolve(hero);
    return entity ? entity->grabber() : nullptr;
}

Visibility visibilityOf(Reach reach) { return {.grab = reach != Reach::holding, .drop = reach == Reach::holding}; }

void apply(Reach reach) {
    State& s = state();
    if (!s.grabButton) return;
    // Enabled states change at once even while the pair is hidden; only visibility is held back.
    s.grabButton->setEnabled(reach == Reach::canGrab);
    s.dropButton->setEnabled(reach == Reach::holding);
    const Visibility shown = visibilityOf(reach);
    // If the pair was hidden with grab showing and the hero then takes something, remembered
    // becomes drop only, and show brings up the drop button.
    if (s.remembered) {
        s.remembered = shown;
        return;
    }
    s.grabButton->setVisible(shown.grab);
    s.dropButton->setVisible(shown.drop);
}

Reach reachAfterDrop(const engine::Grabber& grabber) { return grabber.grabbableCount() > 0 ? Reach::canGrab : Reach::nothing; }

// Holding is tested first, so it wins even when other things are within reach. Without a grabber
// the pair stays as it was.
void follow() {
    const engine::Grabber* grabber = grabberOf(state().playerEntity);
    if (!grabber) return;
    if (grabber->held()) apply(Reach::holding);
    else apply(reachAfterDrop(*grabber));
}

// The grabber announces changes of what its cone sees, not a grab: the pair follows the grab at
// once so that the drop button is there while the hero holds something.
void grab() {
    engine::Grabber* grabber = grabberOf(state().playerEntity);
    if (!grabber) return;
    grabber->grab();
    // Asks the grabber again instead of assuming success, since the grab may have taken nothing.
    follow();
}

// Letting go uses the same grabber call as grabbing, so toggleGrab and updatePlayerEntity check
// held() before coming here. Afterwards the pair depends only on whether something is still within
// reach.
void drop(const engine::EntityHandle& hero) {
    engine::Grabber* grabber = grabberOf(hero);
    if (!grabber) return;
    grabber->grab();
    apply(reachAfterDrop(*grabber));
}

ButtonPtr makeButton(const std::shared_ptr<components::AbsoluteLayout>& layout, const char* up, const char* down,
                     const char* disabled, std::function<void()> onRelease) {
    ButtonParams p;
    p.backgrounds = ButtonBackgrounds{.up = up, .down = down, .disabled = disabled};
    p.width = CONTROL_SIZE;
    p.height = CONTROL_SIZE;
    p.parent = layout;
    p.left = 0;
    p.top = 0;
    p.disabled = true;
    p.onRelease = std::move(onRelease);
    // Checked once, as the button is made; a controller connected later adds no hint to an
    // existing button.
    if (GameController::isControllerConnected()) {
        if (const std::optional<std::string> file = GameController::getButtonImage(GameController::EventType::A_BUTTON)) {
            ButtonImageParams hint;
            hint.image.file = *file;
            hint.image.width = CONTROLLER_HINT_SIZE;
            hint.image.height = CONTROLLER_HINT_SIZE;
            hint.image.left = 0;
            // The button spans 0 to 40, so the hint of 20 sits in its lower left corner.
            hint.image.bottom = CONTROL_SIZE;
            p.images.push_back(std::move(hint));
        }
    }
    return Button::create(p);
}

// Works on an empty state as well, so init can call it the first time. The subscription goes
// first, so no announcement reaches a pair that is half gone, and clearing remembered keeps the
// next pair from starting as hidden.
void takeDown(State& s) {
    s.onUpdate.reset();
    if (s.grabButton) s.grabButton->destroy();
    if (s.dropButton) s.dropButton->destroy();
    if (s.layout) s.layout->remove();
    s.grabButton.reset();
    s.dropButton.reset();
    s.layout.reset();
    s.remembered.reset();
    s.playerEntity = {};
}

}  // namespace

void init(InitParams params) {
    // The checks come before takeDown, so a failed call leaves an existing pair in place.
    components::require(params.x.has_value(), "The grabber control requires an x coordinate.");
    components::require(params.y.has_value(), "The grabber control requires a y coordinate.");
    components::require(params.parent != nullptr, "The grabber control must have a parent.");
    components::require(static_cast<bool>(params.playerEntity), "The grabber control must be passed the player entity.");

    State& s = state();
    takeDown(s);
    s.playerEntity = params.playerEntity;
    components::LayoutParams layout;
    layout.parent = params.parent;
    s.layout = components::AbsoluteLayout::create(layout);
    s.layout->display.primaryObject->name = "grabberControl";
    s.grabButton = makeButton(s.layout, GRAB_UP, GRAB_DOWN, GRAB_DISABLED, [] { grab(); });
    s.dropButton = makeButton(s.layout, DROP_UP, DROP_DOWN, DROP_DISABLED, [] { drop(state().playerEntity); });
    s.layout->setX(*params.x);
    s.layout->setY(*params.y);
    // Both buttons are created disabled, but it is this call that hides the drop button.
    apply(Reach::nothing);
    // Subscribed last, so the first announcement finds both buttons ready.
    s.onUpdate = utils::EventBus::shared().registerListener(utils::EventNames::UPDATE_GRABBABLE,
                                                            [](const utils::EventArgs&) { follow(); });
}

void toggleGrab() {
    State& s = state();
    // The button states act as the gate: in the state nothing in reach both are disabled and the
    // input is ignored.
    if (!s.grabButton || (!s.grabButton->isEnabled() && !s.dropButton->isEnabled())) return;
    const engine::Grabber* grabber = grabberOf(s.playerEntity);
    if (!grabber) return;
    if (grabber->held()) drop(s.playerEntity);
    else grab();
}

void hide() {
    State& s = state();
    if (!s.grabButton) return;
    // Having a value here also tells apply that the pair is hidden.
    s.remembered = Visibility{.grab = s.grabButton->isVisible(), .drop = s.dropButton->isVisible()};
    s.grabButton->setVisible(false);
    s.dropButton->setVisible(false);
}

void show() {
    State& s = state();
    if (!s.grabButton || !s.remembered) return;
    const Visibility shown = *s.remembered;
    // Cleared so that apply goes back to changing the buttons directly. A show without a hide
    // before it returns above.
    s.remembered.reset();
    s.grabButton->setVisible(shown.grab);
    s.dropButton->setVisible(shown.drop);
}

void updatePlayerEntity(engine::EntityHandle hero) {
    State& s = state();
    // The drop must come before the handle is replaced, while the old hero can still be reached.
    // The pair is not recomputed for the new hero here; the next announcement does that.
    if (const engine::Grabber* before = grabberOf(s.playerEntity); before && before->held()) drop(s.playerEntity);
    s.playerEntity = hero;
}

void destroy() { takeDown(state()); }

ButtonPtr getGrabButton() { return state().grabButton; }
ButtonPtr getDropButton() { return state().dropButton; }

}  // namespace controls::GrabberControl
