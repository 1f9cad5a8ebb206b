#pragma once
// A farm level of world 1 played by its replay on documents as the levels before it leave them:
// the second ammunition slot open with bacon unlocked and equipped in it (from 1-11 on also the
// third with carrots, then the current ammunition, else bacon), and world 1 open up to the level
// played. These are written through the equipment and progress
// services on the first frame, before Play is pressed and the level reads them. The checks read
// the game's state: the exit heard once, the level won once, its win counted and its score kept,
// the next level opened.
#include <optional>
#include <string>
#include <vector>

#include "game/r/worlds/testering/levels/replay_game.h"
#include "r/worlds/paradise/levels/1-5/level.h"
#include "scripts/components/text.h"
#include "scripts/controls/toast.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/strings.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"

namespace farmreplay {

inline constexpr int WORLD = 1;
// The level that brings the Vegans, the third slot and carrots.
inline constexpr int VEGANS_LEVEL = 10;

// The survival toast on screen now: its image part's size, when it is there.
inline std::optional<double> survivalToastImageWidth() {
    const std::string message = services::StringsService::getString(levels::paradise::level1_5::SURVIVAL_UNLOCK_STRING);
    for (const auto& toast : controls::Toast::shown()) {
        if (toast->nbrOfChildren() < 2) continue;
        const auto* text = dynamic_cast<const components::Text*>(toast->getChild(2)->component.get());
        if (text && text->getText() == message) return toast->getChild(1)->component->getWidth();
    }
    return std::nullopt;
}

struct FarmReplay : replaytest::Replay {
    FarmReplay() { replays = HOGS_TEST_SOURCE_ROOT "/tests/game/r/worlds/paradise/levels/replays/"; }

    static std::string scene(int level) { return "r/worlds/paradise/levels/1-" + std::to_string(level) + "/level"; }

    // The ammunition a level gives, unlocked in its slot and made current.
    static void giveCurrentAmmo(const std::string& slot, const std::string& ammo) {
        services::EquipmentService& equipment = services::gameEquipment();
        equipment.unlockSlot(slot);
        equipment.unlockEquipment(ammo);
        equipment.setEquipedItem(slot, ammo);
        // The documents keep the current ammunition as the slot used last (heard by the equipment
        // while a level plays: here, before the level, for this once).
        const engine::EquipmentPtr record = equipment.getEquipment(ammo);
        record->slotName = slot;
        const std::vector<platform::Subscription> listening = equipment.registerEventListeners();
        utils::EventBus::shared().fire(utils::EventNames::AMMO_SWITCHED, record);
    }

    // 1-3 gives bacon in the second slot; from 1-11 on, carrots are in the third, as 1-10 leaves them.
    static void afterTheBarn(int level) {
        giveCurrentAmmo("ammo2", "bacon");
        if (level > 10) giveCurrentAmmo("ammo3", "carrot");
        services::LevelManagement& progress = services::LevelManagement::shared();
        for (int open = 2; open <= level; ++open) progress.unlockLevel(WORLD, open);
    }

    // Plays "1-<level>.jsonl" from a fresh start of the level; `afterFrame` as play()'s.
    void playLevel(int level, int frames, const std::function<void(int)>& afterFrame = {}) {
        playLevel(level, "1-" + std::to_string(level) + ".jsonl", frames, afterFrame);
    }
    // The same with another of the level's replays.
    void playLevel(int level, const std::string& script, int frames, const std::function<void(int)>& afterFrame = {}) {
        play(scene(level), script, frames,
             {std::string(utils::EventNames::CALLBACK_EXIT), "death.player-01"}, [level, afterFrame](int frame) {
                 if (frame == 1) afterTheBarn(level);
                 if (afterFrame) afterFrame(frame);
             });
    }

    bool levelOpen(int level) {
        const platform::Json levels = services::LevelManagement::shared().getLevels(WORLD);
        return levels.at(level - 1).value("unlocked", false);
    }

    // Won once by the exit, with the hero alive, and the win kept.
    void expectWonByTheExit(int level, int wins = 1) {
        EXPECT_EQ(heard[std::string(utils::EventNames::CALLBACK_EXIT)], 1) << trackText();
        EXPECT_EQ(heard["death.player-01"], 0) << trackText();
        expectWon();
        services::LevelManagement& progress = services::LevelManagement::shared();
        EXPECT_EQ(progress.getLevelWonCount(WORLD, level), wins);
        EXPECT_TRUE(progress.getHighScore(WORLD, level).has_value()) << "the results kept no score";
        EXPECT_TRUE(levelOpen(level + 1));
    }
};

}  // namespace farmreplay
