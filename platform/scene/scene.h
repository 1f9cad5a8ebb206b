#pragma once
// A screen of the game. The scene manager makes the scene's view (a display group) before
// "create" and removes it after "did exit"; a scene that is left is destroyed (purged) as soon
// as the next one has been entered, so every visit builds the screen anew.
#include <any>
#include <string>

#include "platform/display/display_object.h"

namespace platform {

class SceneManager;

// Scene parameters are whatever the caller hands over (a record, callbacks); the scene that
// receives them knows their type.
using SceneParams = std::any;

struct SceneEvent {
    const SceneParams& params;
    SceneManager& manager;
};

class Scene {
public:
    virtual ~Scene() = default;

    virtual void create(const SceneEvent&) {}
    virtual void enter(const SceneEvent&) {}
    virtual void exit(const SceneEvent&) {}
    virtual void didExit(const SceneEvent&) {}
    // The scene beneath an overlay hears when one is shown over it and when it has gone.
    virtual void overlayBegan(Scene& /*overlay*/) {}
    virtual void overlayEnded(Scene& /*overlay*/) {}

    // Valid from "create" until the view is removed after "did exit".
    Group& view() const { return *view_; }
    const GroupPtr& viewPtr() const { return view_; }
    const std::string& sceneName() const { return name_; }
    // For an overlay: the scene it is shown over; otherwise nullptr.
    Scene* parentScene() const { return parent_; }

private:
    friend class SceneManager;
    GroupPtr view_;
    std::string name_;
    Scene* parent_ = nullptr;
};

}  // namespace platform
