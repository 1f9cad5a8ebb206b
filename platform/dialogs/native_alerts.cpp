/*
 * Runs a queue of modal alerts on one shared state that the touch, key, axis and frame callbacks
 * work on. A request waits until showNext makes it current and builds its panel; a touch or key
 * ends it through finish, which posts the completion to the loop and then closes the panel, and
 * closing brings up the next request. A cancelled request on screen goes through the same close
 * but posts nothing. Between callbacks the current request and its panel are either both there or
 * both absent.
 */
#include "platform/dialogs/native_alerts.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/dialogs/alert_panel.h"
#include "platform/dialogs/top_layer.h"
#include "platform/runtime/runtime.h"

namespace platform {

const char* alertActionName(AlertAction action) { return action == AlertAction::clicked ? "clicked" : "cancelled"; }

namespace {

// previous and next stop at the first and last button; nextWrapping goes round.
enum class KeyRole { none, previous, next, nextWrapping, press, cancel };

// The tests run in order, so a back key that shares its name with a moving or pressing key keeps
// the earlier role.
KeyRole roleOf(const std::string& key, const std::string& backKey) {
    if (key == "left" || key == "up") return KeyRole::previous;
    if (key == "right" || key == "down") return KeyRole::next;
    if (key == "tab") return KeyRole::nextWrapping;
    if (key == "enter" || key == "space" || key == "numPadEnter" || key == "center" || key == "buttonA")
        return KeyRole::press;
    if (key == backKey || key == "back" || key == "buttonB") return KeyRole::cancel;
    return KeyRole::none;
}

// Exact comparison is enough: both rectangles come from visibleArea, so an unchanged viewport
// gives the same numbers and no new layout.
bool sameArea(const Rect& a, const Rect& b) {
    return a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax;
}

}  // namespace

// Shared so that posted completions and the backdrop's listener can hold it weakly and do nothing
// once it has gone.
struct NativeAlerts::State : std::enable_shared_from_this<State> {
    struct Request {
        std::uint64_t id;
        AlertContent content;
        AlertCompletion completion;
    };
    // A result on its way to its completion. It sits in the map and not in the posted callback, so
    // cancelAlert can still withdraw it.
    struct Delivery {
        AlertResult result;
        AlertCompletion completion;
    };

    State(Runtime& r, InputEvents& e) : runtime(r), events(e) {}

    Runtime& runtime;
    InputEvents& events;
    std::uint64_t nextId = 0;
    std::deque<Request> waiting;
    std::optional<Request> current;
    std::unique_ptr<AlertPanel> panel;
    // The alert that just ended, kept until the next frame: the touch that ended it may still be
    // travelling through its backdrop.
    std::unique_ptr<AlertPanel> retired;
    // The rectangle the panel was last laid out for.
    Rect area;
    std::map<std::uint64_t, Delivery> delivering;
    std::set<std::string> swallowUps;  // keys whose "down" an alert took
    // The finger that began on a button and that button, set and cleared together.
    std::optional<int> armedTouch;
    std::optional<std::size_t> armedButton;

    // Does nothing while an alert is up, so it can follow each push and each close.
    void showNext() {
        if (current || waiting.empty()) return;
        current = std::move(waiting.front());
        waiting.pop_front();
        area = visibleArea(runtime.viewport());
        panel = std::make_unique<AlertPanel>(*runtime.stage().top(), runtime.resources(), current->content, area);
        // Weak, because the state owns the panel: a strong pointer in its backdrop's listener
        // could keep both alive in a circle. The listener claims the touch whether or not touch()
        // acts on it.
        std::weak_ptr<State> weak = weak_from_this();
        panel->backdrop().addTouchListener([weak](const TouchEvent& e) {
            if (auto self = weak.lock()) self->touch(e);
            return true;
        });
    }

    // The order matters: current must be empty before showNext, which would otherwise return at
    // once, and the old panel must have left its place before a new one is built.
    void close() {
        armedTouch.reset();
        armedButton.reset();
        retired = std::move(panel);
        if (retired) retired->group()->setVisible(false);
        current.reset();
        showNext();
    }

    // Needs a current alert. The id is copied and the completion moved out before close, which
    // empties current and may already put the next request there.
    void finish(AlertResult result) {
        const std::uint64_t id = current->id;
        delivering[id] = {result, std::move(current->completion)};
        std::weak_ptr<State> weak = weak_from_this();
        runtime.post([weak, id] {
            auto self = weak.lock();
            if (!self) return;
            // No entry means the alert was cancelled after it ended.
            auto it = self->delivering.find(id);
            if (it == self->delivering.end()) return;
            // Taken out of the map before the call, so the completion can itself show or cancel
            // alerts without disturbing the delivery in use.
            Delivery delivery = std::move(it->second);
            self->delivering.erase(it);
            if (delivery.completion) delivery.completion(delivery.result);
        });
        close();
    }

