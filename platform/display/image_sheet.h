#pragma once
// One image file cut into frames: a uniform grid (optionally with a border of pixels around
// every frame) or explicit rectangles. Frame sizes and positions are given for the declared sheet
// content size; a smaller (or larger) file is mapped onto it in proportion.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/image_store.h"

namespace platform {

struct SheetFrame {
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
};

struct ImageSheetOptions {
    // The grid: frame size, how many frames (0: every frame that fits), the border kept around
    // each frame. Ignored when explicit frames are given.
    double frameWidth = 0.0, frameHeight = 0.0;
    int numFrames = 0;
    double border = 0.0;
    std::vector<SheetFrame> frames;
    // The sheet's size in the units above; 0 means the file's own pixel size.
    double sheetContentWidth = 0.0, sheetContentHeight = 0.0;
};

class ImageSheet {
public:
    // Reads the file's pixel size from the store. Throws std::invalid_argument for options that
    // make no frames, std::runtime_error when the file cannot be read.
    ImageSheet(ImageStore& images, std::string file, const ImageSheetOptions& options);
    // For a file whose pixel size is already known.
    ImageSheet(std::string file, PixelSize filePixels, const ImageSheetOptions& options);

    const std::string& file() const { return file_; }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    // Frames count from 1; an index outside the sheet is an std::out_of_range.
    // The frame in declared units: its display size.
    const SheetFrame& frame(int index) const;
    // The frame's rectangle in the file's pixels.
    Rect framePixels(int index) const;

private:
    std::string file_;
    PixelSize filePixels_;
    double scaleX_ = 1.0, scaleY_ = 1.0;
    std::vector<SheetFrame> frames_;
};

using ImageSheetPtr = std::shared_ptr<const ImageSheet>;

}  // namespace platform
