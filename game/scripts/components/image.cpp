/*
 * Checks the required parameters, builds a platform image from either a file or a sheet frame, and
 * hands it to the common initialisation. The checks run first because the optionals are
 * dereferenced without another test.
 */
#include "scripts/components/image.h"

#include "platform/display/image.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"

namespace components {

std::shared_ptr<Image> Image::create(ImageParams& params) {
    require(params.width.has_value(), "An image needs a width.");
    require(params.height.has_value(), "An image needs a height.");
    require(params.file || params.sheet, "An image needs a file or a sheet.");
    auto image = make<Image>();
    // The sheet is looked at only when no file is given. An unset frame means frame 1, the first.
    if (params.file)
        image->display.primaryObject = std::make_shared<platform::Image>(services::imageFile(*params.file, params.directory),
                                                                         *params.width, *params.height);
    else
        image->display.primaryObject =
            std::make_shared<platform::Image>(params.sheet, params.frame.value_or(1), *params.width, *params.height);
    initialize(*image, params);
    return image;
}

}  // namespace components
