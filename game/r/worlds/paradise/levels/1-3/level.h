#pragma once
// Level 1-3, the barn. The level opens on the pen, where Vido Enthusiasts hold the farm's pigs,
// and on the barn. Inside the barn (its roof hidden while the hero is in) Dr. Vaze asks the hero
// down the trapdoor into his laboratory, where he fits the hero's arm: bacon becomes the hero's
// ammunition in the second slot, for this and every later level, and the hero is built anew in
// the barn. The level is won by the exit, or 2000 ms after the pen patrol is wiped out.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "r/templates/one_shot_trigger.h"
#include "r/templates/skip_safe_step.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/levels/factory.h"

namespace levels::paradise {

class BarnLevel {
public:
    static constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-3/level.json";
    static constexpr const char* DR_VAZE = "Dr. Vaze";
    static constexpr const char* AFTER_LAB_LOCATION = "After Lab Location";
    static constexpr const char* PEN_PATROL = "penPatrol";
    static constexpr double WIN_WAIT = 2000;  // ms
    static constexpr int SPEECH_TICKS = 50;

    BarnLevel() = default;
    // Its steps call back into it: it stays where it was made.
    BarnLevel(const BarnLevel&) = delete;
    BarnLevel& operator=(const BarnLevel&) = delete;

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<BarnLevel>& module);

    bool inside() const { return inside_; }
    int nbrOfEnters() const { return nbrOfEnters_; }
    bool laboratoryEntered() const { return laboratory_.hasFired(); }
    bool baconGiven() const { return giveBacon_.isDone(); }
    const std::vector<engine::EntityHandle>& penPatrolEntities() const { return penPatrolEntities_; }

private:
    void startPlay(Level& level);
    void findPenPatrol();
    void endPlay();
    void showIntroduction(Level& level, std::function<void()> onStart);
    void barnEntered();
    void barnLeft();
    void laboratoryReached(Level& level);
    void giveBacon();
    void penPatrolHit(Level& level);

    bool inside_ = false;
    int nbrOfEnters_ = 0;
    templates::OneShotTrigger laboratory_;
    templates::SkipSafeStep giveBacon_{[this] { giveBacon(); }};
    // The win is asked for once, though every later hit of a Vido Enthusiast finds the patrol gone.
    bool penPatrolWinAsked_ = false;
    std::vector<engine::EntityHandle> penPatrolEntities_;
    // The play bacon is given in: the laboratory's cut scene may end after it.
    std::weak_ptr<Level> level_;
};

}  // namespace levels::paradise
