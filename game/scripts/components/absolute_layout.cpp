/*
 * Makes an empty group as the primary object, which must exist before ComponentAPI::initialize
 * places it, then applies the layout parameters.
 */
#include "scripts/components/absolute_layout.h"

namespace components {

std::shared_ptr<AbsoluteLayout> AbsoluteLayout::create(LayoutParams& params) {
    auto layout = make<AbsoluteLayout>();
    layout->display.primaryObject = std::make_shared<platform::Group>();
    ComponentAPI::initialize(*layout, params);
    LayoutAPI::initialize(*layout, params);
    return layout;
}

}  // namespace components
