#include "platform/dialogs/browser.h"

#include <SDL.h>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {
bool isWebAddress(const std::string& url) { return url.starts_with("https://") || url.starts_with("http://"); }
}  // namespace

bool Browser::openURL(const std::string& url) {
    requests_.push_back(url);
    // A file name or a program's scheme in a content file must not start anything else.
    if (!isWebAddress(url) || runtime_.isHeadless()) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
