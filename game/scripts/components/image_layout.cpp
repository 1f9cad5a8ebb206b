/*
 * Builds a layout around a new, empty group and keeps the given sheet beside it; a null sheet is
 * refused before anything is created.
 */
#include "scripts/components/image_layout.h"

#include "scripts/components/assertion.h"

namespace components {

std::shared_ptr<ImageLayout> ImageLayout::create(ImageLayoutParams& params) {
    require(params.sheet != nullptr, "An image layout requires a sheet.");
    auto layout = make<ImageLayout>();
    layout->sheet_ = params.sheet;
    layout->display.primaryObject = std::make_shared<platform::Group>();
    ComponentAPI::initialize(*layout, params);
    LayoutAPI::initialize(*layout, params);
    return layout;
}

}  // namespace components
