#pragma once
// The whole display: a root group holding the scene layer and, above every scene, the top layer
// (dialogs, toasts, debug overlays). Scenes go into scenes(); the renderer draws root().
#include "platform/display/display_object.h"

namespace platform {

class Stage {
public:
    Stage() : root_(std::make_shared<Group>()) {
        scenes_ = root_->make<Group>();
        top_ = root_->make<Group>();
        root_->name = "root";
        scenes_->name = "scenes";
        top_->name = "top";
    }
    const GroupPtr& root() const { return root_; }
    const GroupPtr& scenes() const { return scenes_; }
    const GroupPtr& top() const { return top_; }
    // Moves every sprite on to the frame time.
    void advanceAnimations(double nowMs) { root_->advanceAnimations(nowMs); }

private:
    GroupPtr root_, scenes_, top_;
};

}  // namespace platform
