#include "platform/timer/timers.h"

#include <algorithm>
#include <map>

namespace platform {

namespace {
// Frame times are sums of 1000/30; a timer due "at" a frame must not slip to the next one by
// a rounding error.
constexpr double DUE_TOLERANCE_MS = 1e-6;
}  // namespace

struct Timers::State {
    struct Entry {
        double delay;
        TimerListener listener;
        int remaining;          // firings left; 0 or below: endless
        double due;             // time of the next firing while running
        double left = 0.0;      // time left while paused
        bool paused = false;
        int count = 0;
        std::uint64_t bornInPass;
    };
    std::map<std::uint64_t, Entry> entries;  // ordered by id, that is by creation
    std::uint64_t nextId = 0;
    std::uint64_t pass = 0;  // passes begun so far
    double now = 0.0;
    std::function<void(std::exception_ptr)> errorSink;

    TimerHandle add(double delayMs, TimerListener listener, int iterations) {
        const std::uint64_t id = ++nextId;
        const double delay = std::max(0.0, delayMs);
        entries.emplace(id, Entry{delay, std::move(listener), iterations > 0 ? iterations : 0, now + delay, 0.0,
                                  false, 0, pass});
        return TimerHandle{id};
    }
    void cancel(TimerHandle h) { entries.erase(h.id); }
    std::optional<double> pause(TimerHandle h) {
        auto it = entries.find(h.id);
        if (it == entries.end() || it->second.paused) return std::nullopt;
        it->second.paused = true;
        it->second.left = std::max(0.0, it->second.due - now);
        return it->second.left;
    }
    std::optional<double> resume(TimerHandle h) {
        auto it = entries.find(h.id);
        if (it == entries.end() || !it->second.paused) return std::nullopt;
        it->second.paused = false;
        it->second.due = now + it->second.left;
        return it->second.left;
    }

    void update(double nowMs) {
        now = nowMs;
        const std::uint64_t thisPass = ++pass;
        std::vector<std::pair<double, std::uint64_t>> due;
        for (const auto& [id, e] : entries)
            if (!e.paused && e.bornInPass < thisPass && e.due <= now + DUE_TOLERANCE_MS) due.emplace_back(e.due, id);
        std::sort(due.begin(), due.end());
        for (const auto& [dueTime, id] : due) {
            auto it = entries.find(id);
            // Cancelled or paused by an earlier listener of this pass.
            if (it == entries.end() || it->second.paused) continue;
            Entry& e = it->second;
            TimerEvent event{++e.count, now, TimerHandle{id}};
            // Settle the timer before calling out: the listener may cancel it, and a throw must
            // not leave it due again.
            TimerListener listener;
            if (e.remaining > 0 && --e.remaining == 0) {
                listener = std::move(e.listener);
                entries.erase(it);
            } else {
                e.due += e.delay;
                listener = e.listener;
            }
            call(listener, event);
        }
    }

    void call(const TimerListener& listener, const TimerEvent& event) {
        if (!errorSink) {
            listener(event);
            return;
        }
        try {
            listener(event);
        } catch (...) {
            errorSink(std::current_exception());
        }
    }
};

Timers::Timers() : state_(std::make_shared<State>()) {}
Timers::~Timers() = default;

TimerHandle Timers::performWithDelay(double delayMs, TimerListener listener, int iterations) {
    return state_->add(delayMs, std::move(listener), iterations);
}
void Timers::cancel(TimerHandle handle) { state_->cancel(handle); }
std::optional<double> Timers::pause(TimerHandle handle) { return state_->pause(handle); }
std::optional<double> Timers::resume(TimerHandle handle) { return state_->resume(handle); }
bool Timers::isActive(TimerHandle handle) const { return state_->entries.contains(handle.id); }
std::size_t Timers::activeCount() const { return state_->entries.size(); }
void Timers::update(double nowMs) { state_->update(nowMs); }
double Timers::now() const { return state_->now; }
void Timers::setErrorSink(std::function<void(std::exception_ptr)> sink) { state_->errorSink = std::move(sink); }

TimerScope::TimerScope(Timers& timers) : state_(timers.state_) {}
TimerScope::~TimerScope() { cancelAll(); }

TimerHandle TimerScope::performWithDelay(double delayMs, TimerListener listener, int iterations) {
    auto state = state_.lock();
    if (!state) return {};
    // Forget finished timers now and then so a long-lived scope does not grow without bound.
    if (handles_.size() >= 64 && handles_.size() == handles_.capacity())
        std::erase_if(handles_, [&](TimerHandle h) { return !state->entries.contains(h.id); });
    handles_.push_back(state->add(delayMs, std::move(listener), iterations));
    return handles_.back();
}

void TimerScope::cancelAll() {
    if (auto state = state_.lock())
        for (TimerHandle h : handles_) state->cancel(h);
    handles_.clear();
}
void TimerScope::pauseAll() {
    if (auto state = state_.lock())
        for (TimerHandle h : handles_) state->pause(h);
}
void TimerScope::resumeAll() {
    if (auto state = state_.lock())
        for (TimerHandle h : handles_) state->resume(h);
}

}  // namespace platform
