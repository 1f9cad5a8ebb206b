/*
 * Moves properties of display objects from start to end values as frame times come in. add()
 * stores an entry per transition, and each update() pass finds the entry's elapsed time, fixes its
 * start values if that is still to be done, and writes eased values through the PROPERTIES table.
 * At the end the exact end values are written, the entry is erased and its callback runs.
 * Transitions and TransitionScope are thin fronts to one shared State; a scope holds it weakly, so
 * its calls do nothing once the Transitions object is gone.
 */
#include "platform/transition/transitions.h"

#include <array>
#include <map>

namespace platform {

namespace {

// Frame times can be sums of fractions and land a hair short of the end; without this slack such a
// transition would finish a frame late.
constexpr double END_TOLERANCE_MS = 1e-6;

// Ties one optional field of TransitionParams to the getter and setter of the same property, so
// add(), capture() and apply() can loop over the properties.
struct Property {
    std::optional<double> TransitionParams::*param;
    double (DisplayObject::*get)() const;
    void (*set)(DisplayObject&, double);
};

// Must match the rows below: a count raised without a new row leaves null pointers in the table.
// The row number is also the index into Entry::start and Entry::change.
constexpr std::size_t PROPERTY_COUNT = 8;
const std::array<Property, PROPERTY_COUNT> PROPERTIES{{
    {&TransitionParams::x, &DisplayObject::x, [](DisplayObject& o, double v) { o.setX(v); }},
    {&TransitionParams::y, &DisplayObject::y, [](DisplayObject& o, double v) { o.setY(v); }},
    {&TransitionParams::rotation, &DisplayObject::rotation, [](DisplayObject& o, double v) { o.setRotation(v); }},
    {&TransitionParams::alpha, &DisplayObject::alpha, [](DisplayObject& o, double v) { o.setAlpha(v); }},
    {&TransitionParams::width, &DisplayObject::width, [](DisplayObject& o, double v) { o.setWidth(v); }},
    {&TransitionParams::height, &DisplayObject::height, [](DisplayObject& o, double v) { o.setHeight(v); }},
    {&TransitionParams::xScale, &DisplayObject::xScale, [](DisplayObject& o, double v) { o.setXScale(v); }},
    {&TransitionParams::yScale, &DisplayObject::yScale, [](DisplayObject& o, double v) { o.setYScale(v); }},
}};

}  // namespace

// Kept behind a shared_ptr so that scopes can tell by a weak_ptr whether it still exists. Entries
// are ordered by id, and ids only grow, so a pass runs in creation order.
struct Transitions::State {
    struct Entry {
        std::weak_ptr<DisplayObject> object;
        TransitionParams params;
        bool reversed;  // from(): start and change are fixed at creation
        double begin;   // time the transition was made, moved on by pauses
        double pausedAt = 0.0;
        bool paused = false;
        bool started = false;
        // Filled only for the properties given in params; the other slots stay 0 and are not read.
        std::array<double, PROPERTY_COUNT> start{}, change{};
        std::uint64_t bornInPass;
    };
    std::map<std::uint64_t, Entry> entries;
    std::uint64_t nextId = 0;
    std::uint64_t pass = 0;
    double now = 0.0;
    std::function<void(std::exception_ptr)> errorSink;

    TransitionHandle add(const DisplayObjectPtr& object, TransitionParams params, bool reversed) {
        if (!object) return {};
        if (!params.easing) params.easing = easing::linear;
        Entry e{object, std::move(params), reversed, now};
        e.bornInPass = pass;
        if (reversed) {
            for (std::size_t i = 0; i < PROPERTY_COUNT; ++i) {
                const Property& p = PROPERTIES[i];
                const auto& given = e.params.*p.param;
                if (!given) continue;
                const double current = ((*object).*p.get)();
                // With x at 100, a given 30 yields start 30 and change 70; with delta it yields
                // start 130 and change -30. Both end at 100. The current value must be read before
                // the setter overwrites it.
                e.start[i] = e.params.delta ? current + *given : *given;
                e.change[i] = current - e.start[i];
                p.set(*object, e.start[i]);
            }
            // Keeps update() from calling capture(), which would take the start values just set
            // for the object's current ones.
            e.started = true;
        }
        const std::uint64_t id = ++nextId;
        entries.emplace(id, std::move(e));
        return TransitionHandle{id};
    }

    void pause(TransitionHandle h) {
        auto it = entries.find(h.id);
        if (it == entries.end() || it->second.paused) return;
        it->second.paused = true;
        it->second.pausedAt = now;
    }
    void resume(TransitionHandle h) {
        auto it = entries.find(h.id);
        if (it == entries.end() || !it->second.paused) return;
        it->second.paused = false;
        // Shifting begin holds the delay as well as the tween: begun at 0 with a delay of 100,
        // paused at 40 and resumed at 240, begin becomes 200 and the tween starts at 300.
        it->second.begin += now - it->second.pausedAt;
    }
    void cancel(TransitionHandle h) { entries.erase(h.id); }

