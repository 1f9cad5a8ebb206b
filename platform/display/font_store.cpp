/*
 * Opens TrueType fonts through SDL_ttf, keeps them by file and pixel size, and uses them to
 * measure and rasterise single lines. Measuring and drawing both go through font(), so they share
 * the same open handles. The measuring calls let its exception through, while renderLine turns it
 * into a logged null.
 */
#include "platform/display/font_store.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace platform {

namespace {

// 12.4 gives 12 and 12.5 gives 13; 0.2 would round to 0 and is raised to 1.
int pixelSize(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

}  // namespace

FontStore::FontStore(std::string resourceRoot) : root_(std::move(resourceRoot)) {
    // Counted by SDL_ttf: every store holds the library open until it goes.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

FontStore::~FontStore() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font& FontStore::font(const std::string& file, double size) {
    // The key holds the rounded size, so 11.8 and 12.2 share one open font.
    const auto key = std::make_pair(file, pixelSize(size));
    if (auto it = fonts_.find(key); it != fonts_.end()) return *it->second;
    const std::filesystem::path p(file);
    const std::string path = p.is_absolute() || root_.empty() ? file : (std::filesystem::path(root_) / p).string();
    TTF_Font* opened = TTF_OpenFont(path.c_str(), key.second);
    if (!opened) throw std::runtime_error("cannot open font " + file + ": " + TTF_GetError());
    // Only opened fonts are stored; a failed file is tried again, and throws again, on the next
    // call.
    fonts_[key] = opened;
    return *opened;
}

double FontStore::lineWidth(const std::string& file, double size, const std::string& text) {
    int w = 0, h = 0;
    // Returns before the font is looked up, so empty text measures 0 even if the font cannot be
    // opened.
    if (text.empty()) return 0.0;
    if (TTF_SizeUTF8(&font(file, size), text.c_str(), &w, &h) != 0) return 0.0;
    return w;
}

double FontStore::lineHeight(const std::string& file, double size) { return TTF_FontHeight(&font(file, size)); }

double FontStore::lineSkip(const std::string& file, double size) { return TTF_FontLineSkip(&font(file, size)); }

SDL_Surface* FontStore::renderLine(const std::string& file, double size, const std::string& text) {
    TTF_Font* f = nullptr;
    try {
        f = &font(file, size);
    } catch (const std::runtime_error& e) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", e.what());
        return nullptr;
    }
    // SDL_ttf refuses text of zero width, so an empty line is rendered as a space and still yields
    // a surface.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, text.empty() ? " " : text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot draw text: %s", TTF_GetError());
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    return argb;
}

}  // namespace platform
