#pragma once
// TrueType fonts by file and size, opened once. Measuring needs no window: SDL_ttf works alone.
#include <map>
#include <string>
#include <utility>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontStore {
public:
    explicit FontStore(std::string resourceRoot);
    ~FontStore();
    FontStore(const FontStore&) = delete;
    FontStore& operator=(const FontStore&) = delete;

    // Sizes are in whole pixels (rounded, at least 1). Throws std::runtime_error naming the file
    // when the font cannot be opened.
    TTF_Font& font(const std::string& file, double size);
    // Width of the text on one line.
    double lineWidth(const std::string& file, double size, const std::string& text);
    // Height of one line, and the distance from one line to the next.
    double lineHeight(const std::string& file, double size);
    double lineSkip(const std::string& file, double size);
    // White text on transparent, ARGB; the caller frees it. Null (logged) on failure.
    SDL_Surface* renderLine(const std::string& file, double size, const std::string& text);

private:
    std::string root_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace platform
