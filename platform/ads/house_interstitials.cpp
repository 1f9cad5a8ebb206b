/*
 * Takes a house ad through prefetch, display and end, with all its data in one shared State that
 * timers, posted callbacks and the card's touch listener reach through weak pointers. In it, load
 * tracks the stored ad, waitingShow a show held back until loading finishes, and card whether an
 * ad is on screen. Taps, keys and the display timer all finish a card through end(), which posts
 * the outcome to the loop instead of calling the callback directly.
 */
#include "platform/ads/house_interstitials.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/dialogs/top_layer.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "platform/input/input_events.h"
#include "platform/runtime/runtime.h"

namespace platform {

// Accepts upper and lower case digits. The lambda takes unsigned char because isxdigit is
// undefined for negative char values.
bool isHexId(const std::string& text, std::size_t digits) {
    return text.size() == digits &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

namespace {

std::shared_ptr<Text> addText(Group& into, const DisplayResourcesPtr& resources, const std::string& text,
                              const char* font, double size, double x, double y) {
    TextOptions options;
    options.text = text;
    options.font = font;
    options.fontSize = size;
    auto object = into.make<Text>(resources, options);
    object->setPosition(x, y);
    return object;
}

}  // namespace

struct HouseInterstitials::State : std::enable_shared_from_this<State> {
    using Callback = std::function<void()> InterstitialCallbacks::*;
    enum class Load { none, loading, cached };

    State(Runtime& r, InputEvents& e, HouseInterstitialOptions o) : runtime(r), events(e), options(o) {}
    ~State() {
        for (TimerHandle t : {loadTimer, timeoutTimer, displayTimer}) runtime.timers().cancel(t);
        if (card) card->removeSelf();
    }

    Runtime& runtime;
    InputEvents& events;
    HouseInterstitialOptions options;
    bool started = false;
    InterstitialSession session;
    InterstitialCallbacks callbacks;
    std::string error;
    Load load = Load::none;
    bool waitingShow = false;
    TimerHandle loadTimer, timeoutTimer, displayTimer;
    GroupPtr card;
    std::shared_ptr<Circle> closeBox;
    bool touchBegan = false;
    // Keys pressed while the card was up; their releases are still swallowed if the card has gone
    // by then.
    std::set<std::string> swallowUps;

    // Runs `fn` on this state in a timer, unless the state is gone by then.
    TimerHandle after(double ms, void (State::*fn)()) {
        std::weak_ptr<State> weak = weak_from_this();
        return runtime.timers().performWithDelay(ms, [weak, fn](const TimerEvent&) {
            if (auto self = weak.lock()) (self.get()->*fn)();
        });
    }

    // The callback is looked up when the event runs, not when it is posted, so a startSession in
    // between means the new set is called. One left unset is skipped.
    void post(Callback which) {
        std::weak_ptr<State> weak = weak_from_this();
        runtime.post([weak, which] {
            auto self = weak.lock();
            if (!self) return;
            auto callback = self->callbacks.*which;  // a copy: the callback may start a new session
            if (callback) callback();
        });
    }

    void loaded() {
        load = Load::cached;
        if (!waitingShow) return;
        waitingShow = false;
        runtime.timers().cancel(timeoutTimer);
        display();
    }

    // Only the wait ends here; the load carries on. With loadMs 6000 and loadTimeoutMs 5000, a
    // show right after prefetch fails at 5000, yet the ad is cached at 6000 for a later show.
    void timedOut() {
        waitingShow = false;
        post(&InterstitialCallbacks::failedToLoad);
    }

    void display() {
        // Showing uses up the cached ad, so a prefetch for the next one is already possible while
        // this card is up.
        load = Load::none;
        const Rect area = visibleArea(runtime.viewport());
        const double cx = (area.xMin + area.xMax) / 2, cy = (area.yMin + area.yMax) / 2;
        const auto& resources = runtime.resources();
        card = runtime.stage().top()->make<Group>();
        card->name = "houseAd";
        auto background = card->make<Rectangle>(area.width(), area.height());
        background->setPosition(cx, cy);
        background->setFill(Gradient{Color{0.09, 0.12, 0.32, 1}, Color{0.45, 0.14, 0.42, 1}, "down"});
        // The state owns the card and the card its listener, so a strong pointer here would form a
        // cycle and keep the state alive.
        std::weak_ptr<State> weak = weak_from_this();
        background->addTouchListener([weak](const TouchEvent& e) {
            if (auto self = weak.lock()) self->touch(e);
            return true;
        });
        auto label = addText(*card, resources, "Advertisement", OVERLAY_FONT, 12, 0, 0);
        // The label must exist before its size is known. Adding half of it to the centre leaves a
        // margin of 10: a label 80 wide is centred at xMin + 50.
        label->setPosition(area.xMin + 10 + label->width() / 2, area.yMin + 10 + label->height() / 2);
        label->setFill(Color{1, 1, 1, 0.7});
        auto title = addText(*card, resources, runtime.systemInfo().appName, OVERLAY_BOLD_FONT, 44, cx, cy - 30);
        title->setFill(Color{1, 0.86, 0.35, 1});
        addText(*card, resources, "New levels are waiting for you", OVERLAY_FONT, 16, cx, cy + 12);
        auto pill = card->make<Rectangle>(140, 36, 18);
        pill->setPosition(cx, cy + 60);
        pill->setFill(Color{0.2, 0.75, 0.35, 1});
        addText(*card, resources, "Play now", OVERLAY_BOLD_FONT, 18, cx, cy + 60);

        const double r = CLOSE_BOX / 2;
        // With CLOSE_BOX 44, r is 22: the circle is drawn with radius 16, but its touch square
        // runs from 52 to 8 units inside the right edge.
        closeBox = card->make<Circle>(r - 6);
        closeBox->name = "houseAd.close";
        closeBox->setPosition(area.xMax - 8 - r, area.yMin + 8 + r);
        closeBox->setFill(Color{0, 0, 0, 0.55});
        closeBox->setStrokeColor(Color{1, 1, 1, 0.9});
        closeBox->setStrokeWidth(2);
        // The two passes give the diagonals of the cross: (-7, -7) to (7, 7), then (-7, 7) to (7,
        // -7).
        for (double s : {1.0, -1.0}) {
            auto stroke = card->make<Line>(std::vector<Point>{{-7, -7 * s}, {7, 7 * s}});
            stroke->setPosition(closeBox->x(), closeBox->y());
            stroke->setStrokeWidth(2.5);
        }
        touchBegan = false;
        displayTimer = after(options.displayMs, &State::displayEnded);
    }

    void displayEnded() { end(&InterstitialCallbacks::closed); }

    // Needs a card on screen; callers check for one, and cancelling the timer here keeps
    // displayEnded from running after a tap or key has ended the card.
    void end(Callback which) {
        runtime.timers().cancel(displayTimer);
        card->removeSelf();
        card.reset();
        closeBox.reset();
        post(which);
    }

    void touch(const TouchEvent& e) {
        if (!card) return;
        if (e.phase == TouchPhase::began) touchBegan = true;
        // A touch already down when the card appeared must not count as a tap on it, so a release
        // needs a began seen since display(). Where the release lands decides the outcome, not
        // where the touch started.
        if (e.phase != TouchPhase::ended || !touchBegan) return;
        // The close box is a square of CLOSE_BOX around the drawn circle: easy to hit.
        const bool onClose = Rect::fromCenter(closeBox->x(), closeBox->y(), CLOSE_BOX, CLOSE_BOX).contains({e.x, e.y});
        if (onClose) {
            end(&InterstitialCallbacks::closed);
        } else {
            // Posted ahead of the end, so that clicked is queued before dismissed.
            post(&InterstitialCallbacks::clicked);
            end(&InterstitialCallbacks::dismissed);
        }
    }

    bool key(const KeyEvent& e) {
        // The erase comes first so that the key is forgotten even when the card alone would be
        // reason enough to swallow the release.
        if (e.phase == KeyPhase::up) return swallowUps.erase(e.keyName) > 0 || card != nullptr;
        if (!card) {
            // A new press with no card up belongs to the game; clearing a leftover entry lets its
            // release through as well.
            swallowUps.erase(e.keyName);
            return false;
        }
        swallowUps.insert(e.keyName);
        if (e.keyName == events.backKeyName() || e.keyName == "back" || e.keyName == "buttonB")
            end(&InterstitialCallbacks::closed);
        return true;
    }
};

HouseInterstitials::HouseInterstitials(Runtime& runtime, InputEvents& events, HouseInterstitialOptions options)
    : state_(std::make_shared<State>(runtime, events, options)) {
    State* state = state_.get();
    // The raw pointer relies on member order: keys_ is declared after state_, so it is destroyed
    // first.
    keys_ = events.addKeyListener([state](KeyEvent& e) { return state->key(e); });
}

HouseInterstitials::~HouseInterstitials() = default;

bool HouseInterstitials::startSession(const InterstitialSession& session, InterstitialCallbacks callbacks) {
    State& s = *state_;
    // Stored even when the ids are refused, so that a later show can still report failedToLoad.
    // The application id is checked first, and only the first problem found is reported.
    s.callbacks = std::move(callbacks);
    s.error.clear();
    if (!session.applicationId.empty() && !isHexId(session.applicationId, 24))
        s.error = "the interstitial application id is not 24 hexadecimal digits";
    else if (!session.signature.empty() && !isHexId(session.signature, 40))
        s.error = "the interstitial application signature is not 40 hexadecimal digits";
    s.started = s.error.empty();
    s.session = s.started ? session : InterstitialSession{};
    return s.started;
}

const std::string& HouseInterstitials::sessionError() const { return state_->error; }

void HouseInterstitials::prefetch() {
    State& s = *state_;
    // A prefetch during a load or with an ad already cached does nothing, so at most one load
    // timer runs.
    if (!s.started || s.load != State::Load::none) return;
    s.load = State::Load::loading;
    s.loadTimer = s.after(s.options.loadMs, &State::loaded);
}

bool HouseInterstitials::hasCached() const { return state_->load == State::Load::cached; }

void HouseInterstitials::show() {
    State& s = *state_;
    // A refused show leaves the one on screen or waiting untouched; that one still gets its own
    // end.
    if (!s.started || s.card || s.waitingShow || s.load == State::Load::none) {
        s.post(&InterstitialCallbacks::failedToLoad);
    } else if (s.load == State::Load::cached) {
        s.display();
    } else {
        s.waitingShow = true;
        // The timeout counts from this show, not from the prefetch; loaded() cancels it if the ad
        // arrives in time.
        s.timeoutTimer = s.after(s.options.loadTimeoutMs, &State::timedOut);
    }
}

bool HouseInterstitials::isShowing() const { return state_->card != nullptr; }

const InterstitialSession& HouseInterstitials::session() const { return state_->session; }

}  // namespace platform
