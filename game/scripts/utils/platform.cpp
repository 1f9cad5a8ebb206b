/*
 * Derives the platform flags from the identity strings and keeps them in the running game's state,
 * so they are all false until init runs and again after a reset.
 */
#include "scripts/utils/platform.h"

#include "scripts/utils/running_game.h"

namespace utils::Platform {

namespace {

Flags& current() { return runningGame().state<Flags>(); }

}  // namespace

// The flags are independent: an "AFTB" Android device with the amazon target sets three.
Flags flagsFor(const Identity& identity) {
    Flags flags;
    flags.IS_AMAZON = identity.storeTarget == "amazon";
    flags.IS_ANDROID = identity.platformName == "Android";
    flags.IS_IOS = identity.platformName == "iPhone OS";
    flags.IS_OUYA = identity.storeTarget == "ouya";
    flags.IS_SIMULATOR = identity.environment == "simulator";
    flags.IS_FIRE_TV = identity.model.starts_with("AFT");
    return flags;
}

void init(const Identity& identity) { current() = flagsFor(identity); }

const Flags& flags() { return current(); }

}  // namespace utils::Platform