    void touch(const TouchEvent& e) {
        if (!panel || &panel->backdrop() != e.target) return;  // a retired alert's backdrop
        const auto under = panel->buttonAt({e.x, e.y});
        switch (e.phase) {
            case TouchPhase::began:
                // The first finger on a button wins; others are ignored until it lifts. A touch
                // that begins beside the buttons arms nothing, so sliding onto one does not press
                // it.
                if (armedTouch || !under) return;
                armedTouch = e.id;
                armedButton = under;
                panel->setHighlighted(*under);
                panel->setPressed(under);
                return;
            case TouchPhase::moved:
                // An empty armedTouch equals no id, so unarmed touches change nothing. The pressed
                // look goes when the finger slides off and returns when it comes back.
                if (armedTouch == e.id) panel->setPressed(under == armedButton ? armedButton : std::nullopt);
                return;
            case TouchPhase::ended:
                if (armedTouch != e.id) return;
                if (under && under == armedButton) {
                    // The panel counts buttons from 0 and results from 1: the first button gives
                    // index 1. Return at once afterwards, as panel may now be null or belong to
                    // the next alert.
                    finish({AlertAction::clicked, static_cast<int>(*under) + 1});
                    return;
                }
                break;
            case TouchPhase::cancelled:
                if (armedTouch != e.id) return;
                break;
        }
        // Reached when the armed touch ends off its button or is cancelled: the alert stays up,
        // ready for another touch.
        armedTouch.reset();
        armedButton.reset();
        panel->setPressed(std::nullopt);
    }

    bool key(const KeyEvent& e) {
        if (e.phase == KeyPhase::up) {
            // If enter's "down" closes the last alert, panel is null by the time of its "up", but
            // the entry in swallowUps still claims it. While an alert is up, the "up" of a key
            // held since before it is claimed too.
            const bool taken = swallowUps.erase(e.keyName) > 0;
            return taken || panel != nullptr;
        }
        if (!panel) {
            swallowUps.erase(e.keyName);  // pressed anew for the game: its "up" is the game's too
            return false;
        }
        // Noted before the key is acted on, and for keys without a role too, since they are
        // claimed as well.
        swallowUps.insert(e.keyName);
        const std::size_t count = panel->buttonCount(), lit = panel->highlighted();
        switch (roleOf(e.keyName, events.backKeyName())) {
            case KeyRole::previous:
                if (lit > 0) panel->setHighlighted(lit - 1);
                break;
            case KeyRole::next:
                if (lit + 1 < count) panel->setHighlighted(lit + 1);
                break;
            // With three buttons and the last one lit, (2 + 1) % 3 lights button 0, where next
            // would stay on 2.
            case KeyRole::nextWrapping: panel->setHighlighted((lit + 1) % count); break;
            case KeyRole::press: finish({AlertAction::clicked, static_cast<int>(lit) + 1}); break;
            case KeyRole::cancel: finish({AlertAction::cancelled, 0}); break;
            case KeyRole::none: break;
        }
        return true;
    }

    void frame() {
        retired.reset();
        if (!panel) return;
        const GroupPtr& top = runtime.stage().top();
        // Whatever was put in the top layer since, the alert stays in front of it.
        if (!top->children().empty() && top->children().back() != panel->group()) panel->group()->toFront();
        const Rect now = visibleArea(runtime.viewport());
        if (!sameArea(now, area)) {
            area = now;
            panel->layout(area);
        }
    }
};

NativeAlerts::NativeAlerts(Runtime& runtime, InputEvents& events)
    : state_(std::make_shared<State>(runtime, events)) {
    // The listeners hold a plain pointer, which counts on the member order in the class: the
    // subscriptions are declared after state_ and so are destroyed before it.
    State* state = state_.get();
    keys_ = events.addKeyListener([state](KeyEvent& e) { return state->key(e); });
    axes_ = events.addAxisListener([state](AxisEvent&) { return state->panel != nullptr; });
    frames_ = runtime.onFrame([state](const FrameEvent&) { state->frame(); });
}

NativeAlerts::~NativeAlerts() = default;

// Ids start at 1, as 0 stands for no alert. With nothing on screen the request is taken up before
// this returns, so shown() already gives this handle.
AlertHandle NativeAlerts::showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                                    AlertCompletion completion) {
    if (buttons.empty()) throw std::invalid_argument("an alert needs at least one button");
    const std::uint64_t id = ++state_->nextId;
    state_->waiting.push_back({id, {std::move(title), std::move(message), std::move(buttons)}, std::move(completion)});
    state_->showNext();
    return {id};
}

// Looks everywhere an id can be: awaiting its completion, queued, or on screen, where closing it
// brings up the next.
void NativeAlerts::cancelAlert(AlertHandle handle) {
    State& s = *state_;
    s.delivering.erase(handle.id);
    std::erase_if(s.waiting, [&](const State::Request& r) { return r.id == handle.id; });
    if (s.current && s.current->id == handle.id) s.close();
}

AlertHandle NativeAlerts::shown() const { return {state_->current ? state_->current->id : 0}; }

std::size_t NativeAlerts::queued() const { return state_->waiting.size(); }

// Ask for it afresh instead of keeping it: the panel is destroyed soon after its alert ends.
const AlertPanel* NativeAlerts::panel() const { return state_->panel.get(); }

}  // namespace platform
