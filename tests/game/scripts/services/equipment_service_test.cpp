/*
 * Drives EquipmentService through its own calls and through events fired on the bus, then checks
 * the records it hands out, equipment.json, the inventory and the analytics events. A further
 * load() in the same test builds a new service over the same folder and so stands for a restart.
 * Tests that fire bus events for the service first call registerEventListeners and hold its
 * tokens. Records are shared with the service, so one fetched before a purchase shows the new
 * quantity afterwards.
 */
#include "scripts/services/equipment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/json/json_file.h"
#include "scripts/engine/accessory.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/event_bus.h"
#include "tests/game/scripts/services/documents_fixture.h"

namespace {

using namespace services;
using engine::EquipmentPtr;

// Starts with nothing unlocked and no waves completed. The service gets a pointer to it, so a test
// sets the progress before load() to have it found there.
class FakeProgress : public ProgressQueries {
public:
    std::set<std::pair<int, int>> unlockedLevels;
    std::map<int, double> highestWaves;
    bool isLevelUnlocked(int world, int level) const override { return unlockedLevels.contains({world, level}); }
    double survivalHighestWaveCompleted(int survivalLevel) const override {
        // A survival level with no entry counts as zero waves completed.
        const auto found = highestWaves.find(survivalLevel);
        return found == highestWaves.end() ? 0 : found->second;
    }
};

// Keeps the amounts it is told to deduct and leaves the inventory alone, so a test can tell the
// counter's share of a purchase from the gems actually charged.
class FakeGemCounter : public GemCounter {
public:
    std::vector<double> deducted;
    void deductGems(std::optional<double> amount) override {
        // A call without an amount leaves no trace in deducted.
        if (amount) deducted.push_back(*amount);
    }
};

class EquipmentServiceTest : public DocumentsFixture {
protected:
    // Builds a service over whatever documents the folder holds at that moment. Toasts are
    // recorded by their image file, so toasts_ shows both how many there were and for which entry.
    std::unique_ptr<EquipmentService> load() {
        EquipmentServiceHooks hooks;
        hooks.progress = &progress_;
        hooks.showToast = [this](const UnlockToast& toast) { toasts_.push_back(toast.image.file); };
        return std::make_unique<EquipmentService>(hooks);
    }
    platform::Json document() const { return platform::readJsonFile(files_, platform::Folder::documents, "equipment.json").value(); }
    // Records the names of the records announced under that event name into heardNames_.
    void heard(std::string_view name) {
        // Argument 0 of the event must be an EquipmentPtr. The handle goes into subscriptions_,
        // which keeps it for the rest of the test.
        subscriptions_.push_back(utils::EventBus::shared().registerListener(name, [&names = heardNames_](const utils::EventArgs& args) {
            names.push_back(args.get<EquipmentPtr>(0)->getName());
        }));
    }
    std::size_t count(std::string_view event) const {
        std::size_t n = 0;
        // The comparison adds 1 for an exact match of the whole name, brackets included, so
        // "equipment.changed[head]" does not count events of other slots.
        for (const auto& [name, params] : events_) n += name == event;
        return n;
    }

