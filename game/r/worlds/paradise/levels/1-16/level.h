#pragma once
// Level 1-16, the graveyard: the world's last boss. When the hero walks in among the graves the
// Ruvavar rises from his open grave and is introduced; then his health bar shows, the grave stays
// open, three spawners start sending Vido Enthusiasts and he walks straight out to his waypoint
// before he hunts the hero. Only Vegans hurt him; the level is won 2000 ms after he dies.
#include <memory>

#include "platform/scene/scene_manager.h"
#include "r/templates/one_shot_trigger.h"
#include "scripts/engine/entity_handle.h"
#include "scripts/levels/factory.h"

namespace levels::paradise {

class GraveyardLevel {
public:
    static constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-16/level.json";
    static constexpr const char* FOLDER = "r/worlds/paradise/levels/1-16/";
    static constexpr const char* BOSS_SPAWN = "BossSpawn";
    static constexpr const char* BOSS_WAYPOINT = "BossWaypoint";
    static constexpr const char* GRAVE_OPEN = "graveOpen";
    static constexpr const char* SPAWNER_PREFIX = "EnthusiastSpawner";
    static constexpr int SPAWNERS = 3;
    static constexpr double RISE_TIME = 5000;  // ms the cut scene waits while he rises
    static constexpr double BOSS_COLOR[3] = {203, 214, 76};
    static constexpr double BOSS_HPS = 200;
    static constexpr const char* BOSS_CAPTION = "The Ruvavar";

    GraveyardLevel() = default;
    // Its cut scene calls back into it: it stays where it was made.
    GraveyardLevel(const GraveyardLevel&) = delete;
    GraveyardLevel& operator=(const GraveyardLevel&) = delete;

    static platform::SceneManager::Factory build();
    // The level's parameters, whose hooks and listeners keep `module` for the run.
    static LevelParams params(const std::shared_ptr<GraveyardLevel>& module);

    bool bossIntroduced() const { return intro_.hasFired(); }
    bool bossCreated() const { return bossCreated_; }
    const engine::EntityHandle& bossEntity() const { return bossEntity_; }

private:
    void startPlay();
    void introReached(Level& level, const utils::EventArgs& args);
    // Once per play; a later call only ends the rise of the boss already built.
    void createBoss(bool skipRise);
    void introEnded(Level& level);
    void bossHit(Level& level, const utils::EventArgs& args);

    templates::OneShotTrigger intro_;
    bool bossCreated_ = false;
    engine::EntityHandle bossEntity_;
};

}  // namespace levels::paradise
