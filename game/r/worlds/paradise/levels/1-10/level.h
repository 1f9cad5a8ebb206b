#pragma once
// Level 1-10, the Vegans. Vegan Prime waits by the first paddock's gates; walking up to her tells
// the Vegans' story in three pictures, after which she leaves, the gates open and carrots come
// into the third ammunition slot. Further on, lessons explain converting Vido Enthusiasts, Vegans
// holding pressure switches down, Vegans holding Vido Enthusiasts up and commanding a Vegan onto
// a switch. John, who wanders the farm, is sent back to his point whenever he reaches his area.
#include <memory>

#include "platform/scene/scene_manager.h"
#include "r/templates/one_shot_trigger.h"
#include "scripts/levels/factory.h"
#include "scripts/utils/event_args.h"

namespace levels::paradise {

class VegansLevel {
public:
    static constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-10/level.json";
    static constexpr const char* VEGAN_PRIME = "Vegan Prime";
    static constexpr const char* JOHN = "John";
    static constexpr const char* JOHN_POINT = "JohnPoint";
    static constexpr const char* STORY_PICTURES = "r/worlds/paradise/levels/1-10/vegan_intro/";
    static constexpr int STORY_PICTURE_COUNT = 3;
    static constexpr double STORY_PICTURE_TIME = 3000;  // ms

    VegansLevel() = default;
    // Its listeners call back into it: it stays where it was made.
    VegansLevel(const VegansLevel&) = delete;
    VegansLevel& operator=(const VegansLevel&) = delete;

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<VegansLevel>& module);

    bool vegansIntroduced() const { return vegansIntroduced_.hasFired(); }
    bool switchesIntroduced1Part1() const { return switchesIntroduced1Part1_.hasFired(); }
    bool switchesIntroduced1Part2() const { return switchesIntroduced1Part2_.hasFired(); }
    bool harassmentIntroduced() const { return harassmentIntroduced_.hasFired(); }
    bool switchesIntroduced2() const { return switchesIntroduced2_.hasFired(); }
    bool finalCutScenePlayed() const { return finalCutScenePlayed_.hasFired(); }

private:
    void startPlay();
    void tellStory(Level& level);
    void endStory();
    void giveCarrots();
    void teachConverting(Level& level);
    void teachHoldingSwitches(Level& level, const utils::EventArgs& args);
    void teachHarassment(Level& level);
    void teachCommanding(Level& level);
    void closeLessons(Level& level, const utils::EventArgs& args);
    void stopJohn(const utils::EventArgs& args);

    templates::OneShotTrigger vegansIntroduced_;
    templates::OneShotTrigger switchesIntroduced1Part1_;
    templates::OneShotTrigger switchesIntroduced1Part2_;
    templates::OneShotTrigger harassmentIntroduced_;
    templates::OneShotTrigger switchesIntroduced2_;
    templates::OneShotTrigger finalCutScenePlayed_;
};

}  // namespace levels::paradise
