// Level 1-12 played by its replay through Piston Works: the hero hears the piston lesson, pushes
// the bushel up the hay-bale run by the west shore onto the plate in front of the
// piston, which shoves it along the dyke across the mill pond onto the sluice plate; the mill
// gate opens and he walks round by the south path into the mill yard's exit.
// On documents as the levels before leave them: bacon in the second slot and carrots, current,
// in the third. About 780 frames.
#include <string>
#include <vector>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "r/worlds/paradise/levels/1-12/level.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/entities/door_entity.h"
#include "scripts/entities/piston_entity.h"
#include "scripts/entities/pressure_switch_entity.h"
#include "scripts/services/strings.h"

namespace {

namespace World = engine::World;
using farmreplay::FarmReplay;
using levels::paradise::PistonLessonLevel;

constexpr int LEVEL = 12;
constexpr int FRAMES = 800;
constexpr const char* SLUICE_PLATE = "sluicePlate";
const char* const GATE[] = {"Mill gate west", "Mill gate middle", "Mill gate east"};

template <class Kind>
const Kind* named(const char* name) {
    return dynamic_cast<const Kind*>(World::resolve(World::getEntityByMapName(name)));
}

// A line as the dialogue box shows it once typed out: without its pause marks.
std::string typedOut(const char* id) {
    std::string line = services::StringsService::getString(std::string("levels.1-12.") + id);
    for (std::size_t at = line.find("<pause>"); at != std::string::npos; at = line.find("<pause>")) line.erase(at, 7);
    return line;
}

TEST_F(FarmReplay, PistonWorksIsWonByTheBushelShovedAcrossThePondOntoTheSluicePlate) {
    int cutScenes = 0, pistonFirings = 0;
    bool playing = false, firing = false;
    std::vector<std::string> linesShown;  // each lesson line, as far as it was typed
    // The gate starts open and the sluice plate's first report, empty, shuts it: from then on it
    // stays shut until the bushel lands.
    bool shutWhileSluiceUp = false, openedWithoutTheBushel = false;
    playLevel(LEVEL, FRAMES, [&](int) {
        if (engine::CutScene::isPlaying()) {
            if (!playing) ++cutScenes, linesShown.clear();
            if (const auto& text = engine::CutScene::display().dialog.text) {
                if (linesShown.empty() || text->getText().rfind(linesShown.back(), 0) != 0) linesShown.emplace_back();
                linesShown.back() = text->getText();
            }
        }
        playing = engine::CutScene::isPlaying();
        if (const auto* piston = named<entities::PistonEntity>(PistonLessonLevel::PISTON)) {
            if (piston->isFiring() && !firing) ++pistonFirings;
            firing = piston->isFiring();
        }
        const auto* gate = named<entities::DoorEntity>(GATE[0]);
        const auto* sluice = named<entities::PressureSwitchEntity>(SLUICE_PLATE);
        if (gate && sluice && !sluice->isDown()) {
            if (!gate->isOpen()) shutWhileSluiceUp = true;
            else if (shutWhileSluiceUp) openedWithoutTheBushel = true;
        }
    });

    EXPECT_EQ(cutScenes, 1) << "the lesson once";
    EXPECT_EQ(linesShown, (std::vector<std::string>{typedOut("whatPistonsDo"), typedOut("whatTheyAreFor"), typedOut("task")}));
    EXPECT_GE(pistonFirings, 1) << trackText();
    EXPECT_TRUE(shutWhileSluiceUp);
    EXPECT_FALSE(openedWithoutTheBushel);
    const auto* sluice = named<entities::PressureSwitchEntity>(SLUICE_PLATE);
    ASSERT_NE(sluice, nullptr);
    EXPECT_TRUE(sluice->isDown());
    // The shove carried the bushel the length of the dyke, onto the far plate.
    const auto* bushel = named<engine::Entity>("bushel");
    ASSERT_NE(bushel, nullptr);
    EXPECT_NEAR(bushel->x, sluice->x, entities::PressureSwitchEntity::SIZE / 2) << "bushel at (" << bushel->x << ", " << bushel->y << ")";
    EXPECT_NEAR(bushel->y, sluice->y, entities::PressureSwitchEntity::SIZE / 2) << "bushel at (" << bushel->x << ", " << bushel->y << ")";
    for (const char* piece : GATE) {
        const auto* door = named<entities::DoorEntity>(piece);
        ASSERT_NE(door, nullptr) << piece;
        EXPECT_TRUE(door->isOpen()) << piece;
    }
    expectWonByTheExit(LEVEL);
}

}  // namespace
