#pragma once
// A change a cut scene makes in a FUNCTION action that the level needs afterwards (a door
// opened, an entity let go). A skip ends the cut scene without running the actions left, so the
// cut scene's onComplete makes the change again; only the first of the two calls makes it.
#include <functional>
#include <optional>
#include <utility>

#include "scripts/engine/cut_scene.h"

namespace levels::templates {

class SkipSafeStep {
public:
    explicit SkipSafeStep(std::function<void()> change) : change_(std::move(change)) {}

    // As each play begins: the change is due again.
    void reset() { done_ = false; }
    bool isDone() const { return done_; }
    // Makes the change unless this play has made it already.
    void run();
    // The FUNCTION action that makes it. The step must outlive the cut scene (a level module's
    // member lives for the whole run).
    engine::CutSceneAction action(std::optional<double> time = {});

private:
    std::function<void()> change_;
    bool done_ = false;
};

}  // namespace levels::templates
