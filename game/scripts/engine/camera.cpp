/*
 * Shows a part of the content by moving and scaling nested composites: zoom holds rotate, which
 * holds pan, which holds the content. The functions share one State, taken from the running game,
 * and init must come before moving, zooming or setting content. previousX and previousY hold the
 * pan without the progress of a running move, and new distances are reckoned from them. An anchor
 * makes frame pull the view to an object plus an offset, unless it is suspended; moves report to
 * anchorUpdate, which decides what becomes of that anchor.
 */
#include "scripts/engine/camera.h"

#include <cmath>
#include <stdexcept>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/components/rectangle.h"
#include "scripts/engine/camera_state.h"
#include "scripts/utils/running_game.h"
#include "scripts/utils/screen.h"

namespace engine::Camera {

namespace detail {

State& state() { return utils::runningGame().state<State>(); }

// Throws before init and after destroy, so callers can use the layers and the scope without
// checking them.
State& initialized() {
    State& s = state();
    if (!s.layers.zoomComposite || !s.layers.panComposite) throw std::logic_error("The camera is not initialized.");
    return s;
}

}  // namespace detail

using detail::State;
using detail::state;

namespace {

// The time a resumed anchor's zoom ends ahead of its move.
constexpr double ZOOM_LEAD_MS = 100;

std::shared_ptr<components::Composite> compositeIn(const components::ComponentPtr& parent) {
    components::ComponentParams params;
    params.parent = parent;
    return components::Composite::create(params);
}

double panX(const State& s) { return s.layers.panComposite->getX(); }
double panY(const State& s) { return s.layers.panComposite->getY(); }

// Layer and previous position shift by the same amount, so their difference stays exactly what a
// running pan has travelled. cancelMove relies on that.
void panBy(State& s, double dx, double dy) {
    s.layers.panComposite->setX(panX(s) + dx);
    s.layers.panComposite->setY(panY(s) + dy);
    s.previousX += dx;
    s.previousY += dy;
}

bool anchorSet(const State& s) { return s.anchor.target.has_value(); }

// Without an anchor nothing is marked, so an anchor set later does not start out suspended because
// of this call.
void suspend(State& s) {
    if (anchorSet(s)) s.anchor.suspended = true;
}

// The anchor after the camera was moved by (dx, dy).
void anchorUpdate(State& s, double dx, double dy) {
    if (!anchorSet(s) || s.anchor.suspended) return;
    // returnAfterMove leaves the offsets alone, so the next frame pulls the view back.
    // keepMovedPlace makes the moved place the new one: after a pan of +10 the offset drops by 10,
    // and frame, which negates it, arrives at the same pan.
    switch (s.anchor.mode) {
        case AnchorMode::dropOnMove: s.anchor = {}; break;
        case AnchorMode::returnAfterMove: break;
        case AnchorMode::keepMovedPlace:
            s.anchor.offsetX -= dx;
            s.anchor.offsetY -= dy;
            break;
    }
}

// Stops a running pan where it is; the part travelled counts as a move for the anchor. Its
// onComplete never runs.
void cancelMove(State& s) {
    if (!s.currentTransitions.move) return;
    components::services::transitions().cancel(s.currentTransitions.move);
    s.currentTransitions.move = {};
    // With previousX at 100 and a pan of -40 stopped at 75, the anchor hears of -25 and previousX
    // becomes 75.
    const double travelledX = panX(s) - s.previousX, travelledY = panY(s) - s.previousY;
    s.previousX = panX(s);
    s.previousY = panY(s);
    anchorUpdate(s, travelledX, travelledY);
}

// Needs no bookkeeping like cancelMove's: the scale reached is read from the layer itself.
void cancelZoom(State& s) {
    if (!s.currentTransitions.zoom) return;
    components::services::transitions().cancel(s.currentTransitions.zoom);
    s.currentTransitions.zoom = {};
}

// The target's position while it is still on the display.
std::optional<platform::Point> targetPosition(const State& s) {
    // The anchor holds its target weakly and does not keep it alive. Once the target is gone the
    // anchor still counts as set, but has no position.
    if (!anchorSet(s)) return std::nullopt;
    const std::shared_ptr<components::ComponentAPI> target = s.anchor.target->lock();
    if (!target || !target->isValid()) return std::nullopt;
    return platform::Point{target->getX(), target->getY()};
}

// One distance is enough, the other then counts as 0, while x and y work only as a pair. Writing
// the speed test as a negation also refuses NaN.
void validate(const CameraMoveParams& params) {
    if (!(params.x && params.y) && !params.xDistance && !params.yDistance)
        throw std::invalid_argument("A camera move needs x and y, or xDistance and yDistance.");
    if (params.speed && !(*params.speed > 0)) throw std::invalid_argument("A camera move's speed must be above 0.");
}

}  // namespace

CameraOwner init(CameraParams params) {
    destroy();  // an earlier camera's transitions and own parent
    State& s = state();
    s.owner = {s.nextGeneration++};
    // A parent made here is removed by destroy; one passed in is left to the caller.
    s.ownsParent = !params.parent;
    s.layers.parentLayout = params.parent ? params.parent : components::AbsoluteLayout::create();
    s.layers.zoomComposite = compositeIn(s.layers.parentLayout);
    s.layers.rotateComposite = compositeIn(s.layers.zoomComposite);
    s.layers.panComposite = compositeIn(s.layers.rotateComposite);
    s.layers.contentComposite = compositeIn(s.layers.panComposite);
    // An invisible rectangle of the camera's full size, centred on the content layer's origin.
    components::RectangleParams extent;
    extent.width = params.width;
    extent.height = params.height;
    extent.x = 0;
    extent.y = 0;
    extent.visible = false;
    extent.parent = s.layers.contentComposite;
    components::Rectangle::create(extent);

    s.initialWidth = params.width;
    s.initialHeight = params.height;
    s.displayBounds = params.displayBounds;
    s.scope = std::make_unique<components::Scope>();
    // Has to follow the creation of the layers, since it does nothing without them.
    centerViewport();
    return s.owner;
}

void setContent(const components::ComponentPtr& content) {
    components::require(content && (content->isComponent() || content->isLayout()),
                        "Camera content can only be a component or a layout.");
    State& s = detail::initialized();
    // Setting the same content again must not remove it first; it is just inserted anew.
    if (s.content && s.content != content) s.content->remove();
    s.layers.contentComposite->insert(content);
    s.content = content;
    const bool composite = content->isComposite();
    // For content that is no composite, positions count from the left top corner of an area
    // centred on the origin. With a width of 1000 the offset is -500, so a move to x = 200 pans to
    // -(200 - 500) = 300.
    s.offsetX = composite ? 0 : -s.initialWidth / 2;
    s.offsetY = composite ? 0 : -s.initialHeight / 2;
}

// The parameters are also the result: the distances after clamping and the time worked out from
// the speed are written back, and resumeAnchoring reads that time.
void move(CameraMoveParams& params) {
    validate(params);
    State& s = detail::initialized();
    // Must come before the distances are worked out, because it sets previousX and previousY to
    // where the stopped pan really is.
    cancelMove(s);
    if (params.x && params.y) {
        // The layer pans against the view. With no offset and previousX at -100, a move to x = 300
        // gives -300 + 100 = -200 and ends at -300.
        params.xDistance = -(*params.x + s.offsetX) - s.previousX;
        params.yDistance = -(*params.y + s.offsetY) - s.previousY;
    }
    double dx = params.xDistance.value_or(0), dy = params.yDistance.value_or(0);
    if (params.suspendAnchor) suspend(s);
    // The bounds limit the pan position, not the view's centre. With a minimum of -500 and
    // previousX at -450, a dx of -100 is cut to -50. The maximum is applied last and wins if the
    // two conflict.
    if (!params.overrideBounds) {
        const DisplayBounds& b = s.displayBounds;
        if (b.minCameraX && s.previousX + dx < *b.minCameraX) dx = *b.minCameraX - s.previousX;
        if (b.maxCameraX && s.previousX + dx > *b.maxCameraX) dx = *b.maxCameraX - s.previousX;
        if (b.minCameraY && s.previousY + dy < *b.minCameraY) dy = *b.minCameraY - s.previousY;
        if (b.maxCameraY && s.previousY + dy > *b.maxCameraY) dy = *b.maxCameraY - s.previousY;
    }
    params.xDistance = dx;
    params.yDistance = dy;
    // Speed is distance per millisecond and replaces a given time: 300 by 400 at 0.5 takes 500 /
    // 0.5 = 1000 ms. A distance of 0 gives time 0, and so an immediate move.
    if (params.speed) params.time = std::hypot(dx, dy) / *params.speed;

    if (params.time && *params.time > 0) {
        platform::TransitionParams pan;
        pan.x = dx;
        pan.y = dy;
        pan.delta = true;
        pan.time = *params.time;
        pan.easing = params.transition;
        pan.onComplete = [dx, dy, onComplete = params.onComplete] {
            State& now = state();
            now.currentTransitions.move = {};  // before onComplete, which may start the next move
            // The distance is added, not read from the layer, so shifts that frame made during the
            // pan are kept.
            now.previousX += dx;
            now.previousY += dy;
            anchorUpdate(now, dx, dy);
            if (onComplete) onComplete();
        };
        s.currentTransitions.move = s.scope->to(s.layers.panComposite->display.primaryObject, std::move(pan));
        return;
    }
    panBy(s, dx, dy);
    anchorUpdate(s, dx, dy);
    // Runs before move returns, and last, since the callback may start another move or end the
    // camera.
    if (params.onComplete) params.onComplete();
}

// A named parameter is an lvalue, so this calls the overload above and not itself.
void move(CameraMoveParams&& params) { move(params); }

void zoom(double scale, ZoomParams params) {
    if (!(scale > 0) || !std::isfinite(scale)) throw std::invalid_argument("A camera zoom must be above 0.");
    State& s = detail::initialized();
    // Stopping the old zoom first makes a relative zoom start from the scale reached: at 2, a
    // relative 1.5 leads to 3.
    cancelZoom(s);
    if (params.suspendAnchor) suspend(s);
    const auto& layer = s.layers.zoomComposite;
    const double to = params.relative ? layer->getXScale() * scale : scale;
    if (params.time && *params.time > 0) {
        platform::TransitionParams zoomTo;
        zoomTo.xScale = to;
        zoomTo.yScale = to;
        zoomTo.time = *params.time;
        zoomTo.easing = params.transition;
        zoomTo.onComplete = [onComplete = std::move(params.onComplete)] {
            state().currentTransitions.zoom = {};
            if (onComplete) onComplete();
        };
        s.currentTransitions.zoom = s.scope->to(layer->display.primaryObject, std::move(zoomTo));
        return;
    }
    layer->setXScale(to);
    layer->setYScale(to);
    // Called as a timed zoom's would be, so that a caller waiting on it goes on.
    if (params.onComplete) params.onComplete();
}

// An immediate move within the bounds. It counts as a move for an anchor, so one with dropOnMove
// is lost.
void centerCameraOnObject(const components::ComponentAPI& object) {
    CameraMoveParams params;
    params.x = object.getX();
    params.y = object.getY();
    move(params);
}

void anchorCameraToObject(const std::shared_ptr<components::ComponentAPI>& object, AnchorOptions options) {
    if (!object) throw std::invalid_argument("The camera needs an object to anchor to.");
    State& s = detail::initialized();
    // Object minus the present view centre: followed as the object plus this offset, the view
    // lands on the mirror image of where it stands now. The level's start relies on it: centred
    // on the hero, moved by the level's camera offset, then anchored, the camera follows the hero
    // shifted by that offset.
    s.anchor.target = object;
    // With the view centred on 120 and the object at 100, the offset is -20 and the view goes to
    // 80.
    s.anchor.offsetX = s.previousX + object->getX() + s.offsetX;
    s.anchor.offsetY = s.previousY + object->getY() + s.offsetY;
    // Kept so that resumeAnchoring can bring back the zoom that was in force when the anchor was
    // set.
    s.anchor.scale = s.layers.zoomComposite->getXScale();
    s.anchor.mode = options.mode;
}

void suspendAnchoring() { suspend(state()); }

// Returns to where the target is at the time of the call. The anchor stays suspended on the way,
// so frame does not pull at the view meanwhile.
void resumeAnchoring(ResumeAnchoringParams params) {
    State& s = state();
    if (!anchorSet(s) || !s.anchor.suspended) {
        if (params.onComplete) params.onComplete();
        return;
    }
    // Copied now, because a callback run by the move below may replace or clear the anchor.
    const double scale = s.anchor.scale;
    const std::optional<platform::Point> target = targetPosition(s);
    if (!target) {
        // The target has gone: nothing to return to, but the zoom comes back and a later anchor
        // is not left suspended.
        s.anchor.suspended = false;
        zoom(scale);
        if (params.onComplete) params.onComplete();
        return;
    }
    CameraMoveParams back;
    back.x = target->x + s.anchor.offsetX;
    back.y = target->y + s.anchor.offsetY;
    if (params.time || params.speed) {
        back.time = params.time;
        back.speed = params.speed;
        back.transition = params.transition;
        back.onComplete = [onComplete = std::move(params.onComplete)] {
            // move calls this after anchorUpdate, so the way back is not itself taken as a move
            // that drops or shifts the anchor.
            state().anchor.suspended = false;
            if (onComplete) onComplete();
        };
        move(back);
        if (!isInitialized()) return;  // an immediate return's onComplete ended the camera
        ZoomParams zoomBack;
        // back.time is set even when only a speed was given, because move filled it in. A return
        // of 600 ms zooms for 500 ms; one of 100 ms or less zooms at once.
        zoomBack.time = *back.time - ZOOM_LEAD_MS;
        zoomBack.transition = params.transition;
        zoom(scale, std::move(zoomBack));
        return;
    }
    zoom(scale);
    back.onComplete = std::move(params.onComplete);
    move(back);
    // Cleared after the move for the same reason as in the timed return, and through a fresh
    // state() since the callback may have ended the camera.
    state().anchor.suspended = false;
}

// The shift is the wanted pan less the previous one, so calling this again with an unmoved target
// changes nothing.
void frame() {
    State& s = state();
    if (!isInitialized() || s.anchor.suspended) return;
    const std::optional<platform::Point> target = targetPosition(s);
    if (!target) return;
    // Without bounds and without touching the anchor; a running move is left to run.
    panBy(s, -(target->x + s.anchor.offsetX + s.offsetX) - s.previousX,
          -(target->y + s.anchor.offsetY + s.offsetY) - s.previousY);
}

// Puts the zoom layer's origin at the middle of the screen, in the parent's coordinates, so that
// scaling keeps the middle of the view in place.
void centerViewport() {
    State& s = state();
    if (!isInitialized()) return;
    // The parent is a layout or composite: the zoom layer could not have been put in it otherwise.
    const platform::Point centre =
        s.layers.parentLayout->asContainer()->toLocalCoordinates(utils::Screen::centerX(), utils::Screen::centerY());
    s.layers.zoomComposite->setX(centre.x);
    s.layers.zoomComposite->setY(centre.y);
}

// Turns move's formula round: a pan of 300 with an offset of -500 gives x = 200. It reads the
// layer, so a running pan shows its present place. At scale 2 half the screen's width of content
// is visible.
ViewportInfo getViewportInfo() {
    State& s = detail::initialized();
    const auto& layer = s.layers.zoomComposite;
    ViewportInfo info;
    info.x = -panX(s) - s.offsetX;
    info.y = -panY(s) - s.offsetY;
    info.width = utils::Screen::width() / layer->getYScale();
    info.height = utils::Screen::height() / layer->getXScale();
    info.scale = layer->getXScale();
    return info;
}

// Looks the camera up at each call, so one source goes on working across destroy and a later init.
map::ViewportSource viewportSource() {
    return []() -> std::optional<map::ViewportInfo> {
        if (!isInitialized()) return std::nullopt;
        const ViewportInfo v = getViewportInfo();
        return map::ViewportInfo{v.x, v.y, v.width, v.height};
    };
}

bool isInitialized() {
    const State& s = state();
    return s.layers.zoomComposite && s.layers.panComposite;
}

const CameraLayers& displayContainers() { return state().layers; }

// Can be called without a camera, as init does. Running moves and zooms end without their
// onComplete.
void destroy() {
    State& s = state();
    if (isInitialized()) {
        cancelMove(s);
        cancelZoom(s);
    }
    if (s.scope) s.scope->end();
    if (s.ownsParent && s.layers.parentLayout) s.layers.parentLayout->remove();
    // The generation count outlives the reset, so an owner from an earlier camera does not match a
    // later one.
    const std::uint64_t nextGeneration = s.nextGeneration;
    s = State{};
    s.nextGeneration = nextGeneration;
}

// An owner from an earlier init does nothing here, so whoever held the former camera cannot end
// its successor.
void destroy(CameraOwner owner) {
    if (owner.generation != 0 && owner == state().owner) destroy();
}

CameraOwner owner() { return state().owner; }

}  // namespace engine::Camera
