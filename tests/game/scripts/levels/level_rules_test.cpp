// The rules a level is played by: how it ends (the hero's death, its end conditions, the exit
// area, a script's own call), once only; each enemy counted once however it was beaten; at most
// five Vegans; the hero's hurt sound at most once a second; the fire of each ammunition; and the
// item buttons with their quantities, cooldowns and the purchase dialog at 0.
#include <gtest/gtest.h>

#include <string>

#include "game/scripts/levels/level_game.h"
#include "scripts/ai/bad_guy.h"
#include "scripts/controls/pause.h"
#include "scripts/controls/purchase_items.h"
#include "scripts/engine/damageable.h"
#include "scripts/entities/mob02_entity.h"
#include "scripts/enums.h"
#include "scripts/levels/level_hud.h"
#include "scripts/levels/level_items.h"
#include "scripts/levels/level_rules.h"
#include "scripts/levels/results.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"

namespace {

namespace World = engine::World;
using engine::Entity;
using leveltest::LevelGame;
using levels::LevelParams;

// Plays the test campaign level and provokes its rules directly, by damaging entities, firing bus
// events, converting enemies or using items, then reads the outcome from the level, its HUD and
// the overlay on show. The fixtures build on one another: LevelRules holds the common helpers,
// EndedLevel and LevelItems add their own. Anything the level must know at its start, such as end
// conditions or an equipped item, is set before enterAndPlay(). The lengths given to settle() are
// chosen to fall just before or after the delay a test is about.
constexpr double ARENA_X = 1200, ARENA_Y = 900;

// Shares its name with levels::LevelRules, so the tests write out the namespace when they call the
// rules themselves.
struct LevelRules : LevelGame {
    // The kind must be one the running level knows. The pointer is resolved from the World's
    // handle and is not the caller's to free.
    Entity* spawn(const char* kind, double x = ARENA_X, double y = ARENA_Y) {
        engine::EntityParams params;
        params.values = {{"x", x}, {"y", y}};
        return World::resolve(World::registerEntity(World::constructEntity(kind, std::move(params))));
    }
    // Kills through the ordinary damage path, so that the counting and the end conditions that
    // follow a death run too.
    static void kill(Entity& e) { e.damageable()->applyDamage(100000); }
    // The count adds up over plays, so a test that plays several levels has to compare it with an
    // earlier reading.
    int wins() { return services::LevelManagement::shared().getLevelWonCount(leveltest::TEST_WORLD, leveltest::TEST_LEVEL); }
    // With no overlay up the name is an empty string, which does not match.
    bool resultsShown() { return overlayName() == levels::CAMPAIGN_RESULTS_OVERLAY; }
    void beginWith(levels::EndConditions conditions) {
        LevelParams params = leveltest::arenaParams();
        params.endConditions = conditions;
        beginCampaign(std::move(params));
        enterAndPlay();
    }
};

// The level counts as ended at once, but its results wait: none at 1800 ms, shown by 2200 ms.
TEST_F(LevelRules, TheHerosDeathLosesTheLevelTwoSecondsLaterAndNothingEndsItAgain) {
    beginWith({});
    kill(*hero());
    EXPECT_TRUE(level().hasEnded());
    EXPECT_FALSE(levels::LevelHud::hasBackHandler());
    EXPECT_EQ(level().focusManager, nullptr);
    settle(1800);
    EXPECT_FALSE(resultsShown());
    settle(400);
    EXPECT_TRUE(resultsShown());
    EXPECT_EQ(level().won, false);
    // A script's own win, a second entity in the exit area: the loss stands.
    level().userWon(0);
    utils::EventBus::shared().fire(utils::EventNames::CALLBACK_EXIT);
    // Gives a second ending time to show itself before the loss is checked again.
    settle(300);
    EXPECT_EQ(level().won, false);
    EXPECT_EQ(wins(), 0);
}

// Fault mended: the results' caption was drawn over the item buttons, which stayed in the
// header after the level had ended.
struct EndedLevel : LevelRules {
    // Ends the level with no delay, so 400 ms is enough for the results to come up. The visible
    // state is checked before the ending as well, since a header that was empty from the start
    // would prove nothing.
    void expectHeaderClearedFor(bool win) {
        beginWith({});
        // With no buttons the loop further down would pass without checking any.
        ASSERT_FALSE(level().itemButtons.empty());
        EXPECT_TRUE(controls::PauseControl::isVisible());
        if (win)
            level().userWon(0);
        else
            level().userLost(0);
        settle(400);
        ASSERT_TRUE(resultsShown());
        EXPECT_FALSE(controls::PauseControl::isVisible());
        for (const auto& button : level().itemButtons) EXPECT_FALSE(button->isVisible());
        ASSERT_NE(level().gemCounter, nullptr);
        EXPECT_TRUE(level().gemCounter->display.layout->isVisible()) << "the reward flies to it";
    }
};

TEST_F(EndedLevel, ALostLevelTakesItsPauseAndItemButtonsFromTheHeaderForItsResults) { expectHeaderClearedFor(false); }
TEST_F(EndedLevel, AWonLevelTakesItsPauseAndItemButtonsFromTheHeaderForItsResults) { expectHeaderClearedFor(true); }

// "mob-03" is the thrower's kind, so killing the thrower meets badGuyDied while the biter still
// lives. With no conditions even two deaths leave the level running.
TEST_F(LevelRules, TheEndConditionsWinTheLevelOnce) {
    struct Case {
        const char* name;
        levels::EndConditions conditions;
        // Which of the two enemies dies: 0 the biter, 1 the thrower, 2 both.
        int killed;
        bool won;
    };
    const Case cases[] = {
        {"no more bad guys, both dead", {.noMoreBadGuys = true}, 2, true},
        {"no more bad guys, one left", {.noMoreBadGuys = true}, 0, false},
        {"the named enemy dead, another alive", {.badGuyDied = std::string("mob-03")}, 1, true},
        {"another enemy dead", {.badGuyDied = std::string("mob-03")}, 0, false},
        {"no end conditions", {}, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        beginWith(c.conditions);
        const int winsBefore = wins();  // the player's documents stay from one case to the next
        Entity* biter = spawn("mob-01");
        Entity* thrower = spawn("mob-03", ARENA_X + 300);
        // A value of 2 passes both tests, so both enemies die; 0 skips the second line and 1 skips
        // the first.
        if (c.killed != 1) kill(*biter);
        if (c.killed != 0) kill(*thrower);
        // Longer than the wait before the results, so their absence means the level was not won.
        settle(2200);
        EXPECT_EQ(resultsShown(), c.won);
        EXPECT_EQ(wins() - winsBefore, c.won ? 1 : 0) << "a win is counted once";
        // Deaths are counted whether or not they end the level.
        EXPECT_EQ(level().killedEnemies, c.killed == 2 ? 2 : 1);
        // The level is left first, then the game and h are dropped, so the next beginWith() starts
        // from a new game.
        leave();
        game.reset();
        h.reset();
    }
}

TEST_F(LevelRules, TheExitAreaWinsAtOnceUnlessTheLevelTurnedItOff) {
    for (const bool exitArea : {true, false}) {
        SCOPED_TRACE(exitArea);
        beginWith({.exitArea = exitArea});
        // Fires the event directly with the hero's handle, so nobody has to walk into an exit
        // area.
        utils::EventBus::shared().fire(utils::EventNames::CALLBACK_EXIT, hero()->handle(), nullptr);
        // Far shorter than the two seconds after the hero's death: the exit's win has no such
        // wait.
        settle(100);
        EXPECT_EQ(resultsShown(), exitArea);
        EXPECT_EQ(level().hasEnded(), exitArea);
        game.reset();
        h.reset();
    }
}

// Covers two ways to convert an enemy. One goes through damage and reports a death, the other
// calls the conversion directly and reports none, so the count of killed enemies cannot rest on
// the death event alone.
TEST_F(LevelRules, AnEnemyConvertedByAHitCountsOnceAndTheLastConversionEndsTheLevel) {
    beginWith({.noMoreBadGuys = true});
    Entity* fedByAShot = spawn("mob-01");
    Entity* fedFromItsTick = spawn("mob-01", ARENA_X + 400);
    int deaths = 0;
    const platform::Subscription heard =
        utils::EventBus::shared().registerListener("death.mob-01", [&](const utils::EventArgs&) { ++deaths; });
    // Overfed inside the damage step: converted, then reported dead.
    fedByAShot->damageable()->applyDamage(-1000);
    EXPECT_EQ(deaths, 1) << "level scripts still hear the death";
    EXPECT_EQ(level().killedEnemies, 1);
    // The second enemy is still alive, so the condition is not met yet.
    EXPECT_FALSE(level().hasEnded());
    // Converted from its own tick (a Vegan's feeding): no death is reported.
    BadGuyAI::convertToMob02(*fedFromItsTick);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(level().killedEnemies, 2);
    EXPECT_TRUE(level().hasEnded()) << "the last enemy gone ends a no-more-bad-guys level";
    // The level has ended already, but the results overlay comes later.
    settle(2200);
    EXPECT_TRUE(resultsShown());
}

TEST_F(LevelRules, ASixthVeganSendsTheOldestHome) {
    beginWith({});
    std::vector<Entity*> vegans;
    for (int i = 0; i < 5; ++i) {
        vegans.push_back(spawn("mob-02", ARENA_X + 80 * i, ARENA_Y - 200));
        // Time passes between the spawns, so the first in the vector is the oldest.
        settle(40);
    }
    // The sixth arrives by conversion, and the oldest must be bored as soon as the call returns,
    // with no frame run in between.
    BadGuyAI::convertToMob02(*spawn("mob-01"));
    EXPECT_TRUE(vegans.front()->hasState(entities::Mob02Entity::BORED));
    for (std::size_t i = 1; i < vegans.size(); ++i) EXPECT_FALSE(vegans[i]->hasState(entities::Mob02Entity::BORED)) << i;
}

// The first hit is at 0 ms and the second at 300 ms. The flag must still be up at 950 ms and down
// at 1050 ms; had the second hit restarted the rest, it would last until 1300 ms.
TEST_F(LevelRules, TheHurtSoundRestsASecondAfterEachTimeItPlays) {
    beginWith({});
    hero()->damageable()->applyDamage(1);
    EXPECT_TRUE(levels::LevelHud::hurtFlag());
    settle(300);
    hero()->damageable()->applyDamage(1);
    settle(650);
    EXPECT_TRUE(levels::LevelHud::hurtFlag()) << "the second hit did not start the rest again";
    settle(100);
    EXPECT_FALSE(levels::LevelHud::hurtFlag());
}

TEST_F(LevelRules, EachAmmunitionFiresItsOwnShotAndTheOinkPushes) {
    beginWith({});
    services::EquipmentService& equipment = services::gameEquipment();
    struct Case {
        const char* ammo;
        // Empty for an ammunition that pushes with a force instead of firing a projectile.
        std::optional<std::string> shot;
        std::optional<double> fireCooldown, autoFireCooldown;
    };
    const Case cases[] = {{"bacon", "pewpew-01", 75, 150},
                          {"carrot", "pewpew-02", 75, 150},
                          {"ice", "pewpew-05", 200, 250},
                          {"sausage_link", "pewpew-06", 50, 100},
                          {"oink", std::nullopt, std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ammo);
        // Set directly on the level, so no weapon has to be owned or equipped for this.
        level().currentWeapon = equipment.getEquipment(c.ammo);
        const std::optional<levels::Projectiles::FireParams> fire = levels::LevelRules::fireParams(level());
        ASSERT_TRUE(fire);
        EXPECT_EQ(fire->firingEntity, level().playerEntity);
        if (c.shot) {
            ASSERT_TRUE(fire->projectile);
            EXPECT_EQ(fire->projectile->entityName, *c.shot);
            EXPECT_EQ(fire->projectile->fireCooldown, c.fireCooldown);
            EXPECT_EQ(fire->projectile->autoFireCooldown, c.autoFireCooldown);
            EXPECT_EQ(fire->projectile->soundId, services::SoundService::PEW_PEW);
        } else {
            ASSERT_TRUE(fire->force);
            EXPECT_EQ(fire->force->velocity, 30);
            EXPECT_EQ(fire->force->soundIds.size(), 3u);
        }
    }
    // Needs "oink" to be the last case above, because the loop leaves it as the current weapon;
    // after any projectile case the force read below would be empty. The level's own magnitude
    // replaces the default velocity of 30.
    level().oinkMagnitude = 45;
    EXPECT_EQ(levels::LevelRules::fireParams(level())->force->velocity, 45);
    // With no weapon in hand there is nothing to fire, and the result is empty.
    level().currentWeapon.reset();
    EXPECT_FALSE(levels::LevelRules::fireParams(level()));
}

struct LevelItems : LevelRules {
    // An item equipped in the first item slot with this many in stock.
    void equip(const char* item, int qty) {
        services::EquipmentService& equipment = services::gameEquipment();
        // The slot and the item are both unlocked before the item is put into the slot.
        equipment.unlockSlot("item1");
        equipment.unlockEquipment(item);
        ASSERT_TRUE(equipment.setEquipedItem("item1", std::string(item)));
        // The quantity is kept in two places, the saved inventory and the live equipment object.
        // Both are set here so that they agree when the level starts.
        services::InventoryService::save(std::string("equipment.") + item, qty);
        equipment.getEquipment(item)->qty = qty;
    }
    // Reads the live quantity, which must have been set, as equip() does.
    int stock(const char* item) { return *services::gameEquipment().getEquipment(item)->qty; }
};

// The hero goes from 100 to 40 and back to 100 on the single apple. The second use finds a
// quantity of 0 and opens the purchase dialog, and cancelling it buys nothing.
TEST_F(LevelItems, ApplesHealToFullThenAnEmptySlotOffersMoreWithTheWorldPaused) {
    beginCampaign();
    equip("healing_apples", 1);
    enterAndPlay();
    hero()->damageable()->applyDamage(60);
    levels::LevelItems::useItem(levelScene()->level(), "item1");
    EXPECT_DOUBLE_EQ(hero()->damageable()->getHps(), 100);
    EXPECT_EQ(stock("healing_apples"), 0);
    EXPECT_EQ(services::InventoryService::get("equipment.healing_apples"), 0) << "the use is saved";
    levels::LevelItems::useItem(levelScene()->level(), "item1");
    EXPECT_TRUE(World::isPaused());
    // The HUD gives up its back handler while the dialog is open, so the back key goes to the
    // dialog.
    EXPECT_FALSE(levels::LevelHud::hasBackHandler());
    settle(100);  // the dialog's back key listens from the next timer pass
    press("Backspace");  // the simulator's back key cancels the purchase dialog
    settle(100);
    EXPECT_FALSE(World::isPaused());
    EXPECT_TRUE(levels::LevelHud::hasBackHandler());
    EXPECT_EQ(stock("healing_apples"), 0);
}

TEST_F(LevelItems, AnItemsCooldownRestsEveryButtonForItsTicksAndKeepsADisabledOneDisabled) {
    beginCampaign();
    equip("shield_mushroom", 2);
    enterAndPlay();
    const engine::EquipmentPtr mushroom = services::gameEquipment().getEquipment("shield_mushroom");
    ASSERT_TRUE(mushroom->cooldown);
    const auto& buttons = level().itemButtons;
    // The second and third slots are still locked, so their buttons are disabled.
    const std::vector<bool> before{true, false, false};
    // The state before use has to match the list exactly, since the same list is compared again
    // after the cooldown.
    for (std::size_t i = 0; i < buttons.size(); ++i) ASSERT_EQ(buttons[i]->isEnabled(), before[i]) << i;
    levels::LevelItems::useItem(levelScene()->level(), "item1");
    EXPECT_EQ(stock("shield_mushroom"), 1);
    // Using the item in one slot disables the buttons of the other slots too.
    for (const auto& button : buttons) EXPECT_FALSE(button->isEnabled());
    // The restore falls due on one of the hero's own ticks (every second World tick) after the
    // cooldown's World ticks.
    settle(*mushroom->cooldown * 100 - 100);
    // Counting 100 ms to a World tick, this is one tick before the cooldown is over.
    EXPECT_FALSE(buttons[0]->isEnabled());
    settle(800);
    // The locked slots must still be disabled: the end of the cooldown puts back the earlier state
    // and does not simply enable everything.
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->isEnabled(), before[i]) << i;
}

}  // namespace
