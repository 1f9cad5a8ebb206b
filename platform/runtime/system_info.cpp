/*
 * Holds a fixed table of device descriptions and picks one by name or from the environment. Two
 * helpers fill the fields the entries share, the table is built once on first use, and every
 * lookup reads that one table. Callers get copies of an entry, so changing one does not affect
 * later lookups.
 */
#include "platform/runtime/system_info.h"

#include <cstdlib>
#include <stdexcept>

namespace platform {

namespace {

// The build text of this platform; its number from the sixth character on marks the graphics
// generation (2000 and above: colours on 0..1, masks placed from the centre).
constexpr const char* PLATFORM_BUILD = "2025.3100";

// Decided when compiling, so it names the architecture the program was built for: a 32-bit x86
// build on a 64-bit machine still says "i386".
const char* hostArchitecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "i386";
#else
    return "unknown";
#endif
}

// Fills what all profiles have in common. The device name starts as the model and the environment
// as "device"; the desktop profile overwrites both afterwards. Sides are given short before long,
// whichever way the device is held.
SystemInfo device(const char* profile, const char* platformName, const char* platformVersion, const char* model,
                  const char* architecture, const char* store, int shortSide, int longSide) {
    SystemInfo info;
    info.profile = profile;
    info.platformName = platformName;
    info.platformVersion = platformVersion;
    info.model = model;
    info.deviceName = model;
    info.architecture = architecture;
    info.environment = "device";
    info.storeTarget = store;
    info.build = PLATFORM_BUILD;
    info.pixelWidth = shortSide;
    info.pixelHeight = longSide;
    return info;
}

// Adds the physical size, which the other profiles leave unset. Pixels over inches give the
// density: 1080 / 2.43 is about 444 per inch for the phone, 1080 / 3.375 is 320 for the
// televisions.
SystemInfo android(const char* profile, const char* model, const char* store, int shortSide, int longSide,
                   double inchesShort, double inchesLong) {
    SystemInfo info = device(profile, "Android", "4.4.2", model, "armeabi-v7a", store, shortSide, longSide);
    info.androidDisplayWidthInches = inchesShort;
    info.androidDisplayHeightInches = inchesLong;
    return info;
}

std::vector<SystemInfo> makeProfiles() {
    SystemInfo desktop = device("desktop", "Linux", "", "Desktop", hostArchitecture(), "none", 720, 1280);
    desktop.environment = "simulator";
    desktop.deviceName = "Desktop simulator";
    return {
        desktop,
        android("android-phone", "Nexus 5", "google", 1080, 1920, 2.43, 4.31),
        // Televisions report their pixels at television density.
        android("ouya", "OUYA Console", "ouya", 1080, 1920, 3.375, 6.0),
        android("fire-tv", "AFTB", "amazon", 1080, 1920, 3.375, 6.0),
        device("ipad", "iPhone OS", "7.1", "iPad", "iPad3,4", "apple", 1536, 2048),
        device("iphone", "iPhone OS", "7.1", "iPhone", "iPhone5,2", "apple", 640, 1136),
    };
}

// The local static is built on the first call, once even with several threads, and is never
// changed, so references into it stay valid.
const std::vector<SystemInfo>& profiles() {
    static const std::vector<SystemInfo> all = makeProfiles();
    return all;
}

}  // namespace

// The match is exact and case-sensitive: "ipad" is found, "iPad" is not.
std::optional<SystemInfo> SystemInfo::profileNamed(std::string_view name) {
    for (const SystemInfo& p : profiles())
        if (p.profile == name) return p;
    return std::nullopt;
}

// Taken from the table itself, in its order, so a new profile appears here and in the error text
// below without further work.
const std::vector<std::string>& SystemInfo::profileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const SystemInfo& p : profiles()) n.push_back(p.profile);
        return n;
    }();
    return names;
}

SystemInfo SystemInfo::fromEnvironment() {
    const char* requested = std::getenv("HOGS_DEVICE");
    // An unset variable and one set to nothing both choose the desktop; any other text has to
    // match a profile.
    const std::string name = requested && *requested ? requested : "desktop";
    if (auto info = profileNamed(name)) return *info;
    std::string known;
    for (const std::string& n : profileNames()) known += (known.empty() ? "" : ", ") + n;
    throw std::invalid_argument("HOGS_DEVICE names no device profile: \"" + name + "\" (known: " + known + ")");
}

}  // namespace platform
