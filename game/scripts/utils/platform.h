#pragma once
// What the game runs on, decided once at start-up from the identity the platform was started
// with (the desktop build is the simulator; a named profile can make it another device).
#include <string>

namespace utils::Platform {

// The identity fields the flags are read from, filled by start-up from the platform's own.
struct Identity {
    std::string platformName;  // "Android", "iPhone OS", "Mac OS X", "Win", ...
    std::string storeTarget;   // the store the build targets: "amazon", "ouya", "google", ...
    std::string model;         // the device model, e.g. "AFTB" for a Fire TV
    std::string environment;   // "simulator" on the desktop, "device" on a device
};

struct Flags {
    bool IS_AMAZON = false;
    bool IS_ANDROID = false;
    bool IS_IOS = false;
    bool IS_OUYA = false;
    bool IS_SIMULATOR = false;
    bool IS_FIRE_TV = false;
};

Flags flagsFor(const Identity& identity);

// Start-up computes the flags once; they never change afterwards. All false before.
void init(const Identity& identity);
const Flags& flags();

}  // namespace utils::Platform
