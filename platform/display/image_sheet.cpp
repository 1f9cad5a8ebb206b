/*
 * Turns sheet options into a list of frames in declared units, from explicit rectangles or a
 * computed grid, and checks them on construction. Lookups then only index that list, and
 * framePixels scales a frame to the file's real pixels.
 */
#include "platform/display/image_sheet.h"

#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

// Turns the store's empty answer into an exception, so no sheet is built on an unknown size.
PixelSize readSize(ImageStore& images, const std::string& file) {
    const auto size = images.pixelSize(file);
    if (!size) throw std::runtime_error("cannot read the image sheet " + file);
    return *size;
}

}  // namespace

ImageSheet::ImageSheet(ImageStore& images, std::string file, const ImageSheetOptions& options)
    : ImageSheet(file, readSize(images, file), options) {}

ImageSheet::ImageSheet(std::string file, PixelSize filePixels, const ImageSheetOptions& options)
    : file_(std::move(file)), filePixels_(filePixels) {
    const double contentW = options.sheetContentWidth > 0 ? options.sheetContentWidth : filePixels.width;
    const double contentH = options.sheetContentHeight > 0 ? options.sheetContentHeight : filePixels.height;
    if (contentW <= 0 || contentH <= 0) throw std::invalid_argument("image sheet " + file_ + " has no size");
    // File pixels per declared unit: a 512 pixel wide file declared as 1024 gives 0.5, so a frame
    // from 100 to 164 is read from pixels 50 to 82.
    scaleX_ = filePixels.width / contentW;
    scaleY_ = filePixels.height / contentH;

    if (!options.frames.empty()) {
        for (const SheetFrame& f : options.frames)
            if (f.width <= 0 || f.height <= 0)
                throw std::invalid_argument("image sheet " + file_ + " has a frame without a size");
        frames_ = options.frames;
        return;
    }
    if (options.frameWidth <= 0 || options.frameHeight <= 0)
        throw std::invalid_argument("image sheet " + file_ + " needs a frame width and height");
    const double b = std::max(0.0, options.border);
    const double cellW = options.frameWidth + 2 * b, cellH = options.frameHeight + 2 * b;
    // The small addition keeps a quotient that rounding left just under a whole number from losing
    // a column.
    const int across = static_cast<int>(std::floor(contentW / cellW + 1e-9));
    const int down = static_cast<int>(std::floor(contentH / cellH + 1e-9));
    const int fit = across * down;
    const int count = options.numFrames > 0 ? options.numFrames : fit;
    // A count of 0 arises when no number was asked for and not even one cell fits.
    if (count > fit || count == 0)
        throw std::invalid_argument("image sheet " + file_ + " holds " + std::to_string(fit) + " frames, not " +
                                    std::to_string(count));
    frames_.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Row by row from the top left. With 30 unit frames, a border of 1 and 3 across, cells are
        // 32 wide; i = 4 is column 1, row 1, at (33, 33).
        const int col = i % across, row = i / across;
        frames_.push_back({b + col * cellW, b + row * cellH, options.frameWidth, options.frameHeight});
    }
}

const SheetFrame& ImageSheet::frame(int index) const {
    if (index < 1 || index > numFrames())
        throw std::out_of_range("image sheet " + file_ + " has no frame " + std::to_string(index));
    return frames_[static_cast<std::size_t>(index - 1)];
}

Rect ImageSheet::framePixels(int index) const {
    const SheetFrame& f = frame(index);
    return {f.x * scaleX_, f.y * scaleY_, (f.x + f.width) * scaleX_, (f.y + f.height) * scaleY_};
}

}  // namespace platform
