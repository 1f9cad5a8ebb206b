#pragma once
// Level 1-8, the Farmer's yard. The Farmer is introduced as the play starts and his health bar
// stays under the hero's all through. A fire burns in the yard in a ring of stones; the hero's
// first step near the fire brings up a word on its heat. Feeding the Farmer bacon takes the
// stones away (he scatters them as he charges), and hurting him puts them back. The level is won
// 2000 ms after the Farmer dies.
#include <functional>
#include <memory>

#include "platform/scene/scene_manager.h"
#include "r/templates/one_shot_trigger.h"
#include "scripts/levels/factory.h"

namespace levels::paradise {

class FarmerLevel {
public:
    static constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-8/level.json";
    static constexpr const char* FOLDER = "r/worlds/paradise/levels/1-8/";
    static constexpr const char* FIRE_PICTURE = "r/worlds/paradise/levels/1-8/fire_intro/fire.png";
    static constexpr const char* FIRE_BUFFER = "fireBuffer";
    static constexpr const char* TO_FIRE = "toFire";
    static constexpr double BOSS_TOTAL = 200;

    FarmerLevel() = default;
    FarmerLevel(const FarmerLevel&) = delete;
    FarmerLevel& operator=(const FarmerLevel&) = delete;

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<FarmerLevel>& module);

    bool fireIntroduced() const { return fireLesson_.hasFired(); }
    bool fireBuffered() const { return fireBuffered_; }

private:
    void startPlay(Level& level);
    void introduceFarmer(Level& level, std::function<void()> onStart);
    void fireReached(Level& level);
    void farmerFed();
    void farmerHurt(Level& level, const utils::EventArgs& args);

    templates::OneShotTrigger fireLesson_;
    bool fireBuffered_ = true;
};

}  // namespace levels::paradise
