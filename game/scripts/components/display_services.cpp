/*
 * Looks up the running game's runtime on each call instead of holding on to it, so a changed
 * runtime is picked up at once. Most accessors go through runtime() and throw without one, while
 * stage() answers null. The touch dispatcher and the file folders live in a State record kept with
 * the running game, and the remaining functions turn image and font names into file paths.
 */
#include "scripts/components/display_services.h"

#include <filesystem>
#include <stdexcept>

#include "platform/runtime/runtime.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/running_game.h"

namespace components::services {

namespace {

platform::Runtime& runtime() {
    platform::Runtime* current = utils::runningGame().runtime();
    if (!current) throw std::logic_error("The display toolkit needs a running platform runtime.");
    return *current;
}

bool endsWith(std::string_view text, std::string_view end) {
    // The size test must come first: without it the subtraction would wrap for a text shorter than
    // the ending, and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

struct State {
    platform::TouchDispatcher* touchDispatcher = nullptr;
    // Made again when a new runtime brings another resource root.
    std::string root;
    // Empty until files() is first called, since the folders cannot be built before a resource
    // root is known.
    std::optional<platform::Files> files;
};

State& state() { return utils::runningGame().state<State>(); }

}  // namespace

platform::DisplayResourcesPtr resources() { return runtime().resources(); }
platform::Transitions& transitions() { return runtime().transitions(); }
platform::Timers& timers() { return runtime().timers(); }

const platform::Clock& clock() { return runtime().clock(); }

// Reuses the folders while the resource root stays the same. A new root destroys the earlier Files
// and builds another in its place, so callers should ask again instead of keeping the reference.
const platform::Files& files() {
    State& s = state();
    if (!s.files || s.root != runtime().resourceRoot()) {
        s.root = runtime().resourceRoot();
        s.files.emplace(platform::FolderRoots::standard(s.root));
    }
    return *s.files;
}

void setTouchDispatcher(platform::TouchDispatcher* dispatcher) { state().touchDispatcher = dispatcher; }

platform::TouchDispatcher& touches() {
    platform::TouchDispatcher* dispatcher = state().touchDispatcher;
    if (!dispatcher) throw std::logic_error("The display toolkit needs the game's touch dispatcher.");
    return *dispatcher;
}

platform::Stage* stage() {
    platform::Runtime* current = utils::runningGame().runtime();
    return current ? &current->stage() : nullptr;
}

std::string imageFile(const std::string& file, const std::optional<std::string>& directory) {
    // An unset and an empty directory mean the same. Otherwise "ui" and "a.png" are joined into
    // one path with the platform's separator.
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
    // The fallback for "Roboto Condensed" and also for names that are not recognised, so an
    // unknown family gives the regular face and no error.
    return "fonts/RobotoCondensed-Regular.ttf";
}

}  // namespace components::services
