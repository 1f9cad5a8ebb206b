/*
 * Carries out the placing, colouring, transitions and removal of a component by forwarding to its
 * primary display object. A position is held as the object's x and y, taken as its centre; edges
 * are derived from it and half the size on each call and are not stored. initialize applies a
 * parameter set in a fixed order: id, parent, look, position, touch handler. Most accessors use
 * the object without asking isValid first, so it has to exist before they are called.
 */
#include "scripts/components/component_api.h"

#include "scripts/components/assertion.h"
#include "scripts/components/container.h"
#include "scripts/components/display_services.h"
#include "scripts/utils/log.h"

namespace components {

platform::Gradient displayGradient(const GradientColor& gradient) {
    return {utils::Color(gradient.color1).toDisplay(), utils::Color(gradient.color2).toDisplay(), gradient.direction};
}

double ComponentAPI::getWidth() const { return object().width(); }
double ComponentAPI::getHeight() const { return object().height(); }
double ComponentAPI::getX() const { return object().x(); }
// With x at 100 and a width of 40, left is 80 and right is 120; setLeft and setRight reverse this.
double ComponentAPI::getLeft() const { return object().x() - object().width() / 2; }
double ComponentAPI::getRight() const { return object().x() + object().width() / 2; }
double ComponentAPI::getY() const { return object().y(); }
double ComponentAPI::getTop() const { return object().y() - object().height() / 2; }
double ComponentAPI::getBottom() const { return object().y() + object().height() / 2; }
bool ComponentAPI::isVisible() const { return object().isVisible(); }
double ComponentAPI::getAlpha() const { return object().alpha(); }
double ComponentAPI::getAngle() const { return object().rotation(); }
double ComponentAPI::getXScale() const { return object().xScale(); }
double ComponentAPI::getYScale() const { return object().yScale(); }

platform::Point ComponentAPI::getGlobalCoordinates() const {
    // Off the display the answer is (0, 0), which a caller cannot tell from a real position at the
    // origin.
    if (!isValid()) return {0, 0};
    return object().localToContent({0, 0});
}

void ComponentAPI::setX(double x) { object().setX(x); }
void ComponentAPI::setY(double y) { object().setY(y); }
void ComponentAPI::setLeft(double left) { object().setX(left + object().width() / 2); }
void ComponentAPI::setRight(double right) { object().setX(right - object().width() / 2); }
void ComponentAPI::setTop(double top) { object().setY(top + object().height() / 2); }
void ComponentAPI::setBottom(double bottom) { object().setY(bottom - object().height() / 2); }
void ComponentAPI::setWidth(double width) { object().setWidth(width); }
void ComponentAPI::setHeight(double height) { object().setHeight(height); }

void ComponentAPI::setParent(const ComponentPtr& parent, const InsertParams* insertParams) {
    Container* container = parent ? parent->asContainer() : nullptr;
    // A null parent fails here as well. The check comes before parent_ is assigned, so a refused
    // call leaves the former parent in place.
    require(container && (parent->isLayout() || parent->isComposite()), "A parent must be a layout or a composite.");
    // Assigned before the insertion, so the component already knows its new parent while the
    // container takes it in. shared_from_this needs the component to be owned by a shared_ptr.
    parent_ = parent;
    container->_insertComponent(shared_from_this(), display.primaryObject, insertParams);
}

void ComponentAPI::setVisible(bool visible) { object().setVisible(visible); }
void ComponentAPI::setAlpha(double alpha) { object().setAlpha(alpha); }
void ComponentAPI::setAngle(double degrees) { object().setRotation(degrees); }

// Multiplies the present scale instead of replacing it: from 0.5, a call with 2 gives 1 and
// another gives 2. setXScale and setYScale replace the value.
void ComponentAPI::setScale(double scale) {
    object().setXScale(object().xScale() * scale);
    object().setYScale(object().yScale() * scale);
}

void ComponentAPI::setXScale(double scale) { object().setXScale(scale); }
void ComponentAPI::setYScale(double scale) { object().setYScale(scale); }

void ComponentAPI::setColor(ComponentColor& color) {
    // An object without a fill leaves both the caller's colour and fillColor_ untouched.
    if (!object().hasFill()) return;
    if (auto* gradient = std::get_if<GradientColor>(&color)) {
        // The colours are rewritten in the caller's gradient as components, so fillColor_ and the
        // caller end up with the same converted values.
        gradient->color1 = utils::Color(gradient->color1).components();
        gradient->color2 = utils::Color(gradient->color2).components();
        object().setFill(displayGradient(*gradient));
    } else {
        object().setFill(utils::Color(std::get<ColorList>(color)).toDisplay());
    }
    fillColor_ = color;
}

void ComponentAPI::setColor(const ColorList& color) {
    ComponentColor c = color;
    setColor(c);
}

void ComponentAPI::setColor(GradientColor& gradient) {
    // The variant holds a copy, so the converted colours have to be copied back below for the
    // caller to see them.
    ComponentColor c = gradient;
    setColor(c);
    if (auto* applied = std::get_if<GradientColor>(&c)) gradient = *applied;
}

void ComponentAPI::setStrokeColor(const ColorList& color) {
    if (object().hasStroke()) object().setStrokeColor(utils::Color(color).toDisplay());
}

void ComponentAPI::setStrokeWidth(double width) {
    if (object().hasStroke()) object().setStrokeWidth(width);
}

void ComponentAPI::setOnTouch(platform::TouchListener handler) {
    if (!listeners) listeners.emplace();
    // Copied before the handler is moved into the display object; the other way round, the stored
    // one could be left empty.
    listeners->onTouch = handler;
    object().addTouchListener(std::move(handler));
}

void ComponentAPI::setTouchableWhenInvisible(bool touchable) { object().setHitTestable(touchable); }

platform::TransitionHandle ComponentAPI::startTransition(ComponentTransitionParams& params, bool from) {
    // Edges are turned into centre positions only for absolute targets: left 10 with a width of 40
    // becomes x = 30. With delta set they are left as they are. Left wins over right and top over
    // bottom, and the result is written into the caller's params, replacing any x or y given
    // there.
    if (!params.delta) {
        const double width = object().width(), height = object().height();
        if (params.left) {
            params.x = *params.left + width / 2;
            params.left.reset();
        } else if (params.right) {
            params.x = *params.right - width / 2;
            params.right.reset();
        }
        if (params.top) {
            params.y = *params.top + height / 2;
            params.top.reset();
        } else if (params.bottom) {
            params.y = *params.bottom - height / 2;
            params.bottom.reset();
        }
    }
    if (!isValid()) utils::log.warn("Trying to preform transition on component without valid primaryObject");
    // Copied once the edges have become x and y, so that the transition gets them; the move below
    // then empties this copy and not the caller's params.
    platform::TransitionParams platformParams = params;
    auto& transitions = services::transitions();
    return from ? transitions.from(display.primaryObject, std::move(platformParams))
                : transitions.to(display.primaryObject, std::move(platformParams));
}

platform::TransitionHandle ComponentAPI::transitionFrom(ComponentTransitionParams& params) {
    return startTransition(params, true);
}

platform::TransitionHandle ComponentAPI::transitionTo(ComponentTransitionParams& params) {
    return startTransition(params, false);
}

void ComponentAPI::toBack() { object().toBack(); }
void ComponentAPI::toFront() { object().toFront(); }
// Only the sign changes, so a second call restores the picture, and a later setScale with a
// positive factor keeps it mirrored.
void ComponentAPI::flipHorizontal() { object().setXScale(-object().xScale()); }

void ComponentAPI::remove() {
    // The local pointer keeps the parent alive until the container has let go of the component and
    // the link is cleared.
    if (ComponentPtr parent = getParent()) {
        if (Container* container = parent->asContainer()) container->removeChild(*this);
        clearParent();
    }
    // Objects already off the display are passed over, so a repeated remove does not take them off
    // twice.
    if (display.primaryObject && display.primaryObject->isOnDisplay()) display.primaryObject->removeSelf();
    for (auto& [name, object] : display.objects)
        if (object && object->isOnDisplay()) object->removeSelf();
}

// False also for a component that has been made but not yet put on the display, not only for a
// removed one.
bool ComponentAPI::isValid() const { return display.primaryObject && display.primaryObject->isOnDisplay(); }

void ComponentAPI::initialize(ComponentAPI& component, ComponentParams& params) {
    // Without a horizontal or vertical position, a component is centred on 0 under a composite and
    // has its left or top edge at 0 elsewhere: 40 wide, it gets x = 0 in the first case and x = 20
    // in the second. The default is written into the caller's params.
    const bool underComposite = params.parent && params.parent->isComposite();
    if (!params.x && !params.left && !params.right) (underComposite ? params.x : params.left) = 0.0;
    if (!params.y && !params.top && !params.bottom) (underComposite ? params.y : params.top) = 0.0;

    if (params.id) component.setId(params.id);
    if (params.parent) {
        component.setParent(params.parent);
    } else if (platform::Stage* stage = services::stage(); stage && !component.object().parent()) {
        // Like every new display object, a component without a parent appears on the display.
        stage->scenes()->insert(component.display.primaryObject);
    }
    // Only an explicit false hides the component; an empty optional does not compare equal to
    // false.
    if (params.visible == false) component.setVisible(false);
    if (params.alpha) component.setAlpha(*params.alpha);
    if (params.scale) component.setScale(*params.scale);
    // Colours, strokes and the position follow the component rules even for classes that
    // replace them; those apply their own rules afterwards.
    if (params.color) component.ComponentAPI::setColor(*params.color);
    if (params.strokeColor) component.ComponentAPI::setStrokeColor(*params.strokeColor);
    if (params.strokeWidth) component.ComponentAPI::setStrokeWidth(*params.strokeWidth);
    if (params.touchableWhenInvisible == true) component.setTouchableWhenInvisible(true);

    // Placed after the scale and the stroke, since the edge setters read the width and height of
    // that moment. If several are given, x wins over left and left over right; the vertical values
    // follow the same order.
    if (params.x) component.ComponentAPI::setX(*params.x);
    else if (params.left) component.ComponentAPI::setLeft(*params.left);
    else if (params.right) component.ComponentAPI::setRight(*params.right);
    if (params.y) component.ComponentAPI::setY(*params.y);
    else if (params.top) component.ComponentAPI::setTop(*params.top);
    else if (params.bottom) component.ComponentAPI::setBottom(*params.bottom);

    if (params.onTouch) component.setOnTouch(params.onTouch);
}

}  // namespace components
