// Level 1-8 played by its replay: after the Farmer's introduction the hero meets him with bacon,
// reads the fire's lesson, and then, round after round, keeps him chewing while stepping round the
// fire pit, stops feeding him with the pit between them and waits: the Farmer charges straight
// through where the stones stood into the fire. Four charges take him into the fire, and while he
// stays inside the ring it burns him again, eight touches in all. On documents as the levels before leave them: bacon,
// current, in the second slot. About 2300 frames.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "scripts/components/text.h"
#include "scripts/controls/health_bar.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/engine/damageable.h"

namespace {

using farmreplay::FarmReplay;
namespace World = engine::World;

constexpr int FRAMES = 2300;
constexpr const char* FED = "entity.boss-01.fed";
constexpr const char* HURT = "damage.boss-01";
constexpr const char* DIED = "death.boss-01";
constexpr const char* FIRE_HOT = "callback.fire.hot";

// What the game showed at the end of one frame.
struct Seen {
    int fed = 0, hurt = 0;  // events heard so far
    bool bufferShown = true;
    std::optional<double> farmerHps;
    std::string barShows;  // empty while there is no bar
};

struct FarmersYardReplay : FarmReplay {
    std::vector<Seen> frames;
    int cutScenesStarted = 0;

    std::optional<double> farmerHps() {
        const engine::Entity* farmer = World::resolve(World::getEntityByMapName("Farmer"));
        if (!farmer || !farmer->damageable()) return std::nullopt;
        return farmer->damageable()->getHps();
    }
    std::string barShows() {
        levels::Level* playing = level();
        return playing && playing->bossHealthBar ? playing->bossHealthBar->display.current->getText() : "";
    }

    void playTheFight() {
        bool wasPlaying = false;
        playLevel(8, FRAMES, [&](int frame) {
            if (frame == 1)
                for (const char* name : {FED, HURT, DIED, FIRE_HOT})
                    listening.push_back(utils::EventBus::shared().registerListener(name, [this, name](const utils::EventArgs&) { ++heard[name]; }));
            const bool playing = engine::CutScene::isPlaying();
            if (playing && !wasPlaying) ++cutScenesStarted;
            wasPlaying = playing;
            if (!World::getMap()) return;
            frames.push_back({heard[FED], heard[HURT], subsetShown("firebuffer"), farmerHps(), barShows()});
        });
    }
};

TEST_F(FarmersYardReplay, TheFarmerIsFedIntoTheFireUntilHeFalls) {
    playTheFight();
    expectWon();
    EXPECT_EQ(heard[DIED], 1) << trackText();
    EXPECT_EQ(heard["death.player-01"], 0) << trackText();
    services::LevelManagement& progress = services::LevelManagement::shared();
    EXPECT_EQ(progress.getLevelWonCount(farmreplay::WORLD, 8), 1);
    EXPECT_TRUE(levelOpen(9));

    // The Farmer's introduction and the fire's lesson, each once.
    EXPECT_GE(heard[FIRE_HOT], 1) << trackText();
    EXPECT_EQ(cutScenesStarted, 2);

    // Every meal takes the stones away and every hurt puts them back, as the frame that heard it
    // shows; they go and come only so. Each of the four charges ends in the fire, and the bar
    // follows the Farmer's hit points down to nothing.
    ASSERT_FALSE(frames.empty());
    int takenAway = 0, putBack = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Seen &before = frames[i - 1], &now = frames[i];
        SCOPED_TRACE(i);
        const bool hurt = now.hurt > before.hurt, fed = now.fed > before.fed;
        EXPECT_TRUE(!hurt || now.bufferShown) << "a hurt puts the stones back";
        EXPECT_TRUE(!fed || hurt || !now.bufferShown) << "a meal takes them away";
        if (before.bufferShown && !now.bufferShown) {
            ++takenAway;
            EXPECT_TRUE(fed);
        }
        if (!before.bufferShown && now.bufferShown) {
            ++putBack;
            EXPECT_TRUE(hurt);
        }
        if (now.farmerHps && !now.barShows.empty()) {
            EXPECT_EQ(now.barShows, std::to_string(std::lround(*now.farmerHps)));
        }
    }
    EXPECT_EQ(takenAway, 4);
    EXPECT_EQ(putBack, 4);
    EXPECT_EQ(heard[HURT], 8) << "200 hit points, 25 a touch of the fire";
    EXPECT_EQ(frames.back().barShows, "0");
}

}  // namespace
