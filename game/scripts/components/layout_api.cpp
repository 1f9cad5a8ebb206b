/*
 * Gives layouts their geometry, transitions, child insertion and removal on top of one display
 * group. The stored position is the group's top-left corner, so centre, right and bottom values
 * are converted with the current width and height on each read and write. Transition targets go
 * through the same conversion before they reach the platform's transitions.
 */
#include "scripts/components/layout_api.h"

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"

namespace components {

double LayoutAPI::getWidth() const { return width_ ? *width_ : object().width(); }
double LayoutAPI::getHeight() const { return height_ ? *height_ : object().height(); }
// With the group at x 100 and a width of 40, left is 100, the centre is 120 and right is 140; the
// setters below undo the same sums.
double LayoutAPI::getX() const { return object().x() + getWidth() / 2; }
double LayoutAPI::getLeft() const { return object().x(); }
double LayoutAPI::getRight() const { return object().x() + getWidth(); }
double LayoutAPI::getY() const { return object().y() + getHeight() / 2; }
double LayoutAPI::getTop() const { return object().y(); }
double LayoutAPI::getBottom() const { return object().y() + getHeight(); }

// Place 0 and places past the last child give null. The pointer refers into children_, so do not
// hold it across an insertion or removal.
const Child* LayoutAPI::getChild(std::size_t index) const {
    if (index < 1 || index > children_.size()) return nullptr;
    return &children_[index - 1];
}

bool LayoutAPI::isRemoved() const { return !object().isOnDisplay(); }

// The background's left edge is set after its width, so it lines up with the group's left edge at
// the new size. The group's own x is untouched: the layout's left stays put and its centre moves.
void LayoutAPI::setWidth(double width) {
    ComponentAPI& bg = background();
    bg.setWidth(width);
    bg.setLeft(0);
    width_ = width;
}

// The group's y is untouched, so the top stays while the centre and bottom, which are worked out
// from the height, move.
void LayoutAPI::setHeight(double height) { height_ = height; }
void LayoutAPI::setX(double x) { object().setX(x - getWidth() / 2); }
void LayoutAPI::setLeft(double left) { object().setX(left); }
void LayoutAPI::setRight(double right) { object().setX(right - getWidth()); }
void LayoutAPI::setY(double y) { object().setY(y - getHeight() / 2); }
void LayoutAPI::setTop(double top) { object().setY(top); }
void LayoutAPI::setBottom(double bottom) { object().setY(bottom - getHeight()); }

// Rewrites absolute targets in params into the group's corner position: with a width of 100, a
// right of 300 becomes x 200, and so does an x of 250. Because x and y are changed in place, a
// params object serves one call. Deltas pass unchanged, since an offset is the same for the corner
// and the centre.
platform::TransitionHandle LayoutAPI::startTransition(ComponentTransitionParams& params, bool from) {
    if (!params.delta) {
        const double width = getWidth(), height = getHeight();
        if (params.x) {
            params.x = *params.x - width / 2;
        } else if (params.left) {
            params.x = *params.left;
            params.left.reset();
        } else if (params.right) {
            params.x = *params.right - width;
            params.right.reset();
        }
        if (params.y) {
            params.y = *params.y - height / 2;
        } else if (params.top) {
            params.y = *params.top;
            params.top.reset();
        } else if (params.bottom) {
            params.y = *params.bottom - height;
            params.bottom.reset();
        }
    }
    platform::TransitionParams platformParams = params;
    auto& transitions = services::transitions();
    return from ? transitions.from(display.primaryObject, std::move(platformParams))
                : transitions.to(display.primaryObject, std::move(platformParams));
}

platform::TransitionHandle LayoutAPI::transitionFrom(ComponentTransitionParams& params) {
    return startTransition(params, true);
}

platform::TransitionHandle LayoutAPI::transitionTo(ComponentTransitionParams& params) {
    return startTransition(params, false);
}

// The layout must already be owned by a shared_ptr, because shared_from_this throws otherwise.
void LayoutAPI::insert(const ComponentPtr& child, const InsertParams* insertParams) {
    require(child && (child->isComponent() || child->isLayout()),
            "A layout can only have a component or a layout inserted into it.");
    child->setParent(shared_from_this(), insertParams);
}

void LayoutAPI::insertDisplayObject(const platform::DisplayObjectPtr& object) {
    require(object != nullptr, "insertDisplayObject should operate only on raw display objects.");
    // The entry's component is null, which marks the child as a bare display object.
    append({nullptr, object}, object);
}

// Unlinks from the parent first, then takes down the children and the display objects. The
// isOnDisplay checks skip objects that have already left the display.
void LayoutAPI::remove() {
    if (ComponentPtr parent = getParent()) {
        if (Container* container = parent->asContainer()) container->removeChild(*this);
        clearParent();
    }
    removeChildren();
    if (!primaryIsPlatformWidget_ && object().isOnDisplay()) object().removeSelf();
    for (auto& [name, object] : display.objects)
        if (object && object->isOnDisplay()) object->removeSelf();
}

// The size is stored before the position because setX, setRight and their vertical partners read
// it: width 100 with right 300 puts the group at x 200. Writing width_ directly, not through
// setWidth, avoids creating a background.
void LayoutAPI::initialize(LayoutAPI& layout, LayoutParams& params) {
    if (params.width) layout.width_ = params.width;
    if (params.height) layout.height_ = params.height;
    if (params.x) layout.setX(*params.x);
    else if (params.left) layout.setLeft(*params.left);
    else if (params.right) layout.setRight(*params.right);
    if (params.y) layout.setY(*params.y);
    else if (params.top) layout.setTop(*params.top);
    else if (params.bottom) layout.setBottom(*params.bottom);
}

}  // namespace components
