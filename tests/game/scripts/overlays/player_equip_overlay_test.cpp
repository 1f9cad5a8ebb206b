// The equip overlay before a level: its title, the play button in the bottom-right corner with the
// gem balance beside it and the A button's hint where a controller is connected; play and the
// back key each start the level once, an open list of the equip control takes the back key
// first, and gems spent show at once and are saved before the level starts loading.
#include "scripts/overlays/player_equip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scripts/services/loading_game.h"
#include "platform/display/image.h"
#include "platform/display/text.h"
#include "scripts/controls/game_controller.h"
#include "scripts/overlays/resource_loading.h"
#include "scripts/scenes/common.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/screen.h"

namespace {

namespace Screen = utils::Screen;
using controls::PlayerEquipConstants::DEFAULT_RING;

struct EquipOverlay : loadingtest::LoadingGame {
    int plays = 0;
    // The gem balance in the inventory when onPlay ran.
    std::vector<double> savedAtPlay;

    void begin(const char* profile = "desktop") {
        start(profile);
        scenes().registerScene(loadingtest::LEVEL_SCENE, [] { return std::make_unique<platform::Scene>(); });
        scenes().gotoScene(loadingtest::LEVEL_SCENE);
        h->step();
    }
    // As the level scene shows it; its onPlay puts the loading overlay in its place.
    void show(bool alwaysShowButtonIndicator = false) {
        overlays::PlayerEquipParams params{.onPlay =
                                               [this] {
                                                   ++plays;
                                                   savedAtPlay.push_back(services::InventoryService::get("gem"));
                                                   scenes().showOverlay(overlays::RESOURCE_LOADING_OVERLAY, {.isModal = true});
                                               },
                                           .alwaysShowButtonIndicator = alwaysShowButtonIndicator,
                                           .levelCaption = "Main Street"};
        scenes().showOverlay(overlays::PLAYER_EQUIP_OVERLAY, {.time = 300, .params = std::move(params)});
        h->step();
    }
    const overlays::PlayerEquipParts& parts() {
        const auto* overlay = dynamic_cast<const overlays::PlayerEquipOverlay*>(scenes().overlay());
        if (!overlay || !overlay->parts()) throw std::runtime_error("the equip overlay is not shown");
        return *overlay->parts();
    }
    bool equipShown() { return dynamic_cast<const overlays::PlayerEquipOverlay*>(scenes().overlay()) != nullptr; }
    // A key as the simulator sends it; back handlers hear keys from the timer pass after their start.
    void tapKey(const std::string& key) {
        h->step();
        game->input().events().dispatchKey({.keyName = key, .phase = platform::KeyPhase::down});
        game->input().events().dispatchKey({.keyName = key, .phase = platform::KeyPhase::up});
        h->step();
    }
    void focusAndPress(const std::string& slot) {
        const controls::EquipmentButtonPtr button = parts().equipControl->equipmentButtonsBySlot.at(slot);
        for (int i = 0; i < 40 && !button->display.highlight->isVisible(); ++i) tapKey("down");
        ASSERT_TRUE(button->display.highlight->isVisible()) << slot;
        tapKey("enter");
    }
};

TEST_F(EquipOverlay, PlayAndTheBackKeyEachStartTheLevelOnce) {
    struct Case {
        const char* name;
        void (*press)(EquipOverlay&);
    };
    const Case cases[] = {
        {"play button",
         [](EquipOverlay& t) {
             const controls::ButtonPtr& play = t.parts().playButton;
             t.h->tap((play->getLeft() + play->getRight()) / 2, (play->getTop() + play->getBottom()) / 2);
             t.h->step();
         }},
        {"back key", [](EquipOverlay& t) { t.tapKey("deleteBack"); }},
        // The play button holds the focus of the control's ring as the overlay opens.
        {"enter on the focused play button", [](EquipOverlay& t) { t.tapKey("enter"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        plays = 0;
        const std::size_t handlers = SceneCommon::liveBackHandlerCount();
        show();
        EXPECT_EQ(SceneCommon::liveBackHandlerCount(), handlers + 1);
        c.press(*this);
        EXPECT_EQ(plays, 1);
        EXPECT_TRUE(loadingShown()) << "the loading overlay took its place";
        EXPECT_EQ(SceneCommon::liveBackHandlerCount(), handlers) << "the equip control let go of the back key";
        tapKey("deleteBack");
        EXPECT_EQ(plays, 1);
        game.reset();
        h.reset();
    }
}

TEST_F(EquipOverlay, AnOpenListTakesTheBackKeyBeforeTheLevelStarts) {
    begin();
    show();
    focusAndPress("head");
    ASSERT_EQ(parts().equipControl->currentFocusManager(), "head");
    tapKey("deleteBack");
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(equipShown());
    EXPECT_EQ(parts().equipControl->currentFocusManager(), DEFAULT_RING);
    tapKey("deleteBack");
    EXPECT_EQ(plays, 1);
}

TEST_F(EquipOverlay, GemsSpentShowAtOnceAndAreSavedBeforeTheLevelLoads) {
    begin();
    services::InventoryService::save(services::InventoryService::Item::GEM, 6000);
    // As after the level that opens the fourth ammunition slot for sale.
    services::gameEquipment().unlockSlot("ammo4");
    show();
    EXPECT_EQ(parts().gemCounter->display.countText->getText(), "6,000");
    focusAndPress("ammo4");  // a slot for sale at 5,000
    tapKey("enter");         // the confirmation's okay
    EXPECT_EQ(parts().gemCounter->display.countText->getText(), "1,000");
    tapKey("deleteBack");
    EXPECT_EQ(savedAtPlay, std::vector<double>{1000});
}

TEST_F(EquipOverlay, TheTitleThePlayButtonAndTheCounterSitWhereTheyBelong) {
    struct Case {
        const char* name;
        bool controller, alwaysShow;
        bool hintUnfocused, hintFocused;
    };
    const Case cases[] = {
        {"no controller", false, false, false, false},
        {"controller", true, false, false, true},
        {"controller, hint always shown", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin(c.controller ? "ouya" : "desktop");
        if (c.controller) {
            h->addController("OUYA Game Controller");
            h->step();
            GameController::detectControllers();
        }
        show(c.alwaysShow);
        const overlays::PlayerEquipParts& shown = parts();

        const auto& title = dynamic_cast<const platform::Text&>(*shown.caption->display.primaryObject);
        EXPECT_EQ(title.text(), "Equip Hogsworth");
        EXPECT_DOUBLE_EQ(title.fontSize(), 18);
        EXPECT_NE(title.font().find("Comfortaa"), std::string::npos) << title.font();
        // White on the sky and its white clouds: rimmed in the art's outline colour.
        EXPECT_TRUE(title.isEmbossed());
        EXPECT_EQ(title.highlight(), (platform::Color{59 / 255.0, 33 / 255.0, 39 / 255.0, 1}));
        EXPECT_EQ(title.shadow(), title.highlight());
        EXPECT_DOUBLE_EQ(shown.caption->getX(), Screen::centerX());
        EXPECT_DOUBLE_EQ(shown.caption->getTop(), Screen::top() + 10);

        const controls::ButtonPtr& play = shown.playButton;
        EXPECT_DOUBLE_EQ(play->getWidth(), 47);
        EXPECT_DOUBLE_EQ(play->getHeight(), 47);
        EXPECT_DOUBLE_EQ(play->getRight(), Screen::right());
        EXPECT_DOUBLE_EQ(play->getBottom(), Screen::bottom());
        EXPECT_FALSE(play->outlineOnFocus());
        EXPECT_FALSE(play->soundId()) << "play makes no sound of its own";

        // The balance stands just left of the button, level with its centre.
        EXPECT_NEAR(shown.gemCounter->getRight(), play->getLeft() - controls::GemCounterConstants::TEXT_MARGIN, 1e-9);
        EXPECT_NEAR(shown.gemCounter->getY(), play->getY(), 1e-9);

        // The A button's hint, half the button's size in its bottom-right corner.
        std::vector<const controls::ButtonImage*> hints;
        for (const controls::ButtonImage& image : play->display.images) hints.push_back(&image);
        ASSERT_EQ(hints.size(), c.controller ? 1u : 0u);
        if (c.controller) {
            const components::ComponentPtr& hint = hints[0]->component;
            const auto& picture = dynamic_cast<const platform::Image&>(*hint->display.primaryObject);
            EXPECT_TRUE(picture.file().ends_with("OUYA_O.png")) << picture.file();
            EXPECT_DOUBLE_EQ(hint->getWidth(), 23.5);
            EXPECT_DOUBLE_EQ(hint->getHeight(), 23.5);
            EXPECT_NEAR(hint->getGlobalCoordinates().x + 23.5 / 2, play->getRight(), 1e-9);
            EXPECT_NEAR(hint->getGlobalCoordinates().y + 23.5 / 2, play->getBottom(), 1e-9);
            // With a controller the play button holds the focus as the overlay opens.
            EXPECT_EQ(hint->isVisible(), c.hintFocused);
            play->unfocus();
            EXPECT_EQ(hint->isVisible(), c.hintUnfocused);
        }
        game.reset();
        h.reset();
    }
}

}  // namespace