    FakeProgress progress_;
    std::vector<std::string> toasts_;
    std::vector<std::string> heardNames_;
    std::vector<platform::Subscription> subscriptions_;
};

std::vector<std::string> namesOf(const std::vector<EquipmentPtr>& records) {
    std::vector<std::string> names;
    // The choice that empties a slot is a record without a name, shown here as "(empty)" so that
    // its place in a list can be checked.
    for (const auto& r : records) names.push_back(r->name.value_or("(empty)"));
    return names;
}

TEST_F(EquipmentServiceTest, FirstRunOwnsTheStartingKitAndEquipsTheDefaults) {
    const auto service = load();
    for (const char* name : {"oink", "sunglasses", "plain_shirt_brown", "plain_pants_blue", "plain_shoes_black"}) {
        const auto record = service->getEquipment(name);
        EXPECT_EQ(record->available, true) << name;
        EXPECT_TRUE(record->purchased) << name;
        EXPECT_FALSE(record->isNew) << name;
    }
    for (const char* slot : {"ammo1", "head", "face", "chest", "legs", "feet"}) EXPECT_TRUE(service->getSlot(slot)->purchased) << slot;
    EXPECT_EQ(service->getSlot("ammo2")->available, false);
    EXPECT_EQ(service->getEquipment("bacon")->available, false);
    EXPECT_EQ(service->getEquipedItem("face")->getName(), "sunglasses");
    // Compares pointers: the equipped record refers to the very slot object that getSlot returns.
    EXPECT_EQ(service->getEquipedItem("face")->slot, service->getSlot("face"));
    EXPECT_EQ(service->getEquipedItem("head"), nullptr);
    EXPECT_EQ(document()["initialized"], true);
    // An item never bought reads as 0 both in the inventory and on its record.
    EXPECT_EQ(InventoryService::get("equipment.healing_apples"), 0);
    EXPECT_EQ(service->getEquipment("healing_apples")->qty, 0);
    EXPECT_EQ(service->getEquipment("nothing"), nullptr);
}

TEST_F(EquipmentServiceTest, ProgressKeptFromBeforeMakesEntriesAvailableAndNewAtLoad) {
    // World 1, level 4 is what unlocks bacon. Set before load(), it takes the path through the
    // load, which marks bacon as new and shows no toast, unlike the same unlock heard as an event
    // during play.
    progress_.unlockedLevels = {{1, 4}};
    const auto service = load();
    const auto bacon = service->getEquipment("bacon");
    EXPECT_EQ(bacon->available, true);
    EXPECT_TRUE(bacon->purchased);
    EXPECT_TRUE(bacon->isNew);
    EXPECT_EQ(service->getEquipedItem("ammo2"), bacon);
    EXPECT_TRUE(service->getSlot("ammo2")->purchased);
    EXPECT_TRUE(toasts_.empty());
}

TEST_F(EquipmentServiceTest, AnUnlockMissedWhileNoLevelListenedIsFoundAtTheNextLoad) {
    // The returned service is dropped at once; what matters is the document it leaves behind, with
    // these entries locked.
    load();  // bacon and the survival entries are recorded as locked
    progress_.unlockedLevels = {{1, 4}};
    progress_.highestWaves[1] = 12;  // past the thresholds 1, 5, 7 and 10 without their events being heard
    const auto service = load();
    EXPECT_EQ(service->getEquipment("bacon")->available, true);
    EXPECT_EQ(service->getEquipment("baseball_hat_blue")->available, true);
    EXPECT_EQ(service->getEquipment("super_shirt")->available, true);
    // Unlocking makes this one available without giving it away, whereas bacon is owned as soon as
    // it unlocks.
    EXPECT_FALSE(service->getEquipment("super_shirt")->purchased);
    EXPECT_EQ(service->getEquipment("bacon_barrage")->qty, 2);
    EXPECT_EQ(service->getEquipment("boots_red")->available, false);  // 15 waves
    EXPECT_EQ(service->getEquipedItem("ammo2")->getName(), "bacon");
}

TEST_F(EquipmentServiceTest, ALevelUnlockDuringPlayUnlocksEquipsAndToastsOnce) {
    const auto service = load();
    const auto tokens = service->registerEventListeners();
    heard("equipmentUpdated");
    // The arguments are world and level, the same pair that FakeProgress would hold as {1, 4}.
    utils::EventBus::shared().fire("level.unlocked", 1, 4);
    const auto bacon = service->getEquipment("bacon");
    EXPECT_EQ(bacon->available, true);
    EXPECT_TRUE(bacon->purchased);
    EXPECT_FALSE(bacon->isNew);  // equipped at once
    EXPECT_EQ(service->getEquipedItem("ammo2"), bacon);
    EXPECT_TRUE(service->getSlot("ammo2")->purchased);
    EXPECT_EQ(toasts_, (std::vector<std::string>{"images/equipment/bacon.png"}));
    EXPECT_EQ(heardNames_, (std::vector<std::string>{"bacon"}));
    // The repeat finds bacon already unlocked, so neither the toast nor the slot change happens a
    // second time.
    utils::EventBus::shared().fire("level.unlocked", 1, 4);
    EXPECT_EQ(toasts_.size(), 1u);
    EXPECT_EQ(count("equipment.changed[ammo2]"), 1u);
}

TEST_F(EquipmentServiceTest, ASurvivalWaveUnlocksEveryThresholdUpToItAndNoneAbove) {
    const auto service = load();
    const auto tokens = service->registerEventListeners();
    // Survival level 1 has reached wave 5, so the thresholds 1 and 5 are met and 7 and 10 are not.
    utils::EventBus::shared().fire("level.highestWaveCompleted", 1, 5);
    EXPECT_EQ(service->getEquipment("sausage_link")->available, true);
    EXPECT_EQ(service->getEquipment("baseball_hat_blue")->available, true);  // wave 1, its event missed
    EXPECT_EQ(service->getEquipment("bacon_barrage")->available, false);     // wave 7
    EXPECT_EQ(service->getEquipment("super_shirt")->available, false);
    // Wave 20 would be far enough for the entries above, but it belongs to survival level 2 and
    // must not open those of level 1.
    utils::EventBus::shared().fire("level.highestWaveCompleted", 2, 20);
    EXPECT_EQ(service->getEquipment("gold_hair")->available, false);  // another survival level
}

TEST_F(EquipmentServiceTest, PurchasesChargeOnlyWhatIsBought) {
    const auto service = load();
    service->unlockEquipment("eyepatch");
    // With 600 gems the eyepatch at 500 leaves 100, and the refused second purchase must leave
    // that 100 untouched.
    InventoryService::save("gem", 600);
    heard("equipmentUpdated");

    EXPECT_TRUE(service->purchaseEquipment({.equipmentName = "eyepatch"}));
    EXPECT_EQ(InventoryService::get("gem"), 100);
    EXPECT_TRUE(service->getEquipment("eyepatch")->purchased);
    EXPECT_EQ(document()["eyepatch"]["purchased"], true);

    EXPECT_FALSE(service->purchaseEquipment({.equipmentName = "eyepatch"}));  // already owned
    EXPECT_EQ(InventoryService::get("gem"), 100);
    EXPECT_EQ(count("equipment.purchased"), 1u);
    EXPECT_EQ(heardNames_, (std::vector<std::string>{"eyepatch"}));

    // Too few gems is the confirmation's to refuse; the service charges what it is asked.
    FakeGemCounter counter;
    service->unlockEquipment("monocle");
    // No cost is passed, so the entry's own price of 1500 applies: 100 - 1500 = -1400. The counter
    // hears of the same 1500 once, without a second charge to the inventory.
    EXPECT_TRUE(service->purchaseEquipment({.equipmentName = "monocle", .gemCounter = &counter}));
    EXPECT_EQ(counter.deducted, (std::vector<double>{1500}));
    EXPECT_EQ(InventoryService::get("gem"), -1400);  // charged with the purchase; the counter shows it
}

TEST_F(EquipmentServiceTest, BuyingItemsAddsTheQuantityAndNeedsOne) {
    const auto service = load();
    // Written after the first load has made the documents, so the second load has to pick the 3 up
    // from the inventory.
    InventoryService::save("equipment.ham_grenade", 3);
    const auto reloaded = load();
    const auto grenade = reloaded->getEquipment("ham_grenade");
    EXPECT_EQ(grenade->qty, 3);
    FakeGemCounter counter;
    // The same request without a quantity is refused before the counter is told anything, which is
    // why deducted later holds a single 2000.
    EXPECT_FALSE(reloaded->purchaseEquipment({.equipmentName = "ham_grenade", .cost = 2000, .gemCounter = &counter}));
    EXPECT_TRUE(reloaded->purchaseEquipment({.equipmentName = "ham_grenade", .cost = 2000, .qty = 10, .gemCounter = &counter}));
    // 3 + 10 = 13. The record was fetched before the purchase and still shows the result, and
    // using one then leaves 12.
    EXPECT_EQ(grenade->qty, 13);
    EXPECT_EQ(InventoryService::get("equipment.ham_grenade"), 13);
    EXPECT_EQ(counter.deducted, (std::vector<double>{2000}));
    reloaded->useItem("ham_grenade");
    EXPECT_EQ(grenade->qty, 12);
}

TEST_F(EquipmentServiceTest, UsingAnItemWithNoneLeftStaysAtZeroAndStillAnnounces) {
    const auto service = load();
    // Listens on the event name that carries the item's own name, not on the general
    // "equipmentUpdated".
    heard("equipmentUpdated.shield_mushroom");
    service->useItem("shield_mushroom");
    EXPECT_EQ(service->getEquipment("shield_mushroom")->qty, 0);
    EXPECT_EQ(heardNames_.size(), 1u);
}

TEST_F(EquipmentServiceTest, AmmunitionComesFromTheActiveSlotOnAndTheLastOneStays) {
    const auto service = load();
    service->unlockEquipment("ice");
    service->setEquipedItem("ammo3", "ice");
    service->setEquipedItem("ammo4", "oink");
    auto doc = document();
    // Edits the document behind the running service. The next getEquippedAmmo starts at ammo3
    // without a reload, so the active slot is taken from the document at the time of the call.
    doc["activeAmmoSlot"] = "ammo3";
    ASSERT_TRUE(platform::writeJsonFile(files_, platform::Folder::documents, "equipment.json", doc));
    const auto ammo = service->getEquippedAmmo();
    // The walk goes ammo3, ammo4, then wraps to ammo1; ammo2 is empty and adds nothing. An item in
    // two slots is listed twice.
    EXPECT_EQ(namesOf(ammo), (std::vector<std::string>{"ice", "oink", "oink"}));  // ammo3, ammo4, ammo1
    EXPECT_EQ(ammo[1], ammo[2]);  // one record, twice
    EXPECT_EQ(service->getEquipment("oink")->getSlotName(), "ammo1");  // the later of its two slots visited

    EXPECT_TRUE(service->setEquipedItem("ammo3", std::nullopt));
    EXPECT_TRUE(service->setEquipedItem("ammo4", std::nullopt));
    // With ammo3 and ammo4 emptied, ammo1 holds the last ammunition, so the call returns false and
    // oink stays.
    EXPECT_FALSE(service->setEquipedItem("ammo1", std::nullopt));
    EXPECT_EQ(namesOf(service->getEquippedAmmo()), (std::vector<std::string>{"oink"}));
}

TEST_F(EquipmentServiceTest, TheActiveSlotFollowsTheAmmunitionSelector) {
    const auto service = load();
    const auto tokens = service->registerEventListeners();
    const auto oink = service->getEquipment("oink");
    // Oink really sits in ammo1. Changing slotName on the record shows that the listener stores
    // the slot named by the record it is handed.
    oink->slotName = "ammo2";
    utils::EventBus::shared().fire("ammoSwitched", oink);
    EXPECT_EQ(document()["activeAmmoSlot"], "ammo2");
}

TEST_F(EquipmentServiceTest, EmptyingAnEmptySlotIsStillLogged) {
    const auto service = load();
    EXPECT_TRUE(service->setEquipedItem("head", std::nullopt));
    EXPECT_EQ(count("equipment.changed[head]"), 1u);
    // Setting what the slot already holds succeeds but sends no event, while emptying an empty
    // slot does send one.
    EXPECT_TRUE(service->setEquipedItem("face", "sunglasses"));
    EXPECT_EQ(count("equipment.changed[face]"), 0u);
}

TEST_F(EquipmentServiceTest, ChoicesStartWithTheEmptyOneWhereASlotMayBeEmpty) {
    const auto service = load();
    // Locked entries are listed as well: on a first run bacon is not available, yet it appears
    // here. Legs may not be empty, so that list has no "(empty)".
    EXPECT_EQ(namesOf(service->getAvailableEquipment("ammo1")),
              (std::vector<std::string>{"(empty)", "oink", "bacon", "carrot", "ice", "sausage_link"}));
    EXPECT_EQ(namesOf(service->getAvailableEquipment("legs")),
              (std::vector<std::string>{"plain_pants_blue", "plain_pants_gray", "plain_pants_black"}));
}

// One row of the hero table: the state asked for, whether bacon has been unlocked, and the
// expected image names in drawing order.
struct LayerCase {
    const char* state;
    bool armed;
    std::vector<std::string> images;
};

class HeroLayers : public EquipmentServiceTest, public testing::WithParamInterface<LayerCase> {};

std::string imageOf(const engine::SpriteInfoPtr& layer) {
    // A layer carries its image in one of two places; rotatableSpriteParams wins when it is set,
    // and otherwise imageParams must be.
    return layer->rotatableSpriteParams ? layer->rotatableSpriteParams->image : layer->imageParams->file;
}

TEST_P(HeroLayers, StackTheBodyTheAccessoriesInDrawingOrderAndTheOverlay) {
    const LayerCase& c = GetParam();
    // Unlocking this level before the load puts bacon in ammo2. Without it the hero has just oink
    // and is drawn with the unarmed images.
    if (c.armed) progress_.unlockedLevels = {{1, 4}};
    const auto service = load();
    service->unlockEquipment("top_hat");
    service->setEquipedItem("head", "top_hat");
    std::vector<std::string> images;
    // Drops the first 29 characters, the folder part of the path, to keep the table short. A path
    // shorter than that makes substr throw, and a moved image folder needs a new number here.
    for (const auto& layer : service->getCurrentSpritesInfo(c.state)) images.push_back(imageOf(layer).substr(29));
    EXPECT_EQ(images, c.images);
}

// States occur both armed and unarmed, so the name generator adds the suffix: test names within a
// suite must be unique, and "charging" alone would clash. An unarmed hero has a single image that
// already includes the clothes, or none at all while charging.
INSTANTIATE_TEST_SUITE_P(
    States, HeroLayers,
    testing::Values(
        LayerCase{"charging", false, {}}, LayerCase{"idle", false, {"unarmed_idle.png"}},
        LayerCase{"moving", false, {"unarmed_moving.png"}}, LayerCase{"preview", false, {"preview_unarmed.png"}},
        LayerCase{"charging", true,
                  {"charging_base_top.png", "charging_plain_pants.png", "charging_sunglasses.png", "charging_plain_shirt.png",
                   "charging_top_hat.png", "charging_plain_shoes.png", "effect_charging.png"}},
        LayerCase{"moving", true,
                  {"base_top.png", "moving_plain_pants.png", "sunglasses.png", "plain_shirt.png", "top_hat.png", "moving_plain_shoes.png"}},
        LayerCase{"preview", true,
                  {"preview_base_top.png", "preview_plain_pants.png", "preview_sunglasses.png", "preview_plain_shirt.png",
                   "preview_top_hat.png", "preview_plain_shoes.png"}}),
    [](const testing::TestParamInfo<LayerCase>& info) { return std::string(info.param.state) + (info.param.armed ? "Armed" : "Unarmed"); });

TEST_F(EquipmentServiceTest, AnUnreadableDocumentIsKeptAsideNotLost) {
    {
        // The text stops in the middle of a key, so it does not parse. The inner scope closes the
        // stream, which puts the text on disk before load() reads it.
        std::ofstream broken(documents() / "equipment.json");
        broken << "{\"initialized\": true, \"eyepatch\": {\"available\": true, \"purch";
    }
    const auto service = load();
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(documents()))
        if (entry.path().filename().string().starts_with("equipment.corrupt-")) kept.push_back(entry.path().filename());
    ASSERT_EQ(kept.size(), 1u);
    // A fresh document has taken the place of the one set aside.
    EXPECT_EQ(document()["initialized"], true);
    EXPECT_EQ(service->getEquipment("oink")->available, true);
}

