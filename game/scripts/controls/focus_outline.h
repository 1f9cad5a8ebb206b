#pragma once
// The outline a focused widget shows: a transparent rectangle stroked in the focus colour over
// the widget's box, its top-left corner at the widget's origin, hidden until focus arrives.
#include <memory>

#include "scripts/components/component_api.h"
#include "scripts/components/rectangle.h"

namespace controls {

inline std::shared_ptr<components::Rectangle> focusOutline(double width, double height,
                                                           const components::ComponentPtr& parent) {
    components::RectangleParams outline;
    outline.width = width;
    outline.height = height;
    outline.left = 0.0;
    outline.top = 0.0;
    outline.color = components::ColorList{0, 0, 0, 0};
    outline.strokeColor = components::FOCUS_COLOR;
    outline.strokeWidth = 2.0;
    outline.visible = false;
    outline.parent = parent;
    return components::Rectangle::create(outline);
}

}  // namespace controls