    void update(double nowMs) {
        now = nowMs;
        const std::uint64_t thisPass = ++pass;
        // The ids are copied first because callbacks may add or erase entries during the pass;
        // each id is looked up again before use.
        std::vector<std::uint64_t> ids;
        ids.reserve(entries.size());
        for (const auto& [id, e] : entries)
            if (e.bornInPass < thisPass) ids.push_back(id);
        for (std::uint64_t id : ids) {
            auto it = entries.find(id);
            if (it == entries.end() || it->second.paused) continue;
            Entry& e = it->second;
            auto object = e.object.lock();
            // This also applies during the delay, so an object must be on display by the first
            // pass after its transition is made. The locked pointer keeps the object alive to the
            // end of this step.
            if (!object || !object->isOnDisplay()) {
                entries.erase(it);
                continue;
            }
            const double elapsed = now - e.begin;
            if (elapsed < e.params.delay) continue;
            // Reading the start values only now lets a delayed to() continue from wherever earlier
            // transitions have left the object.
            if (!e.started) capture(e, *object);
            const double t = elapsed - e.params.delay;
            // A time of 0 ends here on the first step, so the easing below is not called with a
            // zero duration.
            if (t + END_TOLERANCE_MS >= e.params.time) {
                apply(e, *object, [](const Entry& en, std::size_t i) { return en.start[i] + en.change[i]; });
                // The callback is moved out because erasing destroys the entry. Erasing first
                // means that isActive() is already false inside the callback, and that a throw
                // can't make the transition complete twice.
                auto onComplete = std::move(e.params.onComplete);
                entries.erase(it);
                if (onComplete) call(onComplete);
            } else {
                apply(e, *object, [t](const Entry& en, std::size_t i) {
                    return en.params.easing(t, en.params.time, en.start[i], en.change[i]);
                });
            }
        }
    }

    static void capture(Entry& e, const DisplayObject& object) {
        for (std::size_t i = 0; i < PROPERTY_COUNT; ++i) {
            const Property& p = PROPERTIES[i];
            const auto& given = e.params.*p.param;
            if (!given) continue;
            e.start[i] = (object.*p.get)();
            // With x at 100, a given 30 is a change of 30 with delta and of -70 without.
            e.change[i] = e.params.delta ? *given : *given - e.start[i];
        }
        e.started = true;
    }

    template <typename ValueAt>
    static void apply(const Entry& e, DisplayObject& object, ValueAt valueAt) {
        for (std::size_t i = 0; i < PROPERTY_COUNT; ++i)
            if (e.params.*PROPERTIES[i].param) PROPERTIES[i].set(object, valueAt(e, i));
    }

    // With a sink, the pass goes on after a throw; without one the exception leaves update(), and
    // the remaining entries wait for the next pass.
    void call(const std::function<void()>& fn) {
        if (!errorSink) {
            fn();
            return;
        }
        try {
            fn();
        } catch (...) {
            errorSink(std::current_exception());
        }
    }
};

Transitions::Transitions() : state_(std::make_shared<State>()) {}
Transitions::~Transitions() = default;

TransitionHandle Transitions::to(const DisplayObjectPtr& object, TransitionParams params) {
    return state_->add(object, std::move(params), false);
}
TransitionHandle Transitions::from(const DisplayObjectPtr& object, TransitionParams params) {
    return state_->add(object, std::move(params), true);
}
void Transitions::pause(TransitionHandle handle) { state_->pause(handle); }
void Transitions::resume(TransitionHandle handle) { state_->resume(handle); }
void Transitions::cancel(TransitionHandle handle) { state_->cancel(handle); }
bool Transitions::isActive(TransitionHandle handle) const { return state_->entries.contains(handle.id); }
std::size_t Transitions::activeCount() const { return state_->entries.size(); }
void Transitions::update(double nowMs) { state_->update(nowMs); }
void Transitions::setErrorSink(std::function<void(std::exception_ptr)> sink) { state_->errorSink = std::move(sink); }

TransitionScope::TransitionScope(Transitions& transitions) : state_(transitions.state_) {}
TransitionScope::~TransitionScope() { cancelAll(); }

TransitionHandle TransitionScope::to(const DisplayObjectPtr& object, TransitionParams params) {
    auto state = state_.lock();
    return state ? keep(state->add(object, std::move(params), false)) : TransitionHandle{};
}
TransitionHandle TransitionScope::from(const DisplayObjectPtr& object, TransitionParams params) {
    auto state = state_.lock();
    return state ? keep(state->add(object, std::move(params), true)) : TransitionHandle{};
}

// The clean-up runs only when the next push would make the vector grow, which spreads its cost
// over many calls. An empty handle, as add() gives for a null object, is not stored.
TransitionHandle TransitionScope::keep(TransitionHandle handle) {
    // Forget finished transitions now and then so a long-lived scope does not grow without bound.
    if (auto state = state_.lock(); state && handles_.size() >= 64 && handles_.size() == handles_.capacity())
        std::erase_if(handles_, [&](TransitionHandle h) { return !state->entries.contains(h.id); });
    if (handle) handles_.push_back(handle);
    return handle;
}

void TransitionScope::cancelAll() {
    if (auto state = state_.lock())
        for (TransitionHandle h : handles_) state->cancel(h);
    // Cleared even if the state is gone; the scope can be used again after this.
    handles_.clear();
}
void TransitionScope::pauseAll() {
    if (auto state = state_.lock())
        for (TransitionHandle h : handles_) state->pause(h);
}
void TransitionScope::resumeAll() {
    if (auto state = state_.lock())
        for (TransitionHandle h : handles_) state->resume(h);
}

}  // namespace platform
