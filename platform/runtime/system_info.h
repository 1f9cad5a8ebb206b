#pragma once
// Who the game runs on. The platform is started with one of these values, so tests and curious
// players can run the desktop build as a phone, a tablet or a console; HOGS_DEVICE names the
// profile ("desktop" when unset).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SystemInfo {
    std::string profile;       // the profile's name, e.g. "desktop"
    std::string appName = "Hogsworth";
    std::string appVersion = "1.0";
    std::string platformName;  // "Linux", "Android", "iPhone OS"
    std::string platformVersion;
    std::string model;         // device model, e.g. "iPad", "AFTB"
    std::string deviceName;
    std::string architecture;  // e.g. "x86_64", "iPad3,4"
    std::string environment;   // "simulator" for the desktop, "device" for the others
    std::string storeTarget;   // "none", "google", "amazon", "ouya", "apple"
    std::string build;         // the platform's build text, "year.number"
    int pixelWidth = 0;        // the screen in portrait terms: short side
    int pixelHeight = 0;       // long side
    // Reported by Android devices only.
    std::optional<double> androidDisplayWidthInches, androidDisplayHeightInches;

    // The named profile, or nothing for an unknown name.
    static std::optional<SystemInfo> profileNamed(std::string_view name);
    static const std::vector<std::string>& profileNames();
    // The profile HOGS_DEVICE names; throws std::invalid_argument naming the known profiles when
    // it names none of them.
    static SystemInfo fromEnvironment();
};

}  // namespace platform
