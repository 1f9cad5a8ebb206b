/*
 * Reduces a build text to one of two graphics generations and keeps the answer in the running
 * game's state, where later readers find it.
 */
#include "scripts/utils/engine_info.h"

#include <charconv>

#include "scripts/enums.h"
#include "scripts/utils/running_game.h"

namespace utils::EngineInfo {

namespace {

struct State {
    std::string_view version = Enums::EngineGraphicsVersion::V2;
};

std::string_view& current() { return runningGame().state<State>().version; }

}  // namespace

std::string_view graphicsVersionOf(std::string_view build) {
    double number = 0;
    // A text of five characters or fewer keeps 0 and so counts as V1.
    if (build.size() > 5) std::from_chars(build.data() + 5, build.data() + build.size(), number);
    return number < 2000 ? Enums::EngineGraphicsVersion::V1 : Enums::EngineGraphicsVersion::V2;
}

void init(std::string_view build) { current() = graphicsVersionOf(build); }

std::string_view getGraphicsVersion() { return current(); }

}  // namespace utils::EngineInfo
