/*
 * Builds a picture from a whole file or a sheet frame and passes its source pixels, bounds and
 * fill to the draw context.
 */
#include "platform/display/image.h"

#include "platform/display/draw_context.h"

namespace platform {

Image::Image(std::string file, double width, double height) : file_(std::move(file)) {
    setWidth(width);
    setHeight(height);
}

Image::Image(ImageSheetPtr sheet, int frame)
    : Image(sheet, frame, sheet->frame(frame).width, sheet->frame(frame).height) {}

// The file name and frame rectangle are read before sheet_ takes the pointer over, which relies on
// the members' declaration order.
Image::Image(ImageSheetPtr sheet, int frame, double width, double height)
    : file_(sheet->file()), pixels_(sheet->framePixels(frame)), sheet_(std::move(sheet)) {
    setWidth(width);
    setHeight(height);
}

void Image::draw(DrawContext& context, const Affine& transform, double alpha) const {
    context.drawImage(file_, pixels_, localBounds(), fill(), transform, alpha);
}

}  // namespace platform
