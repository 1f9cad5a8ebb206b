#pragma once
// Moves a focus highlight over the controls of one screen, dialog or overlay, driven by a game
// controller's d-pad and sticks or, in the simulator without a controller, by the keyboard, and
// presses the focused control. Entries keep their insertion order (the ring).
//
// An entry is a widget (anything Focusable, whichever insert added it) or a plain component or
// layout, which gets an outline while focused and a tap at its centre when triggered.
//
// Start-up wiring, after GameController::init:  controls::FocusManager::setKeyEvents(&input.events());
//
// Several managers may live at once (a screen's and its dialog's); an older one that is not
// suspended takes the presses it can act on first, so callers keep one unsuspended at a time.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/signal.h"
#include "platform/input/input_events.h"
#include "platform/timer/timers.h"
#include "scripts/controls/focusable.h"
#include "scripts/controls/game_controller.h"

namespace controls {

inline constexpr const char* GAME_CONTROLLER_ID_PREFIX = "FM-";
inline const components::ColorList DEFAULT_FOCUS_COLOR{228, 247, 248};
inline constexpr double FOCUS_OUTLINE_WIDTH = 2.0;
// Between two focus events from the right stick.
inline constexpr double CONTROLLER_COOLDOWN = 500.0;
// The d-pad is ignored this long after a left-stick move (managers with dpadOnly).
inline constexpr double DPAD_QUIET_TIME = 300.0;
inline constexpr double SCROLL_TIME = 250.0;

struct FocusManagerOptions {
    // Follows focus, next and prev even on a touch-only device (it then hears no input).
    bool forceOn = false;
    GameController::EventType triggerButton = GameController::EventType::A_BUTTON;
    // A further button that moves to the next entry.
    std::optional<GameController::EventType> cycleButton;
    // Only the d-pad navigates: the right stick sends nothing, and the d-pad rests for a moment
    // after each left-stick move, since that stick moves the player meanwhile.
    bool dpadOnly = false;
};

// What a layout needs to take part as a widget; insertFocusable checks all three are given.
struct FocusProtocol {
    std::function<void()> focus;
    std::function<void()> unfocus;
    std::function<void(const FocusEvent&)> focusListener;
};

// The focus event a right-stick angle sends (degrees, 0 right, 90 down, either range): right from
// 315 up to 45 included, then down up to 135, left up to 225, up below 315.
FocusEventType rightStickSector(double angle);

// Marks a layout whose whole extent scrolls into view when anything inside it is focused (a row
// of a list in a scroll layout). Unmarking forgets it.
void setScrollParent(const components::ComponentPtr& layout, bool marked = true);
bool isScrollParent(const components::ComponentAPI& layout);

class FocusManager : public std::enable_shared_from_this<FocusManager> {
public:
    using EventType = FocusEventType;

    // Polls the controllers, then listens to them when one is connected, else to the keyboard in
    // the simulator; otherwise it starts suspended unless forceOn.
    static std::shared_ptr<FocusManager> create(FocusManagerOptions options = {});
    ~FocusManager();
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    // Where keyboard handling listens; null stops new managers from using the keyboard.
    static void setKeyEvents(platform::InputEvents* events);

    // Append an entry; the first one is focused at once unless the manager is suspended.
    void insert(const FocusablePtr& widget);
    void insert(const components::ComponentPtr& entry);
    // As insert, after checking the entry can be driven as a widget (AssertionError otherwise).
    void insertFocusable(const FocusablePtr& widget);
    void insertFocusable(const components::ComponentPtr& layout, FocusProtocol protocol);

    // Moves the focus to the entry (suspended or not, visible or not); true when an entry ends
    // up focused. An entry outside the ring leaves nothing focused.
    bool focus(const FocusablePtr& widget);
    bool focus(const components::ComponentPtr& entry);
    // One visible entry on or back, wrapping; false when suspended or nothing is visible.
    bool next();
    bool prev();
    // Presses the focused entry; false when suspended or nothing is focused.
    bool trigger();
    // Sends a direction to the focused widget; false when suspended or it is a plain entry.
    bool sendFocusEvent(EventType type);

    // Input moves nothing while suspended; the highlight stays as it is either way.
    void suspend() { suspended_ = true; }
    void resume() { suspended_ = false; }
    bool isSuspended() const { return suspended_; }

    // Empties the ring (the focused entry keeps its look) and stops listening to input.
    void destroy();

    const FocusManagerOptions& options() const { return options_; }
    std::size_t size() const { return focusObjects_.size(); }
    // The focused position, from 1; nothing before the first focus.
    std::optional<std::size_t> focusIndex() const { return focusIndex_; }
    // Present while controller handling is on.
    const std::optional<std::string>& gameControllerId() const { return gameControllerId_; }
    bool hasKeyListener() const { return keyListener_.active(); }
    // The outline of the focused plain entry, while there is one.
    const components::ComponentPtr& focusHighlight() const { return focusHighlight_; }

private:
    struct Entry {
        FocusablePtr widget;               // set for widgets
        components::ComponentPtr component;  // set for plain entries and layouts with a protocol
    };

    explicit FocusManager(FocusManagerOptions options);
    void startListening();
    void listenToController();
    void listenToKeyboard();
    bool handleKey(platform::KeyEvent& event);
    bool onDpad(bool forward);
    void onRightStick(double angle);

    void append(Entry entry);
    bool step(int direction);
    std::optional<bool> focusCurrent();
    void unfocusCurrent();
    const Entry* current() const;
    std::optional<std::size_t> indexOf(const void* object) const;
    void scrollIntoView(const Entry& entry);
    static bool entryVisible(const Entry& entry);

    FocusManagerOptions options_;
    std::vector<Entry> focusObjects_;
    std::optional<std::size_t> focusIndex_;
    bool suspended_ = false;
    bool onCooldown_ = false;
    std::optional<double> lastJoystickEvent_;
    std::optional<std::string> gameControllerId_;
    components::ComponentPtr focusHighlight_;
    platform::Subscription keyListener_;
    std::unique_ptr<platform::TimerScope> cooldownTimers_;
};

using FocusManagerPtr = std::shared_ptr<FocusManager>;

}  // namespace controls
