#pragma once
// Small makers for what the menu screens draw over and over: a picture of a size at a centre, a
// filled and outlined box at a corner, a text, and a name on the display object so tests and
// display dumps can find it.
#include <optional>
#include <string>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"

namespace scenes::parts {

// An empty absolute layout inside the parent, its origin at the parent's (0, 0).
std::shared_ptr<components::AbsoluteLayout> group(const components::ComponentPtr& parent);
// A picture `width` by `height` centred on (x, y) of the parent.
std::shared_ptr<components::Image> picture(const components::ComponentPtr& parent, const std::string& file, double width,
                                           double height, double x, double y);
// A box with its top-left corner at (left, top) of the parent.
std::shared_ptr<components::Rectangle> box(const components::ComponentPtr& parent, double width, double height,
                                           double left, double top, const components::ColorList& fill,
                                           std::optional<components::ColorList> stroke = std::nullopt,
                                           double strokeWidth = 0);
// The menus' arrow button (next points right): `placed` gives its parent, place and action.
inline constexpr double ARROW_WIDTH = 25, ARROW_HEIGHT = 50, ARROW_MARGIN = 10;
controls::ButtonPtr arrow(controls::ButtonParams placed, bool next);
// Names the component's display object.
void name(const components::ComponentAPI& component, const std::string& displayName);

}  // namespace scenes::parts