TEST_F(EquipmentServiceTest, ADocumentThatIsNotOursIsKeptAsideToo) {
    {
        std::ofstream foreign(documents() / "equipment.json");
        // Unlike the truncated case this is valid JSON, but it lacks the "initialized" key that
        // the service's own documents have.
        foreign << "{\"eyepatch\": {\"available\": true, \"purchased\": true}}";
    }
    load();
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(documents()))
        kept += entry.path().filename().string().starts_with("equipment.corrupt-");
    EXPECT_EQ(kept, 1u);
}

TEST_F(EquipmentServiceTest, StatePersistsAcrossRuns) {
    {
        // The scope destroys this service before the next one loads, so what is checked below has
        // come through the documents.
        const auto service = load();
        service->unlockEquipment("eyepatch");
        InventoryService::save("gem", 1000);
        service->purchaseEquipment({.equipmentName = "eyepatch"});
        service->setEquipedItem("face", "eyepatch");
    }
    const auto service = load();
    EXPECT_TRUE(service->getEquipment("eyepatch")->purchased);
    // Equipping the eyepatch cleared its new mark, and the cleared mark is kept too. The gems read
    // 1000 - 500 = 500.
    EXPECT_FALSE(service->getEquipment("eyepatch")->isNew);
    EXPECT_EQ(service->getEquipedItem("face")->getName(), "eyepatch");
    EXPECT_EQ(InventoryService::get("gem"), 500);
}

}  // namespace
