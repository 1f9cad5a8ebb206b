/*
 * Builds pan and dialogue actions and wraps lists of them in scripts that pause the World. The two
 * public wrappers differ in who ends the pause: the one for use during play resumes the World
 * itself, the one for the level's start leaves that to its callback.
 */
#include "r/templates/pan_dialogue.h"

#include <utility>

#include "scripts/engine/world.h"

namespace levels::templates {

namespace {

engine::CutSceneScript overPausedWorld(std::vector<engine::CutSceneAction> actions, std::function<void()> onComplete) {
    engine::CutSceneScript script;
    script.actions = std::move(actions);
    script.pauseWorld = true;
    script.onComplete = std::move(onComplete);
    return script;
}

}  // namespace

engine::CutSceneAction panAlong(std::string pathName) {
    return {.kind = engine::CameraPanAction{.pathName = std::move(pathName)}};
}

engine::CutSceneAction panTo(engine::CutScenePoint point) {
    return {.kind = engine::CameraPanAction{.path = std::vector<engine::CutScenePoint>{point}}};
}

engine::CutSceneAction dialogue(std::string text, std::string portrait) {
    return {.kind = engine::DialogAction{.text = std::move(text),
                                         .image = engine::DialogImage{.file = std::move(portrait), .width = PORTRAIT_SIZE, .height = PORTRAIT_SIZE}}};
}

engine::CutSceneScript panAndDialogue(std::vector<engine::CutSceneAction> actions, std::function<void()> followUp) {
    return overPausedWorld(std::move(actions), [followUp = std::move(followUp)] {
        // Resumed first, so that followUp acts on a running World and may pause it again for a
        // scene of its own.
        engine::World::resume();
        // Calling an empty std::function would throw, and followUp is empty by default.
        if (followUp) followUp();
    });
}

engine::CutSceneScript panAndDialogueAtStart(std::vector<engine::CutSceneAction> actions, std::function<void()> onStartCallback) {
    return overPausedWorld(std::move(actions), std::move(onStartCallback));
}

}  // namespace levels::templates
