#pragma once
// Scenes by dotted name ("scripts.scenes.title"; a slash path names the same scene), one
// current scene and at most one overlay over it. Scene changes and overlays can be animated
// with a named effect; the events each scene hears, in order:
//   going from A to B:  B.create, A.exit, (effect), A.didExit, B.enter, then A is destroyed
//   showing overlay O:  O.create, (effect), O.enter, parent.overlayBegan
//   hiding overlay O:   O.exit, (effect), O.didExit, parent.overlayEnded, then O is destroyed
// Reloading exits the current scene and creates and enters it again with its last parameters.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/scene.h"
#include "platform/scene/scene_effects.h"

namespace platform {

class Transitions;

struct SceneOptions {
    std::string effect;  // empty or unknown: none
    double time = 500.0;
    SceneParams params;
    bool isModal = false;  // overlays only: the scene beneath takes no touches
};

class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    // Scenes are drawn inside `layer`; effects are tweened through `transitions`.
    SceneManager(const GroupPtr& layer, Transitions& transitions, double contentWidth, double contentHeight);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // "scripts/scenes/title" and "scripts.scenes.title" are one name.
    static std::string canonicalName(std::string_view name);

    void registerScene(std::string_view name, Factory factory);
    bool isRegistered(std::string_view name) const;

    // Throws std::invalid_argument for a name that is not registered.
    void gotoScene(std::string_view name, SceneOptions options = {});
    void showOverlay(std::string_view name, SceneOptions options = {});
    void hideOverlay(std::string_view effect = {}, double time = 500.0);
    void reloadScene();
    // Ends the overlay and the current scene, each with its exit and did-exit, without effects:
    // the game shuts down. The manager stays usable.
    void leaveAll();

    // The canonical name of the current scene; empty before the first.
    std::string currentSceneName() const;
    Scene* currentScene() const { return current_.get(); }
    Scene* overlay() const { return overlay_.get(); }
    bool isChanging() const { return changing_; }

    // Follows the content area's size (after a rotation); effects zoom about its centre.
    void setContentSize(double width, double height);

private:
    std::unique_ptr<Scene> make(std::string_view name);
    void finishChange();
    void finishHide();
    void endOverlayWithoutEffect();
    // "did exit", the view removed, the parent told when it was an overlay, then purged.
    void destroy(std::unique_ptr<Scene> scene, const SceneParams& params, Scene* overlayParent = nullptr);
    SceneEvent eventFor(const SceneParams& params) { return {params, *this}; }

    GroupPtr layer_;
    SceneEffects effects_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::unique_ptr<Scene> current_;
    SceneParams currentParams_;
    std::unique_ptr<Scene> overlay_;
    SceneParams overlayParams_;
    std::unique_ptr<Scene> hiding_;  // an overlay whose hide effect runs
    SceneParams hidingParams_;
    DisplayObjectPtr modalBlocker_;
    bool changing_ = false;
    std::unique_ptr<Scene> leaving_;  // the scene whose exit effect runs
    SceneParams leavingParams_;
    double contentWidth_, contentHeight_;
};

}  // namespace platform
