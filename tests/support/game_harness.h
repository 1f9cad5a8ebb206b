#pragma once
// The harness for the game's modules: while it lives the running game reaches its runtime, and
// its end resets the running game before the runtime goes.
#include <utility>

#include "scripts/utils/running_game.h"
#include "testing/harness/harness.h"

namespace harness {

class GameHarness : public Harness {
public:
    explicit GameHarness(HarnessOptions options = {}) : Harness(std::move(options)) {
        utils::runningGame().attach(runtime());
    }
    ~GameHarness() { utils::runningGame().reset(); }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;
};

}  // namespace harness
