/*
 * Loads image files with SDL_image, converts them to ARGB8888 and keeps the surfaces by the file
 * name as given. Size queries go through the same cache as pixel access, so asking for a size
 * decodes the file.
 */
#include "platform/display/image_store.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <system_error>

namespace platform {

ImageStore::ImageStore(std::string resourceRoot) : root_(std::move(resourceRoot)) {}

ImageStore::~ImageStore() { clear(); }

std::string ImageStore::pathOf(const std::string& file) const {
    const std::filesystem::path p(file);
    if (p.is_absolute() || root_.empty()) return file;
    return (std::filesystem::path(root_) / p).string();
}

bool ImageStore::exists(const std::string& file) const {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(pathOf(file), ec);
}

// The returned surface stays the store's: callers must not free it, nor keep it past clear().
SDL_Surface* ImageStore::surface(const std::string& file) {
    if (auto it = surfaces_.find(file); it != surfaces_.end()) return it->second;
    SDL_Surface* loaded = IMG_Load(pathOf(file).c_str());
    if (!loaded) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot load image %s: %s", file.c_str(), IMG_GetError());
    } else if (loaded->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // One format for everything: textures and mask sampling read it directly.
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = converted;
        if (!loaded)
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot convert image %s: %s", file.c_str(), SDL_GetError());
    }
    // Failures are stored as null too, so a bad file is decoded and logged once, not on each
    // request.
    surfaces_[file] = loaded;
    return loaded;
}

std::optional<PixelSize> ImageStore::pixelSize(const std::string& file) {
    const SDL_Surface* s = surface(file);
    if (!s) return std::nullopt;
    return PixelSize{s->w, s->h};
}

void ImageStore::clear() {
    for (auto& [file, s] : surfaces_)
        if (s) SDL_FreeSurface(s);
    surfaces_.clear();
}

}  // namespace platform
