#pragma once
// Draws a display tree into the window (or the offscreen surface) through SDL2's renderer, one
// pass per frame, with a texture cache, and saves the drawn frame as a PNG.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"
#include "platform/display/viewport.h"

struct SDL_Renderer;

namespace platform {

class Renderer {
public:
    // The renderer is owned by the caller and outlives this object. Image and font paths are
    // relative to resourceRoot.
    // Images and fonts come from the shared resources of that root (DisplayResources::forRoot).
    Renderer(SDL_Renderer* renderer, std::string resourceRoot);
    Renderer(SDL_Renderer* renderer, DisplayResourcesPtr resources);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to the letterbox colour (black), draws the tree in content units mapped by the
    // viewport. Presenting is the caller's: save a frame after render and before presenting.
    void render(const Group& root, const Viewport& viewport);
    // Writes what the renderer's target holds to a PNG file; false (with a logged reason) on failure.
    bool saveFrame(const std::string& path);
    // Bytes of texture memory held by the cache.
    std::size_t textureMemoryBytes() const;
    // Lets go of every cached texture (they are made again when next drawn).
    void purgeTextures();
    DisplayResources& resources();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
