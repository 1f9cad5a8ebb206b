#pragma once
// The images and fonts of one resource root, shared by the objects that measure them and the
// renderer that draws them.
#include <memory>
#include <string>

#include "platform/display/font_store.h"
#include "platform/display/image_store.h"

namespace platform {

class DisplayResources {
public:
    explicit DisplayResources(std::string resourceRoot) : images_(resourceRoot), fonts_(resourceRoot), root_(resourceRoot) {}
    // One shared set per root while anyone holds it (the renderer and the game meet here).
    static std::shared_ptr<DisplayResources> forRoot(const std::string& resourceRoot);

    const std::string& root() const { return root_; }
    ImageStore& images() { return images_; }
    FontStore& fonts() { return fonts_; }

private:
    ImageStore images_;
    FontStore fonts_;
    std::string root_;
};

using DisplayResourcesPtr = std::shared_ptr<DisplayResources>;

}  // namespace platform
