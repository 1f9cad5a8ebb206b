/*
 * Keeps the children list in step with the platform group that draws the children, and offers two
 * ways to empty it. removeReferences drops the records of a whole tree and leaves the display
 * alone, while removeChildren takes the children off the display. The background rectangle is made
 * on first use by the stroke setters and is parented to the container like other children.
 */
#include "scripts/components/container.h"

#include <algorithm>

#include "scripts/components/rectangle.h"

namespace components {

platform::Group& Container::contentGroup() const { return static_cast<platform::Group&>(object()); }

void Container::append(Child child, const platform::DisplayObjectPtr& displayObject) {
    children_.push_back(std::move(child));
    if (displayObject) contentGroup().insert(displayObject);
}

void Container::_insertComponent(const ComponentPtr& child, const platform::DisplayObjectPtr& displayObject,
                                 const InsertParams*) {
    append({child, nullptr}, displayObject);
}

void Container::removeChild(const ComponentAPI& child) {
    // Matches by address, so an equal but distinct component is not taken; a child that is not in
    // the list leaves it unchanged.
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Child& c) { return c.component.get() == &child; });
    if (it != children_.end()) children_.erase(it);
}

void Container::removeReferences() {
    if (ComponentPtr parent = getParent()) {
        if (Container* container = parent->asContainer()) container->removeChild(*this);
        clearParent();
    }
    // Taken out first: a child letting go of its parent would otherwise change the list walked.
    std::vector<Child> children = std::move(children_);
    // A moved-from vector has no promised contents, so it is emptied explicitly. When a nested
    // container below calls removeChild on this one, it then finds nothing to erase.
    children_.clear();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (it->component && (it->component->isLayout() || it->component->isComposite()))
            if (Container* container = it->component->asContainer()) container->removeReferences();
        *it = {};
    }
    display.background.reset();
}

void Container::removeChildren() {
    for (std::size_t i = children_.size(); i-- > 0;) {
        // With three children i runs 2, 1, 0. If removing entry 2 also took entry 1 out, the size
        // is 1 when i is 1, and the index is skipped.
        if (i >= children_.size()) continue;  // a removal took more than its own entry
        // A copy, because remove() erases the list's entry and could otherwise destroy the
        // component while it is still running.
        Child child = children_[i];
        if (child.component) child.component->remove();
        else if (child.object && child.object->isOnDisplay()) child.object->removeSelf();
    }
}

platform::Point Container::toGlobalCoordinates(double x, double y) const {
    // Without a valid display object there is no group to convert through, so the point comes back
    // as given.
    if (!isValid()) return {x, y};
    return contentGroup().localToContent({x, y});
}

platform::Point Container::toLocalCoordinates(double x, double y) const { return contentGroup().contentToLocal({x, y}); }

ComponentAPI& Container::background() {
    if (!display.background) {
        RectangleParams params;
        params.width = getWidth();
        params.height = getHeight();
        params.color = ColorList{0, 0, 0, 0};
        params.strokeColor = ColorList{0, 0, 0, 0};
        params.strokeWidth = 2;
        params.parent = shared_from_this();
        if (centresBackground()) params.x = 0, params.y = 0;
        display.background = Rectangle::create(params);
        // New children are drawn in front, so the rectangle has to be moved behind those already
        // there.
        display.background->toBack();
    }
    return *display.background;
}

void Container::setStrokeColor(const ColorList& color) { background().setStrokeColor(color); }
void Container::setStrokeWidth(double width) { background().setStrokeWidth(width); }

}  // namespace components
