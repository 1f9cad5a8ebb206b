#pragma once
// A picture: a whole image file or one frame of a sheet, stretched to its width and height and
// multiplied by its fill colour (white leaves it as it is).
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/image_sheet.h"

namespace platform {

class Image : public DisplayObject {
public:
    // A file relative to the resource root, shown width x height.
    Image(std::string file, double width, double height);
    // A frame of a sheet (from 1), at its own size or stretched; std::out_of_range outside the sheet.
    Image(ImageSheetPtr sheet, int frame);
    Image(ImageSheetPtr sheet, int frame, double width, double height);

    const char* kind() const override { return "image"; }
    bool hasFill() const override { return true; }
    const std::string& file() const { return file_; }
    // The part of the file shown, in its pixels; empty for the whole file.
    const Rect& pixels() const { return pixels_; }
    void draw(DrawContext& context, const Affine& transform, double alpha) const override;

private:
    std::string file_;
    Rect pixels_;
    ImageSheetPtr sheet_;  // keeps the frame's sheet alive with the image
};

}  // namespace platform
