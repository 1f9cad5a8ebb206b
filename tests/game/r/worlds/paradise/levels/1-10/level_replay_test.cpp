// Level 1-10 played by its replays through the Vegans' farm: the story by the gate, carrots for
// the Vido Enthusiast on the pond's island until he turns Vegan and holds its plate down, which
// opens the shortcut; the east lane's mouth; through the shortcut into the north paddock, where
// the exit pen's plate waits for a Vegan. On documents as the levels before leave them: bacon,
// current, in the second slot.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/r/worlds/paradise/levels/farm_replay.h"
#include "r/worlds/paradise/levels/1-10/level.h"
#include "scripts/controls/ammo.h"
#include "scripts/engine/cut_scene.h"
#include "scripts/services/equipment.h"
#include "scripts/utils/documents.h"

namespace {

using levels::paradise::VegansLevel;

// What each lesson answers to, in the order the farm tells them.
const std::vector<std::string> LESSONS = {"callback.vegan.intro",      "callback.vegan.switch.1", "switch.switch1.down",
                                          "callback.vegan.harassment", "callback.vegan.switch.2", "switch.switch2.down"};

struct VegansReplay : farmreplay::FarmReplay {
    // The lessons shown, each cut scene put down to the lesson event heard last before it began.
    std::vector<std::string> shown;

    void playFarm(const std::string& script, int frames, const std::function<void(int)>& afterFrame = {}) {
        std::string lastHeard;
        bool playing = false;
        playLevel(farmreplay::VEGANS_LEVEL, script, frames, [&](int frame) {
            if (frame == 1)
                for (const std::string& lesson : LESSONS)
                    listening.push_back(utils::EventBus::shared().registerListener(
                        lesson, [&lastHeard, lesson](const utils::EventArgs&) { lastHeard = lesson; }));
            if (engine::CutScene::isPlaying() && !playing) shown.push_back(lastHeard);
            playing = engine::CutScene::isPlaying();
            if (afterFrame) afterFrame(frame);
        });
    }
};

// John, who escorts the hero, is sent onto the exit's plate by an oink at it; carrots again, and
// out through the exit pen's gate. About 2600 frames.
TEST_F(VegansReplay, TheFarmIsWonByItsExitWithCarrotsInTheThirdSlot) {
    playFarm("1-10.jsonl", 2650);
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

// John follows the hero back through the shortcut, is turned back at his area to his point by
// the plate, and takes the plate up unbidden. About 2750 frames.
TEST_F(VegansReplay, JohnTurnedBackToHisPointTakesTheExitsPlate) {
    bool sentToHisPoint = false;
    playFarm("1-10-john.jsonl", 2780, [&](int) {
        engine::Entity* john = engine::World::resolve(engine::World::getEntityByMapName(VegansLevel::JOHN));
        const std::optional<map::MapPoint> point = engine::World::getCoordinatesByMapName(VegansLevel::JOHN_POINT);
        const engine::Order* order = john ? john->getCurrentOrder() : nullptr;
        if (order && point && order->type == Enums::OrderType::MOVE && order->x == point->x && order->y == point->y) sentToHisPoint = true;
    });
    EXPECT_TRUE(sentToHisPoint) << trackText();
    expectWonByTheExit(farmreplay::VEGANS_LEVEL);
    EXPECT_EQ(shown, LESSONS) << trackText();
}

}  // namespace
