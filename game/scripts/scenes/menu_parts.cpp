/*
 * Wraps the component and control factories, so a screen gives a few plain values and gets back
 * the created object. Each maker fills a parameter struct and returns what the factory made. The
 * arrow maker also passes its button through the naming helper.
 */
#include "scripts/scenes/menu_parts.h"

#include "platform/display/display_object.h"

namespace scenes::parts {

std::shared_ptr<components::AbsoluteLayout> group(const components::ComponentPtr& parent) {
    components::LayoutParams p;
    p.parent = parent;
    return components::AbsoluteLayout::create(p);
}

std::shared_ptr<components::Image> picture(const components::ComponentPtr& parent, const std::string& file, double width,
                                           double height, double x, double y) {
    components::ImageParams p;
    p.file = file;
    p.width = width;
    p.height = height;
    p.x = x;
    p.y = y;
    p.parent = parent;
    return components::Image::create(p);
}

std::shared_ptr<components::Rectangle> box(const components::ComponentPtr& parent, double width, double height,
                                           double left, double top, const components::ColorList& fill,
                                           std::optional<components::ColorList> stroke, double strokeWidth) {
    components::RectangleParams p;
    p.width = width;
    p.height = height;
    p.left = left;
    p.top = top;
    p.color = fill;
    // Without a stroke neither outline field is set, so a strokeWidth passed alone has no effect.
    if (stroke) {
        p.strokeColor = *stroke;
        p.strokeWidth = strokeWidth;
    }
    p.parent = parent;
    return components::Rectangle::create(p);
}

// The parameters arrive as a copy, so the caller's struct stays as it was. Whatever it held for
// backgrounds, width and height is replaced here.
controls::ButtonPtr arrow(controls::ButtonParams placed, bool next) {
    placed.backgrounds = controls::ButtonBackgrounds{
        .up = next ? "images/world_chooser/right_arrow_up.png" : "images/world_chooser/left_arrow_up.png",
        .down = next ? "images/world_chooser/right_arrow_down.png" : "images/world_chooser/left_arrow_down.png"};
    placed.width = ARROW_WIDTH;
    placed.height = ARROW_HEIGHT;
    controls::ButtonPtr made = controls::Button::create(placed);
    name(*made->getLayout(), next ? "arrow.next" : "arrow.previous");
    return made;
}

// The component can be const because only the display object behind it changes. That object must
// already exist.
void name(const components::ComponentAPI& component, const std::string& displayName) {
    component.display.primaryObject->name = displayName;
}

}  // namespace scenes::parts
