#pragma once
// Level 1-12, Piston Works: the hero learns pistons. The first time anyone walks into the
// lesson area the hero stops, the view goes to the piston "Piston" and he explains what pistons
// do, what they are for here and what to do next, over a still World. On the map, the piston
// fired by the plate in front of it shoves the bushel along a dyke too narrow for the hero onto
// the plate that opens the way to the exit.
#include <memory>

#include "platform/scene/scene_manager.h"
#include "r/templates/one_shot_trigger.h"
#include "scripts/levels/factory.h"

namespace levels::paradise {

class PistonLessonLevel {
public:
    static constexpr const char* LESSON_AREA = "callback.instructions";
    static constexpr const char* PISTON = "Piston";

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<PistonLessonLevel>& module);

    bool pistonInstructionsShown() const { return lesson_.hasFired(); }

private:
    void showLesson(Level& level);

    templates::OneShotTrigger lesson_;
};

}  // namespace levels::paradise
