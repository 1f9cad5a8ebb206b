#include "scripts/components/display_services.h"

#include <filesystem>
#include <stdexcept>

#include "platform/runtime/runtime.h"
#include "scripts/utils/fonts.h"

namespace components::services {

namespace {

platform::Runtime& runtime() {
    platform::Runtime* current = platform::Runtime::current();
    if (!current) throw std::logic_error("The display toolkit needs a running platform runtime.");
    return *current;
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

platform::TouchDispatcher* touchDispatcher = nullptr;

}  // namespace

platform::DisplayResourcesPtr resources() { return runtime().resources(); }
platform::Transitions& transitions() { return runtime().transitions(); }
platform::Timers& timers() { return runtime().timers(); }

const platform::Clock& clock() { return runtime().clock(); }

const platform::Files& files() {
    // Made again when a new runtime brings another resource root.
    static std::string root;
    static std::optional<platform::Files> files;
    if (!files || root != runtime().resourceRoot()) {
        root = runtime().resourceRoot();
        files.emplace(platform::FolderRoots::standard(root));
    }
    return *files;
}

void setTouchDispatcher(platform::TouchDispatcher* dispatcher) { touchDispatcher = dispatcher; }

platform::TouchDispatcher& touches() {
    if (!touchDispatcher) throw std::logic_error("The display toolkit needs the game's touch dispatcher.");
    return *touchDispatcher;
}

platform::Stage* stage() {
    platform::Runtime* current = platform::Runtime::current();
    return current ? &current->stage() : nullptr;
}

std::string imageFile(const std::string& file, const std::optional<std::string>& directory) {
    if (!directory || directory->empty()) return file;
    return (std::filesystem::path(*directory) / file).string();
}

platform::ImageSheetPtr newImageSheet(const std::string& file, const platform::ImageSheetOptions& options) {
    return std::make_shared<const platform::ImageSheet>(resources()->images(), imageFile(file), options);
}

std::string fontFile(std::string_view font) {
    if (endsWith(font, ".ttf") || endsWith(font, ".otf")) return std::string(font);
    if (font == utils::Fonts::titleFont) return "fonts/Comfortaa-Bold.ttf";
    if (font == "Roboto Condensed Bold") return "fonts/RobotoCondensed-Bold.ttf";
    return "fonts/RobotoCondensed-Regular.ttf";
}

}  // namespace components::services
