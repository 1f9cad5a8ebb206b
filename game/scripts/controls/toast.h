#pragma once
// A short message, optionally with an image, near the bottom of the screen, fading out by
// itself. Each call shows a new toast at once (no queue: toasts close together overlap). A toast
// belongs to no screen: it sits on the display's top layer, takes no touches, and removes itself
// when its fade ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/absolute_layout.h"
#include "scripts/utils/color.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/value_text.h"

namespace controls::Toast {

inline constexpr double DEFAULT_LENGTH = 5000;  // ms
inline constexpr double HORIZONTAL_MARGIN = 20;
inline constexpr double BOTTOM_MARGIN = 75;
inline constexpr double FONT_SIZE = 14;
inline constexpr std::string_view FONT = utils::Fonts::defaultFont;
inline constexpr double VERTICAL_PADDING = 5;
inline constexpr double HORIZONTAL_PADDING = 10;
inline constexpr const char* BACKGROUND_IMAGE = "images/common/toast_bg.png";

// The widest a toast may be: the screen width less a margin each side, taken once, at the
// first toast.
double maxWidth();

struct ToastImage {
    std::string file;
    // Both required.
    std::optional<double> width, height;
    std::optional<utils::ColorList> color;
    // Drawn over the message area instead of beside it.
    bool ignore = false;
};

struct ToastOptions {
    std::string message;
    std::optional<ToastImage> image;
};

void show(const ToastOptions& options, double displayTime = DEFAULT_LENGTH);
void show(const std::string& message, double displayTime = DEFAULT_LENGTH);
inline void show(const char* message, double displayTime = DEFAULT_LENGTH) { show(std::string(message), displayTime); }
// For options read from data: a text is the message; a record has `message` and optionally
// `image` ({file, width, height, color, ignore}). Anything else fails with "The first argument
// to Toast.show must be a string or a table." (AssertionError).
void show(const utils::Value& options, double displayTime = DEFAULT_LENGTH);

// The toasts on screen now, oldest first.
std::vector<std::shared_ptr<components::AbsoluteLayout>> shown();

}  // namespace controls::Toast
