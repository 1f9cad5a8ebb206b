#pragma once
// Level 1-15, Hold the Line: a 90-second countdown beside the hero's health bar, and Vido
// Enthusiasts and fork throwers coming from the three spawn points "Spawner 1" to "Spawner 3" in
// turn meanwhile, at most one of each kind every three seconds and never more than the kind's
// cap of spawned ones alive at once. At zero the door "Door" to the exit opens with the success
// sound. The countdown and its spawns stand still while the World is paused (the pause overlay,
// a dialog), so nothing opens or comes into a World that stands still.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "platform/timer/timers.h"
#include "scripts/components/text.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/levels/factory.h"

namespace levels::paradise {

class CountdownLevel {
public:
    struct MobCap {
        const char* entityName;
        std::size_t most;
    };

    static constexpr int MAX_TIME = 90;             // seconds
    static constexpr int SPAWN_COOLDOWN_TIME = 3;   // seconds between spawning passes
    static constexpr double TICK = 1000;            // ms
    static constexpr int NUMBER_OF_SPAWN_POINTS = 3;
    static constexpr const char* SPAWN_POINT_PREFIX = "Spawner ";
    static constexpr const char* DOOR = "Door";
    static constexpr double TEXT_SIZE = 30;
    static constexpr double TEXT_GAP = 10;   // right of the hero's bar
    static constexpr double TEXT_TOP = 5;    // below the screen's top
    // The most spawned enemies of each kind in the World at once.
    static constexpr std::array<MobCap, 2> MAX_MOB_COUNTS{{{"mob-01", 10}, {"mob-03", 2}}};

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks keep `module` for the run.
    static LevelParams params(const std::shared_ptr<CountdownLevel>& module);

    int timeLeft() const { return timeLeft_; }
    int lastSpawnedTime() const { return lastSpawnedTime_; }
    int totalSpawned() const { return totalSpawned_; }
    // The spawned enemies of the kind still counted against its cap.
    const std::vector<engine::EntityHandle>& spawned(const std::string& entityName) const;
    const std::shared_ptr<components::Text>& timeText() const { return timeText_; }
    bool counting() const;

private:
    void startPlay();
    void showCountdown(Level& level);
    void startCountdown(Level& level);
    void hold(bool paused);
    void tick(Level& level);
    void spawnPass(Level& level);
    void spawnOne(Level& level, const std::string& entityName);
    void endPlay();

    int timeLeft_ = MAX_TIME;
    int lastSpawnedTime_ = MAX_TIME;
    int totalSpawned_ = 0;
    std::map<std::string, std::vector<engine::EntityHandle>> spawnedLists_;
    std::shared_ptr<components::Text> timeText_;
    platform::TimerHandle countdownTimer_;
};

}  // namespace levels::paradise
