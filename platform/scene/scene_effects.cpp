/*
 * Animates a change between two views by tweening scale, position and opacity from a table of
 * named effects. play ends any effect still running, looks up the name, and lets animate place
 * each view at its start and launch its tween. The tween that ends last calls finishNow, which
 * settles the views at rest and then runs the caller's callback. An effect counts as running for
 * as long as done_ is set.
 */
#include "platform/scene/scene_effects.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace platform {

// A view's start and end state: scale about the content centre, opacity, and an offset in
// content widths and heights.
struct SceneEffects::Motion {
    double scale0 = 1, scale1 = 1;
    double alpha0 = 1, alpha1 = 1;
    double dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;
};

namespace {

// Offsets count whole content widths and heights, so -1 in dx is one full width to the left. Names
// must be written in lower case, because find lowers the request before comparing.
struct EffectDef {
    const char* name;
    bool sequential;  // the outgoing view goes in the first half, the incoming one in the second
    double outScale1, outAlpha1, outDx1, outDy1;
    double inScale0, inAlpha0, inDx0, inDy0;
};

// Each row: how the outgoing view ends and how the incoming view starts; the outgoing view
// starts, and the incoming one ends, at rest.
constexpr EffectDef EFFECTS[] = {
    {"fade", true, 1, 0, 0, 0, 1, 0, 0, 0},
    {"crossfade", false, 1, 0, 0, 0, 1, 0, 0, 0},
    {"zoominoutfade", true, 2, 0, 0, 0, 2, 0, 0, 0},
    {"zoomoutinfade", true, 0, 0, 0, 0, 0, 0, 0, 0},
    {"zoominout", true, 2, 1, 0, 0, 2, 1, 0, 0},
    {"zoomoutin", true, 0, 1, 0, 0, 0, 1, 0, 0},
    {"zoomin", false, 1, 1, 0, 0, 0, 1, 0, 0},
    {"zoomout", false, 0, 1, 0, 0, 1, 1, 0, 0},
    {"fromleft", false, 1, 1, 0, 0, 1, 1, -1, 0},
    {"fromright", false, 1, 1, 0, 0, 1, 1, 1, 0},
    {"fromtop", false, 1, 1, 0, 0, 1, 1, 0, -1},
    {"frombottom", false, 1, 1, 0, 0, 1, 1, 0, 1},
    {"slideleft", false, 1, 1, -1, 0, 1, 1, 1, 0},
    {"slideright", false, 1, 1, 1, 0, 1, 1, -1, 0},
    {"slideup", false, 1, 1, 0, -1, 1, 1, 0, 1},
    {"slidedown", false, 1, 1, 0, 1, 1, 1, 0, -1},
};

const EffectDef* find(std::string_view effect) {
    std::string lower(effect);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& def : EFFECTS)
        if (lower == def.name) return &def;
    return nullptr;
}

}  // namespace

SceneEffects::SceneEffects(Transitions& transitions, double contentWidth, double contentHeight)
    : transitions_(transitions), width_(contentWidth), height_(contentHeight) {}

// The completion callback of a tween points at this object, so no tween may outlive it. A pending
// done is dropped here, not run.
SceneEffects::~SceneEffects() {
    for (auto handle : handles_) transitions_.cancel(handle);
}

bool SceneEffects::isKnown(std::string_view effect) { return find(effect) != nullptr; }

// Affects effects started afterwards; a running one keeps the targets worked out when it began.
void SceneEffects::setContentSize(double width, double height) {
    width_ = width;
    height_ = height;
}

void SceneEffects::play(std::string_view effect, double time, const GroupPtr& outgoing, const GroupPtr& incoming,
                        std::function<void()> done) {
    // The earlier effect's callback runs here, before anything of the new effect is set up.
    finishNow();
    const EffectDef* def = find(effect);
    if (!def || time <= 0 || (!outgoing && !incoming)) {
        if (done) done();
        return;
    }
    done_ = std::move(done);
    // A sequential effect of 500 ms gives each view 250 ms, the incoming one after a delay of 250.
    // With no outgoing view there is nothing to wait for, so the incoming one starts at once and
    // the effect lasts 250 ms.
    const double half = def->sequential ? time / 2 : time;
    if (outgoing) {
        Motion out{1, def->outScale1, 1, def->outAlpha1, 0, 0, def->outDx1, def->outDy1};
        animate(outgoing, out, 0, half, !incoming);
    }
    if (incoming) {
        Motion in{def->inScale0, 1, def->inAlpha0, 1, def->inDx0, def->inDy0, 0, 0};
        animate(incoming, in, def->sequential && outgoing ? half : 0, half, true);
    }
}

// Only the view marked as last reports the end: the incoming one, or the outgoing one when it is
// alone.
void SceneEffects::animate(const GroupPtr& view, const Motion& m, double delay, double time, bool last) {
    const double cx = width_ / 2, cy = height_ / 2;
    auto place = [&](double scale, double dx, double dy) {
        view->setXScale(scale);
        view->setYScale(scale);
        // Scaling works from the view's origin, so the view is shifted to keep the content centre
        // fixed. At width 320 and scale 2, x is 160 * (1 - 2) = -160, and the centre lands at -160
        // + 2 * 160 = 160.
        view->setPosition(cx * (1 - scale) + dx * width_, cy * (1 - scale) + dy * height_);
    };
    // The start state is set now, not when the delay is over, so a view waiting to fade in is
    // already transparent.
    place(m.scale0, m.dx0, m.dy0);
    view->setAlpha(m.alpha0);
    views_.push_back(view);

    TransitionParams params;
    params.time = time;
    params.delay = delay;
    params.easing = easing::outQuad;
    params.xScale = params.yScale = m.scale1;
    params.x = cx * (1 - m.scale1) + m.dx1 * width_;
    params.y = cy * (1 - m.scale1) + m.dy1 * height_;
    params.alpha = m.alpha1;
    if (last) params.onComplete = [this] { finishNow(); };
    handles_.push_back(transitions_.to(view, params));
}

// Every view returns to rest, even an outgoing one that had faded or slid away. The scene
// manager's callbacks remove that one straight afterwards, within the same call.
void SceneEffects::settle() {
    for (auto handle : handles_) transitions_.cancel(handle);
    handles_.clear();
    for (const auto& view : views_) {
        view->setXScale(1);
        view->setYScale(1);
        view->setPosition(0, 0);
        view->setAlpha(1);
    }
    views_.clear();
}

void SceneEffects::finishNow() {
    if (!done_) return;
    settle();
    // done_ is emptied before the call because the callback may start another effect, whose play
    // calls finishNow again; a done_ still set would run twice.
    auto done = std::exchange(done_, nullptr);
    done();
}

}  // namespace platform
