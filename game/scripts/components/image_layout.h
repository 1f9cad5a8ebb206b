#pragma once
// A layout tied to the image sheet whose frames its children show: the tile map keeps one per
// tileset of a layer.
#include "platform/display/image_sheet.h"
#include "scripts/components/layout_api.h"

namespace components {

struct ImageLayoutParams : LayoutParams {
    platform::ImageSheetPtr sheet;  // required
};

class ImageLayout : public LayoutAPI {
public:
    static std::shared_ptr<ImageLayout> create(ImageLayoutParams& params);
    static std::shared_ptr<ImageLayout> create(ImageLayoutParams&& params) { return create(params); }

    const platform::ImageSheetPtr& getSheet() const { return sheet_; }

private:
    ImageLayout() = default;
    friend class ComponentAPI;
    platform::ImageSheetPtr sheet_;
};

}  // namespace components
