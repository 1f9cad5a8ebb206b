// Level 1-15 played by its replay: the hero holds the chute below the gate for the whole
// countdown, firing carrots down it at whatever comes up the floor, pauses once in the middle
// through the pause button and resumes through the overlay's own, and walks out through the gate
// when it opens at zero. On documents as the levels before leave them: bacon in the second slot
// and carrots, current, in the third. About 3100 frames (the countdown is 2700 of them).
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "game/scripts/entities/sound_probe.h"
#include "r/worlds/paradise/levels/1-15/level.h"
#include "scripts/controls/health_bar.h"
#include "scripts/entities/door_entity.h"

namespace {

namespace World = engine::World;
using farmreplay::FarmReplay;
using levels::paradise::CountdownLevel;

constexpr int LEVEL = 15;
constexpr int FRAMES = 3100;
constexpr int PAUSE_FRAMES = 90;  // the least the pause is held: three seconds

bool doorOpen() {
    const auto* door = dynamic_cast<const entities::DoorEntity*>(World::resolve(World::getEntityByMapName(CountdownLevel::DOOR)));
    return door && door->isOpen();
}

struct CountdownReplay : FarmReplay {
    std::unique_ptr<projectiletest::SoundProbe> success;
    std::set<int> spawned;  // world indices of every countdown enemy seen
    int enemiesBefore = 0;  // the results' enemies whole before the first spawn
    std::optional<int> zeroFrame, doorFrame;
    int successByZero = 0;  // success sounds from the start to the zero
    // The pause: how long it stood, and whether the countdown or a spawn moved meanwhile.
    int pausedFrames = 0;
    std::set<std::string> textsWhilePaused;
    std::set<std::size_t> spawnedWhilePaused;

    // The countdown's Text: the level's Text whose left edge stands by the hero's bar.
    const components::Text* countdownText() {
        levels::Level* playing = level();
        if (!playing || !playing->layout || !playing->playerHealthBar) return nullptr;
        const double left = playing->headerLayout->getLeft() + playing->playerHealthBar->getRight() + CountdownLevel::TEXT_GAP;
        for (std::size_t child = 1; child <= playing->layout->nbrOfChildren(); ++child) {
            const auto* text = dynamic_cast<const components::Text*>(playing->layout->getChild(child)->component.get());
            if (text && std::abs(text->getLeft() - left) < 0.01) return text;
        }
        return nullptr;
    }

    void noteSpawns() {
        for (const engine::EntityHandle& handle : World::getAlive({std::string(Enums::EntityCategory::ENEMY)})) {
            const engine::Entity* enemy = World::resolve(handle);
            for (const CountdownLevel::MobCap& cap : CountdownLevel::MAX_MOB_COUNTS)
                if (enemy && enemy->name == cap.entityName) spawned.insert(handle.worldIndex);
        }
    }

    void watch(int frame) {
        if (frame == 1) success = std::make_unique<projectiletest::SoundProbe>(std::initializer_list<int>{services::SoundService::SUCCESS});
        levels::Level* playing = level();
        if (!playing) return;
        noteSpawns();
        if (spawned.empty()) enemiesBefore = playing->startingEnemies;
        // Paused while the countdown runs: the pause the replay makes in its middle.
        if (World::isPaused() && !spawned.empty() && !zeroFrame) {
            ++pausedFrames;
            if (const components::Text* text = countdownText()) textsWhilePaused.insert(text->getText());
            spawnedWhilePaused.insert(spawned.size());
        }
        if (!doorFrame && doorOpen()) doorFrame = frame;
        const components::Text* text = countdownText();
        if (!zeroFrame && text && text->getText() == "0") {
            zeroFrame = frame;
            successByZero = success->playsSince();
        }
    }
};

TEST_F(CountdownReplay, TheHeroHoldsTheChuteForTheCountdownAndLeavesByTheGateAtZero) {
    playLevel(LEVEL, FRAMES, [this](int frame) { watch(frame); });
    expectWonByTheExit(LEVEL);

    ASSERT_TRUE(zeroFrame.has_value()) << "the countdown never reached 0; " << trackText();
    EXPECT_EQ(doorFrame, zeroFrame) << "the gate opens with the zero";
    EXPECT_EQ(successByZero, 1);
    EXPECT_EQ(success->playsSince(), 0) << "the success sound plays once";
    const components::Text* text = countdownText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getText(), "0");

    // The pause through the real button held the countdown and its spawns for its whole length.
    EXPECT_GE(pausedFrames, PAUSE_FRAMES);
    EXPECT_EQ(textsWhilePaused.size(), 1u);
    EXPECT_EQ(spawnedWhilePaused.size(), 1u);

    // Thirty passes of two at most; the results count every spawned enemy.
    EXPECT_GE(spawned.size(), 20u);
    EXPECT_EQ(level()->startingEnemies, enemiesBefore + static_cast<int>(spawned.size()));
}

}  // namespace
