#pragma once
// A picture of an image file, or of one frame of an image sheet, stretched to its width and height.
#include "platform/display/image_sheet.h"
#include "scripts/components/component_api.h"

namespace components {

struct ImageParams : ComponentParams {
    std::optional<double> width, height;  // required
    // An image file (relative to `directory`, the resource root when unset), or a sheet's frame
    // (from 1). The file wins when both are given.
    std::optional<std::string> file;
    std::optional<std::string> directory;
    platform::ImageSheetPtr sheet;
    std::optional<int> frame;
};

class Image : public ComponentAPI {
public:
    static std::shared_ptr<Image> create(ImageParams& params);
    static std::shared_ptr<Image> create(ImageParams&& params) { return create(params); }

private:
    Image() = default;
    friend class ComponentAPI;
};

}  // namespace components
