#pragma once
// One picture of a prop's look: an image file shown at a size, optionally tinted, for a sprite's
// children, state sets and rotatables.
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/image.h"
#include "scripts/engine/rgb.h"

namespace sprites {

std::shared_ptr<components::Image> imagePart(const std::string& file, double width, double height,
                                             const std::optional<engine::Rgb>& tint = std::nullopt);

}  // namespace sprites
