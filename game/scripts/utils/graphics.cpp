/*
 * Chooses a quality level and resolves image paths against that level's folder. The factories and
 * the path getters all go through one cached lookup, which reads the level on a miss. The level
 * itself is read lazily from the settings, so init has to come first to supply the device and the
 * images. The state belongs to the running game, and changing the level empties the lookup cache.
 */
#include "scripts/utils/graphics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "scripts/services/analytics_sink.h"
#include "scripts/services/settings.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace utils::GraphicsUtil {

namespace {

constexpr std::array<const char*, HIGHEST_LEVEL> LEVEL_FOLDERS = {"g/l/", "g/m/", "g/h/"};

struct Found {
    std::string path;
    int scale = HIGHEST_LEVEL;
};

struct State {
    platform::DisplayResourcesPtr resources;
    Device device;
    std::optional<int> level;
    std::map<std::string, Found> found;  // by the path as callers give it
};

State& state() { return utils::runningGame().state<State>(); }

// Returns a reference into the cache. Later insertions leave it valid, as std::map does not move
// its nodes, but init and setGraphicsLevel drop the entries, so it must not be kept across them.
const Found& find(const std::string& path) {
    State& s = state();
    if (auto hit = s.found.find(path); hit != s.found.end()) return hit->second;
    std::string inFolder = path;
    std::replace(inFolder.begin(), inFolder.end(), '\\', '/');
    if (inFolder.starts_with('/')) inFolder.erase(0, 1);
    // The fallback keeps the path exactly as given; only folder candidates use the version with
    // forward slashes and no leading one. At the highest level the loop does not run at all.
    Found result{path, HIGHEST_LEVEL};
    for (int level = getGraphicsLevel(); level < HIGHEST_LEVEL; ++level) {
        const std::string candidate = LEVEL_FOLDERS[level] + inFolder;
        if (displayResources()->images().exists(candidate)) {
            result = {candidate, level};
            break;
        }
    }
    return s.found.emplace(path, result).first->second;
}

}  // namespace

int defaultGraphicsLevel(const Device& device) {
    if (device.isFireTv) return 3;
    // For 960 x 640 pixels on 480 x 320 content both ratios are 2, which gives level 2.
    const double s = std::min(device.pixelLongSide / device.contentLongSide,
                              device.pixelShortSide / device.contentShortSide);
    if (s <= 1) return 0;
    if (s < 1.5) return 1;
    if (s < 2.5) return 2;
    return device.isIos ? 3 : 2;
}

void init(platform::DisplayResourcesPtr resources, const Device& device) {
    state() = State{std::move(resources), device, std::nullopt, {}};
}

const platform::DisplayResourcesPtr& displayResources() {
    if (!state().resources) throw std::logic_error("The graphics are used before start-up handed them the display.");
    return state().resources;
}

int getGraphicsLevel() {
    State& s = state();
    if (!s.level) {
        const int stored = services::SettingsService::get<int>(services::SettingsService::Setting::GRAPHICS,
                                                               defaultGraphicsLevel(s.device));
        // A stored value outside the range is pulled to the nearest level, which keeps the index
        // into LEVEL_FOLDERS valid.
        s.level = std::clamp(stored, 0, HIGHEST_LEVEL);
        services::AnalyticsSink::logEvent("graphics", {{"level", std::to_string(*s.level)}});
    }
    return *s.level;
}

void setGraphicsLevel(int level) {
    State& s = state();
    if (level < 0 || level > HIGHEST_LEVEL) {
        utils::log.warn("Graphics level " + std::to_string(level) + " refused: the levels are 0 to " +
                        std::to_string(HIGHEST_LEVEL) + ".");
        return;
    }
    // Skips only a level already read or set in this run; before that, even an equal level is
    // saved.
    if (s.level && *s.level == level) return;
    s.found.clear();
    s.level = level;
    services::SettingsService::save(services::SettingsService::Setting::GRAPHICS, level);
}

std::string getImagePath(const std::string& path) { return find(path).path; }
int getImageScale(const std::string& path) { return find(path).scale; }

platform::ImageSheetPtr newImageSheet(const std::string& path, SheetOptions& options) {
    const Found& image = find(path);
    const auto scale = static_cast<std::size_t>(image.scale);
    if (options.border > 0 && scale < options.scaleMultipliers.size()) {
        const double m = options.scaleMultipliers[scale];
        const double across = std::floor(options.sheetContentWidth / options.frameWidth);
        const double down = std::floor(options.sheetContentHeight / options.frameHeight);
        const double borders = 2 * options.border;
        options.frameWidth *= m;
        options.frameHeight *= m;
        // Borders are taken out, the rest is scaled, and the borders are put back. With border 1,
        // frames of 64 and a sheet 132 wide, two frames fit across; at 0.5 the width becomes (132
        // - 4) * 0.5 + 4 = 68, which is two frames of 32 with 2 of border each. The frame counts
        // must be taken before the frame sizes change.
        options.sheetContentWidth = (options.sheetContentWidth - borders * across) * m + borders * across;
        options.sheetContentHeight = (options.sheetContentHeight - borders * down) * m + borders * down;
    }
    return std::make_shared<const platform::ImageSheet>(displayResources()->images(), image.path, options);
}

std::shared_ptr<platform::Image> newImageRect(const std::string& file, double width, double height) {
    return std::make_shared<platform::Image>(getImagePath(file), width, height);
}

std::shared_ptr<platform::Image> newImageRect(platform::Group& parent, const std::string& file, double width,
                                              double height) {
    return parent.make<platform::Image>(getImagePath(file), width, height);
}

}  // namespace utils::GraphicsUtil
