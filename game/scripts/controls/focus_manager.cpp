/*
 * Moves one focus through an ordered list of entries and passes controller or keyboard input to
 * the focused one. create() picks a single input source, or suspends the manager when there is
 * none and forceOn is off. Input for next and previous ends in step(), which unfocuses the old
 * entry, looks for a visible one and focuses it; trigger() and sendFocusEvent() hand events to the
 * current entry. Entries are visited in the order of insertion. focusIndex_ counts from 1 and may
 * be unset or out of range, so current() does the checked lookup.
 */
#include "scripts/controls/focus_manager.h"

#include <cmath>
#include <set>

#include "platform/input/touch_dispatcher.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scroll_layout.h"
#include "scripts/utils/platform.h"
#include "scripts/utils/uuid.h"
#include "scripts/utils/running_game.h"

namespace controls {

const char* focusEventTypeName(FocusEventType type) {
    switch (type) {
        case FocusEventType::UP: return "up";
        case FocusEventType::DOWN: return "down";
        case FocusEventType::LEFT: return "left";
        case FocusEventType::RIGHT: return "right";
        case FocusEventType::TRIGGER: return "trigger";
    }
    return "";
}

namespace {

struct State {
    // Not owned: whoever passes it to setKeyEvents() must keep it alive while managers use it.
    platform::InputEvents* keyEvents = nullptr;
    // Weak, so a marked row that goes away is simply forgotten (owner_less keeps expired entries
    // distinct from any later object).
    std::set<std::weak_ptr<components::ComponentAPI>, std::owner_less<>> scrollParents;
};

State& state() { return utils::runningGame().state<State>(); }

platform::InputEvents*& keyEvents() { return state().keyEvents; }

std::set<std::weak_ptr<components::ComponentAPI>, std::owner_less<>>& scrollParents() { return state().scrollParents; }

// A layout equipped with the focus protocol by a screen.
class ProtocolEntry : public Focusable {
public:
    // Joins two sources: the focus calls go to the protocol's callbacks, while visibility,
    // position and parent come from the layout. The shared pointer keeps the layout alive as long
    // as this entry.
    ProtocolEntry(components::ComponentPtr layout, FocusProtocol protocol)
        : layout_(std::move(layout)), protocol_(std::move(protocol)) {}
    void focus() override { protocol_.focus(); }
    void unfocus() override { protocol_.unfocus(); }
    void focusListener(const FocusEvent& event) override { protocol_.focusListener(event); }
    bool isVisible() const override { return layout_->isVisible(); }
    double getTop() const override { return layout_->getTop(); }
    double getBottom() const override { return layout_->getBottom(); }
    components::ComponentPtr getParent() const override { return layout_->getParent(); }

private:
    components::ComponentPtr layout_;
    FocusProtocol protocol_;
};

}  // namespace

// Angles grow clockwise on the screen from 0 at the right, so 90 is down. The angle is first
// folded into one turn: -90 becomes 270 and gives UP, 405 becomes 45 and gives RIGHT. The limits
// 315 and 45 belong to RIGHT, 135 to DOWN and 225 to LEFT.
FocusEventType rightStickSector(double angle) {
    const double a = angle - 360.0 * std::floor(angle / 360.0);
    if (a >= 315 || a <= 45) return FocusEventType::RIGHT;
    if (a <= 135) return FocusEventType::DOWN;
    if (a <= 225) return FocusEventType::LEFT;
    return FocusEventType::UP;
}

void setScrollParent(const components::ComponentPtr& layout, bool marked) {
    auto& set = scrollParents();
    // Expired marks are swept out on each call, so the set does not grow with layouts that are
    // long gone. Marking a layout twice keeps one entry, and unmarking an unmarked one does
    // nothing.
    std::erase_if(set, [](const auto& weak) { return weak.expired(); });
    if (marked) {
        set.insert(layout);
    } else {
        set.erase(layout);
    }
}

bool isScrollParent(const components::ComponentAPI& layout) {
    auto& set = scrollParents();
    // Compares owners instead of addresses: two weak pointers belong to the same object when
    // neither is ordered before the other. A new layout at the address of a deleted one is
    // therefore not taken for marked.
    std::weak_ptr<const components::ComponentAPI> probe = layout.weak_from_this();
    for (const auto& weak : set)
        if (!weak.owner_before(probe) && !probe.owner_before(weak)) return !weak.expired();
    return false;
}

void FocusManager::setKeyEvents(platform::InputEvents* events) { keyEvents() = events; }

FocusManager::FocusManager(FocusManagerOptions options) : options_(options) {}

FocusManager::~FocusManager() { destroy(); }

std::shared_ptr<FocusManager> FocusManager::create(FocusManagerOptions options) {
    std::shared_ptr<FocusManager> manager(new FocusManager(options));
    // Must follow the construction: weak_from_this() gives an empty pointer inside the
    // constructor, and the listeners would then never reach the manager.
    manager->startListening();
    return manager;
}

// A connected controller takes precedence; the keyboard serves in the simulator, and only if a key
// source was set. With forceOn and no source the manager stays active and is driven by direct
// calls to its methods.
void FocusManager::startListening() {
    GameController::detectControllers();
    if (GameController::isControllerConnected()) {
        listenToController();
    } else if (utils::Platform::flags().IS_SIMULATOR && keyEvents()) {
        listenToKeyboard();
    } else if (!options_.forceOn) {
        suspended_ = true;
    }
}

void FocusManager::listenToController() {
    using GameController::EventType;
    using GameController::Payload;
    // An id of its own lets destroy() remove this manager's listeners in one call without touching
    // those of another manager.
    gameControllerId_ = GAME_CONTROLLER_ID_PREFIX + utils::UUID::getUUID();
    std::weak_ptr<FocusManager> weak = weak_from_this();
    // The layer dispatches from a snapshot, so a listener can run after destroy: it then answers
    // as a manager without entries.
    auto on = [this, weak](EventType type, std::function<bool(FocusManager&, Payload)> action) {
        // The weak pointer covers a manager that has been freed, the id check one that was
        // destroyed but is still held. While the action runs, self keeps the manager alive, even
        // if the action drops its last other owner.
        GameController::registerListener(*gameControllerId_, type, [weak, action](Payload payload) {
            const auto self = weak.lock();
            return self && self->gameControllerId_ && action(*self, payload);
        });
    };
    // The list has a single order, so down and right both step forward, up and left both step
    // back.
    on(EventType::DPAD_UP, [](FocusManager& m, Payload) { return m.onDpad(false); });
    on(EventType::DPAD_RIGHT, [](FocusManager& m, Payload) { return m.onDpad(true); });
    on(EventType::DPAD_DOWN, [](FocusManager& m, Payload) { return m.onDpad(true); });
    on(EventType::DPAD_LEFT, [](FocusManager& m, Payload) { return m.onDpad(false); });
    on(options_.triggerButton, [](FocusManager& m, Payload) { return m.trigger(); });
    if (options_.cycleButton) on(*options_.cycleButton, [](FocusManager& m, Payload) { return m.next(); });
    if (!options_.dpadOnly) {
        on(EventType::RIGHT_JOYSTICK_MOVED, [](FocusManager& m, Payload angle) {
            // An event without an angle is ignored. The listener returns false even when the move
            // was passed on.
            if (angle) m.onRightStick(*angle);
            return false;
        });
        on(EventType::RIGHT_JOYSTICK_STOPPED, [](FocusManager& m, Payload) {
            // Letting go of the stick ends the cooldown at once, so the next push counts without a
            // wait.
            m.onCooldown_ = false;
            return false;
        });
    } else {
        on(EventType::LEFT_JOYSTICK_MOVED, [](FocusManager& m, Payload) {
            // With dpadOnly the left stick moves no focus; the time of its last move just lets
            // onDpad() ignore presses that come too soon after it.
            m.lastJoystickEvent_ = components::services::clock().milliseconds();
            return false;
        });
    }
}

void FocusManager::listenToKeyboard() {
    std::weak_ptr<FocusManager> weak = weak_from_this();
    keyListener_ = keyEvents()->addKeyListener([weak](platform::KeyEvent& event) {
        const auto self = weak.lock();
        return self && self->handleKey(event);
    });
}

bool FocusManager::handleKey(platform::KeyEvent& event) {
    // Acts on the release, so a key press gives one step, and leaves alone a key that something
    // else has already handled.
    if (event.phase != platform::KeyPhase::up || event.handled) return false;
    const std::string& key = event.keyName;
    bool result = false;
    if (key == "up" || key == "left") {
        result = prev();
    } else if (key == "right" || key == "down") {
        result = next();
    } else if (key == "enter") {
        result = trigger();
    } else if (key == "pageUp") {
        result = sendFocusEvent(EventType::UP);
    } else if (key == "pageDown") {
        result = sendFocusEvent(EventType::DOWN);
    }
    // Marked only when something was done, so a suspended manager leaves the key to others.
    if (result) event.handled = true;
    return result;
}

bool FocusManager::onDpad(bool forward) {
    // Drops a press that comes too soon after a stick move. If the quiet time were 100 and the
    // stick moved at 1000, a press at 1050 gives 950 < 1000 and is ignored, while one at 1100
    // gives 1000 and passes. Without a recorded stick move the press goes straight through.
    if (lastJoystickEvent_ && components::services::clock().milliseconds() - DPAD_QUIET_TIME < *lastJoystickEvent_)
        return false;
    return forward ? next() : prev();
}

void FocusManager::onRightStick(double angle) {
    if (onCooldown_) return;
    // Set before the event is sent, so a listener that leads back here cannot send a second one.
    // The cooldown also starts when no entry took the event.
    onCooldown_ = true;
    sendFocusEvent(rightStickSector(angle));
    // The scope belongs to the manager and goes with it, so the timer callback can use a bare
    // this.
    if (!cooldownTimers_) cooldownTimers_ = std::make_unique<platform::TimerScope>(components::services::timers());
    // Each accepted move has its own timer, so an earlier one may end a later cooldown early.
    cooldownTimers_->performWithDelay(CONTROLLER_COOLDOWN, [this](const platform::TimerEvent&) { onCooldown_ = false; });
}

void FocusManager::insert(const FocusablePtr& widget) { append({widget, nullptr}); }

void FocusManager::insert(const components::ComponentPtr& entry) {
    // The cast decides how the entry behaves. A Focusable component receives the focus calls
    // itself; for any other the widget stays null, and the manager draws an outline and imitates
    // touches. The component is kept in both cases.
    append({std::dynamic_pointer_cast<Focusable>(entry), entry});
}

void FocusManager::insertFocusable(const FocusablePtr& widget) {
    components::require(widget != nullptr, "A focusable object must have a focus() function.");
    insert(widget);
}

void FocusManager::insertFocusable(const components::ComponentPtr& layout, FocusProtocol protocol) {
    // All callbacks are checked before the entry is stored, so an incomplete protocol fails here
    // and not later, when the focus reaches it.
    components::require(bool(protocol.focus), "A focusable object must have a focus() function.");
    components::require(bool(protocol.unfocus), "A focusable object must have an unfocus() function.");
    components::require(bool(protocol.focusListener), "A focusable object must have a focusListener() function.");
    components::require(layout != nullptr, "A focusable object must have a focus() function.");
    append({std::make_shared<ProtocolEntry>(layout, std::move(protocol)), layout});
}

void FocusManager::append(Entry entry) {
    focusObjects_.push_back(std::move(entry));
    // The first entry takes the focus during its own insertion, so its focus() may run before
    // insert() returns. A suspended manager collects entries without focusing one.
    if (focusObjects_.size() == 1 && !suspended_) {
        focusIndex_ = 1;
        focusCurrent();
    }
}

// Returns null for an unset or outdated index, such as the one left after destroy() has emptied
// the list. The result points into focusObjects_, so it must not be used after an insertion or
// destroy().
const FocusManager::Entry* FocusManager::current() const {
    if (!focusIndex_ || *focusIndex_ < 1 || *focusIndex_ > focusObjects_.size()) return nullptr;
    return &focusObjects_[*focusIndex_ - 1];
}

std::optional<std::size_t> FocusManager::indexOf(const void* object) const {
    for (std::size_t i = 0; i < focusObjects_.size(); ++i) {
        const Entry& e = focusObjects_[i];
        // Both pointers are compared because the Focusable part and the component part of one
        // object can have different addresses. The result counts from 1, as focusIndex_ does.
        if (e.widget.get() == object || e.component.get() == object) return i + 1;
    }
    return std::nullopt;
}

bool FocusManager::entryVisible(const Entry& entry) {
    // Needs an entry with at least one pointer set; the widget goes first when both are.
    return entry.widget ? entry.widget->isVisible() : entry.component->isVisible();
}

std::optional<bool> FocusManager::focusCurrent() {
    const Entry* entry = current();
    if (!entry) return std::nullopt;
    if (entry->widget) {
        entry->widget->focus();
    } else {
        const components::ComponentPtr& c = entry->component;
        components::RectangleParams outline;
        outline.width = c->getWidth();
        outline.height = c->getHeight();
        outline.x = c->getX();
        outline.y = c->getY();
        outline.color = components::ColorList{0, 0, 0, 0};
        outline.strokeColor = DEFAULT_FOCUS_COLOR;
        outline.strokeWidth = FOCUS_OUTLINE_WIDTH;
        // Sharing the component's parent makes its x and y valid for the outline too. The fill is
        // transparent, so just the stroke shows.
        outline.parent = c->getParent();
        focusHighlight_ = components::Rectangle::create(outline);
    }
    scrollIntoView(*entry);
    return true;
}

// Works on the entry focusIndex_ still points to, so callers run it before they change the index.
// Afterwards the old entry could no longer be found and would keep its focused look.
void FocusManager::unfocusCurrent() {
    const Entry* entry = current();
    if (!entry) return;
    if (entry->widget) {
        entry->widget->unfocus();
    } else if (focusHighlight_) {
        focusHighlight_->remove();
        focusHighlight_.reset();
    }
}

bool FocusManager::focus(const FocusablePtr& widget) {
    unfocusCurrent();
    // An object that is not in the list leaves the index unset: nothing has the focus, the result
    // is false, and a later next() starts at the first entry.
    focusIndex_ = indexOf(widget.get());
    return focusCurrent().value_or(false);
}

bool FocusManager::focus(const components::ComponentPtr& entry) {
    unfocusCurrent();
    focusIndex_ = indexOf(entry.get());
    return focusCurrent().value_or(false);
}

bool FocusManager::next() { return step(+1); }
bool FocusManager::prev() { return step(-1); }

bool FocusManager::step(int direction) {
    if (suspended_) return false;
    bool anyVisible = false;
    for (const Entry& e : focusObjects_) anyVisible = anyVisible || entryVisible(e);
    // The loop below ends only at a visible entry, so it would run forever if all were hidden. An
    // empty list also stops here, and the old focus stays as it was.
    if (!anyVisible) return false;
    unfocusCurrent();
    // With nothing focused yet, next starts at the first entry and prev at the last.
    const auto n = static_cast<long>(focusObjects_.size());
    long index = focusIndex_ && *focusIndex_ <= focusObjects_.size() ? static_cast<long>(*focusIndex_)
                                                                     : (direction > 0 ? 0 : n + 1);
    // Wraps at both ends and skips hidden entries. With three entries, the second hidden, next
    // goes from 1 over 2 to 3, and from 3 over 4 back to 1. If the focused entry is the only
    // visible one, the loop comes round to it and it is focused again.
    do {
        index += direction;
        if (index > n) index = 1;
        if (index < 1) index = n;
    } while (!entryVisible(focusObjects_[index - 1]));
    focusIndex_ = static_cast<std::size_t>(index);
    focusCurrent();
    return true;
}

bool FocusManager::trigger() {
    if (suspended_) return false;
    const Entry* entry = current();
    if (!entry) return false;
    if (entry->widget) {
        // Copied: the press may end this manager.
        const FocusablePtr widget = entry->widget;
        widget->focusListener({.type = EventType::TRIGGER});
        return true;
    }
    // A component without focusListener() gets an imitated tap instead. This copy keeps it alive
    // if the first touch phase leads to the end of the manager.
    const components::ComponentPtr component = entry->component;
    const platform::DisplayObjectPtr& object = component->display.primaryObject;
    if (!object) return true;
    const platform::Point centre{component->getX(), component->getY()};
    // The component's position is in its parent's coordinates but touches use content coordinates,
    // so it is converted; without a parent it is used as it is.
    const platform::Point at = object->parent() ? object->parent()->localToContent(centre) : centre;
    for (platform::TouchPhase phase : {platform::TouchPhase::began, platform::TouchPhase::ended}) {
        platform::TouchDispatcher::sendTo(
            *object, {.phase = phase, .x = at.x, .y = at.y, .xStart = at.x, .yStart = at.y, .target = object.get()});
    }
    return true;
}

bool FocusManager::sendFocusEvent(EventType type) {
    if (suspended_) return false;
    const Entry* entry = current();
    // A plain component takes no directional events, and false leaves the key unhandled.
    if (!entry || !entry->widget) return false;
    // A copy, as in trigger(): the listener may empty the list and so release the entry.
    const FocusablePtr widget = entry->widget;
    widget->focusListener({.type = type});
    return true;
}

void FocusManager::scrollIntoView(const Entry& entry) {
    components::ComponentPtr parent = entry.widget ? entry.widget->getParent() : entry.component->getParent();
    // The first marked ancestor below the scroll layout, when there is one, scrolls as a whole.
    components::ComponentPtr marked;
    std::shared_ptr<components::ScrollLayout> scroll;
    for (components::ComponentPtr at = parent; at; at = at->getParent()) {
        // The search ends at the nearest scroll layout, so marks further out have no effect. Among
        // those passed on the way, the innermost marked one is used.
        if ((scroll = std::dynamic_pointer_cast<components::ScrollLayout>(at))) break;
        if (!marked && isScrollParent(*at)) marked = at;
    }
    if (!scroll) return;

    // The content's y becomes negative as it scrolls down: at y -200 with a height of 300 the
    // visible range is 200 to 500.
    const double viewTop = -scroll->getContentPosition().y;
    const double viewBottom = viewTop + scroll->getTotalHeight();
    double top = 0, bottom = 0;
    if (marked || !entry.widget) {
        const components::ComponentAPI& measured = marked ? *marked : *entry.component;
        top = measured.getTop();
        // The centre plus the full height: half a height below the lower edge.
        bottom = measured.getY() + measured.getHeight();
    } else {
        top = entry.widget->getTop();
        bottom = entry.widget->getBottom();
    }
    // Nothing moves when the whole range is in view. Otherwise its top goes to the top of the
    // view: with 200 to 500 visible, a range of 450 to 520 scrolls the content to y -450.
    if (viewTop <= top && bottom <= viewBottom) return;
    scroll->scrollToPosition({.y = -top, .time = SCROLL_TIME});
}

// Also called by the destructor, so it has to bear a second run: the id is tested first, and the
// other steps do nothing on empty members. Resetting the id also tells listeners still under way
// to stop.
void FocusManager::destroy() {
    focusObjects_.clear();
    if (gameControllerId_) {
        GameController::unregisterId(*gameControllerId_);
        gameControllerId_.reset();
    }
    keyListener_.reset();
    cooldownTimers_.reset();
}

}  // namespace controls
