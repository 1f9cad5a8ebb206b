/*
 * Keeps the tree of display objects: where each one sits, which group holds it, and how drawing
 * and animation time pass down it. A group owns its children through shared pointers and each
 * child points back with a plain one, so insertAt and detach change both sides together. Drawing
 * builds transforms and opacity from the parent down, while contentTransform climbs from the
 * object to the outermost group. Moving, turning or removing an object also tells its attachment,
 * if it has one.
 */
#include "platform/display/display_object.h"

#include "platform/display/draw_context.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>
#include <utility>

namespace platform {

const char* touchPhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return "began";
        case TouchPhase::moved: return "moved";
        case TouchPhase::ended: return "ended";
        case TouchPhase::cancelled: return "cancelled";
    }
    // Serves a value outside the enum, which no case catches.
    return "cancelled";
}

namespace {

// Atomic, so the count holds even if objects are made and destroyed on different threads.
std::atomic<std::size_t> liveObjects{0};

}  // namespace

DisplayObject::DisplayObject() { ++liveObjects; }
DisplayObject::~DisplayObject() { --liveObjects; }
std::size_t DisplayObject::liveCount() { return liveObjects; }

void DisplayObject::setX(double v) {
    x_ = v;
    if (attachment_) attachment_->transformChanged(*this);
}

void DisplayObject::setY(double v) {
    y_ = v;
    if (attachment_) attachment_->transformChanged(*this);
}

void DisplayObject::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    if (attachment_) attachment_->transformChanged(*this);
}

void DisplayObject::setRotation(double degrees) {
    rotation_ = degrees;
    if (attachment_) attachment_->transformChanged(*this);
}

void DisplayObject::setTransformFromAttachment(double x, double y, double degrees) {
    x_ = x;
    y_ = y;
    rotation_ = degrees;
}

// The local origin is the centre: an object 100 wide and 40 high spans -50 to 50 and -20 to 20.
Rect DisplayObject::localBounds() const { return Rect::fromCenter(0, 0, width(), height()); }

Affine DisplayObject::localTransform() const {
    return Affine::translateRotateScale(x_, y_, rotation_, xScale_, yScale_);
}

Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    // Each group's transform goes on the left, so the object's own applies first and the outermost
    // group's last.
    for (const Group* g = parent_; g != nullptr; g = g->parent_) t = g->localTransform() * t;
    return t;
}

void DisplayObject::removeSelf() {
    if (removed_) return;
    // The group may hold the last shared pointer, and detach erases it while markRemoved has yet
    // to run.
    auto keepAlive = shared_from_this();
    if (parent_) parent_->detach(this);
    markRemoved();
}

void DisplayObject::markRemoved() {
    removed_ = true;
    // The pointer is cleared before the call, so an attachment hears of the removal once, even if
    // its handler leads back here.
    if (auto* a = std::exchange(attachment_, nullptr)) a->displayRemoved(*this);
}

void DisplayObject::toFront() {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const DisplayObjectPtr& p) { return p.get() == this; });
    // Moving b in [a, b, c, d] gives [a, c, d, b]: the others keep their order.
    if (it != list.end()) std::rotate(it, it + 1, list.end());
}

void DisplayObject::toBack() {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const DisplayObjectPtr& p) { return p.get() == this; });
    // Moving c in [a, b, c, d] gives [c, a, b, d].
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
}

DisplayObject::ListenerId DisplayObject::addTouchListener(TouchListener listener) {
    touchListeners_.push_back({++nextListenerId_, std::move(listener)});
    return nextListenerId_;
}

void DisplayObject::removeTouchListener(ListenerId id) {
    std::erase_if(touchListeners_, [id](const ListenerEntry& e) { return e.id == id; });
}

bool DisplayObject::dispatchTouch(TouchEvent event) {
    event.target = this;
    auto keepAlive = shared_from_this();
    // Because the copy is walked, a listener removed during this event is still called, and one
    // added waits for the next event.
    const auto listeners = touchListeners_;  // a listener may add or remove listeners
    bool claimed = false;
    for (const auto& entry : listeners) {
        if (entry.listener(event)) claimed = true;
    }
    return claimed;
}

void DisplayObject::draw(DrawContext&, const Affine&, double) const {}

void DisplayObject::advanceAnimations(double) {}

void Group::insert(const DisplayObjectPtr& child) { insertAt(children_.size(), child); }

void Group::insertAt(std::size_t index, const DisplayObjectPtr& child) {
    if (!child || child.get() == this) return;
    auto keepAlive = child;
    // Detached before the index is clamped, so within one group the index counts the list without
    // the child: moving a in [a, b, c] to 2 gives [b, c, a].
    if (child->parent_) child->parent_->detach(child.get());
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    // The child takes on the group's state, so a removed object put in a group on the display
    // counts as on it again.
    child->removed_ = removed_;
}

// Ranks the wanted children, parts them from the rest, then refills the tail by rank. For [a, b,
// c, d] and front {d, b}, the partition gives [a, c, b, d]; d has rank 0 and b rank 1, so the
// result is [a, c, d, b].
void Group::bringToFront(const std::vector<const DisplayObject*>& front) {
    std::unordered_map<const DisplayObject*, std::size_t> rank;
    rank.reserve(front.size());
    for (const DisplayObject* object : front)
        if (object && object->parent_ == this) rank.try_emplace(object, rank.size());
    if (rank.empty()) return;
    std::vector<DisplayObjectPtr> moved(rank.size());
    auto back = std::stable_partition(children_.begin(), children_.end(),
                                      [&rank](const DisplayObjectPtr& child) { return !rank.contains(child.get()); });
    for (auto it = back; it != children_.end(); ++it) moved[rank.at(it->get())] = std::move(*it);
    std::move(moved.begin(), moved.end(), back);
}

// The parent link is cleared before the erase, which may destroy the child. The child is not
// marked removed, since insertAt also uses this to move it between groups.
void Group::detach(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const DisplayObjectPtr& p) { return p.get() == child; });
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

Rect Group::localBounds() const {
    Rect bounds;
    // Hidden children count too. A group's width and height come from here, so each call walks
    // everything beneath it.
    for (const auto& child : children_) bounds.include(child->localTransform().apply(child->localBounds()));
    return bounds;
}

void Group::markRemoved() {
    for (const auto& child : children_) child->markRemoved();
    DisplayObject::markRemoved();
}

void Group::draw(DrawContext& context, const Affine& transform, double alpha) const {
    for (const auto& child : children_) {
        // Skipping a hidden group skips all it holds.
        if (!child->isVisible() || child->alpha() <= 0.0) continue;
        const Affine childTransform = transform * child->localTransform();
        // Opacity multiplies down the tree: a child at 0.5 in a group at 0.5 is drawn at 0.25.
        const double childAlpha = alpha * child->alpha();
        if (child->mask())
            context.drawMasked(*child, childTransform, childAlpha);
        else
            child->draw(context, childTransform, childAlpha);
    }
}

void Group::advanceAnimations(double nowMs) {
    // The copied pointers also keep a child alive if a listener removes it; it is still advanced
    // in this pass.
    const auto children = children_;  // a sprite listener may change the group
    for (const auto& child : children) child->advanceAnimations(nowMs);
}

}  // namespace platform
