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
    if (stroke) {
        p.strokeColor = *stroke;
        p.strokeWidth = strokeWidth;
    }
    p.parent = parent;
    return components::Rectangle::create(p);
}

void name(const components::ComponentAPI& component, const std::string& displayName) {
    component.display.primaryObject->name = displayName;
}

}  // namespace scenes::parts
