#pragma once
// Image files under the resource root, decoded once and kept, so that sizes are known without a
// renderer (sheets and tests work headless) and the renderer makes each texture from memory.
#include <map>
#include <optional>
#include <string>

struct SDL_Surface;

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

class ImageStore {
public:
    explicit ImageStore(std::string resourceRoot);
    ~ImageStore();
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    const std::string& root() const { return root_; }
    // The file's path on disk: relative paths are under the root, absolute ones stay.
    std::string pathOf(const std::string& file) const;
    // A regular file is there (nothing is decoded): the graphics levels fall back on it.
    bool exists(const std::string& file) const;
    // Nothing, with a logged reason, when the file is missing or cannot be decoded.
    std::optional<PixelSize> pixelSize(const std::string& file);
    // The decoded pixels, owned by the store; null when the file cannot be read.
    SDL_Surface* surface(const std::string& file);
    // Forgets every decoded file (failed ones are tried again).
    void clear();

private:
    std::string root_;
    std::map<std::string, SDL_Surface*> surfaces_;  // null: tried and failed
};

}  // namespace platform
