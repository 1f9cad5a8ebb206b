// Level 1-10 played by its replay through the Vegans' farm: the story by the gate, carrots for
// the Vido Enthusiast on the pond's island until he turns Vegan and holds its plate down, which
// opens the shortcut; the east lane's mouth; through the shortcut into the north paddock, where
// John, who escorts the hero, is sent onto the exit's plate by an oink; carrots again, and out
// through the exit pen's gate. On documents as the levels before leave them: bacon, current, in
// the second slot. About 2600 frames.
#include <string>
#include <vector>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "scripts/controls/ammo.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/equipment.h"
#include "scripts/utils/documents.h"

namespace {

using farmreplay::FarmReplay;

constexpr int FRAMES = 2650;

// What each lesson answers to, in the order the farm tells them.
const std::vector<std::string> LESSONS = {"callback.vegan.intro",      "callback.vegan.switch.1", "switch.switch1.down",
                                          "callback.vegan.harassment", "callback.vegan.switch.2", "switch.switch2.down"};

TEST_F(FarmReplay, TheVegansFarmIsWonByItsExitWithCarrotsInTheThirdSlot) {
    // Each cut scene is put down to the lesson event heard last before it began.
    std::string lastHeard;
    std::vector<std::string> shown;
    bool playing = false;
    playLevel(farmreplay::VEGANS_LEVEL, FRAMES, [&](int frame) {
        if (frame == 1)
            for (const std::string& lesson : LESSONS)
                listening.push_back(
                    utils::EventBus::shared().registerListener(lesson, [&lastHeard, lesson](const utils::EventArgs&) { lastHeard = lesson; }));
        if (engine::CutScene::isPlaying() && !playing) shown.push_back(lastHeard);
        playing = engine::CutScene::isPlaying();
    });
    expectWonByTheExit(farmreplay::VEGANS_LEVEL);
    EXPECT_EQ(shown, LESSONS) << trackText();

    services::EquipmentService& equipment = services::gameEquipment();
    EXPECT_TRUE(equipment.getEquipment("carrot")->available.value_or(false));
    const engine::EquipmentPtr current = controls::AmmoControl::getCurrentAmmoEntity();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->name, "carrot");
    const platform::Json& saved = utils::Documents::fromJson(services::EQUIPMENT_DOCUMENT);
    EXPECT_EQ(saved["ammo3"]["available"], true) << saved.dump();
    EXPECT_EQ(saved["carrot"]["available"], true) << saved.dump();
    EXPECT_EQ(saved[std::string(services::EQUIPPED_PREFIX) + "ammo3"], "carrot") << saved.dump();
    EXPECT_EQ(saved[std::string(services::ACTIVE_AMMO_SLOT)], "ammo3") << saved.dump();
}

}  // namespace
