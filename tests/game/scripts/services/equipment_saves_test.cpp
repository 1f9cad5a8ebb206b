// What the equipment writes: nothing when a load finds everything in place, and a purchase
// (the item and its gems) whole at whichever write the process stops.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/game/scripts/services/documents_fixture.h"
#include "scripts/services/equipment.h"
#include "scripts/services/inventory.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"

namespace {

using services::EquipmentService;
namespace Inventory = services::InventoryService;

class EquipmentSaves : public DocumentsFixture {
protected:
    EquipmentSaves() {
        files_.setBeforeRenameForTesting([this]() -> platform::Result<void> {
            if (++writes_ == failAt_) return platform::failure("killed");
            return {};
        });
    }
    static std::unique_ptr<EquipmentService> load() { return std::make_unique<EquipmentService>(services::EquipmentServiceHooks{}); }

    int writes_ = 0;
    int failAt_ = 0;
};

TEST_F(EquipmentSaves, ALoadThatFindsEverythingInPlaceWritesNothing) {
    (void)load();
    EXPECT_GT(writes_, 0);  // the first start makes the documents
    writes_ = 0;
    const auto again = load();
    EXPECT_EQ(writes_, 0);
    again->setEquipedItem("face", "sunglasses");  // already there
    again->markSlotAsSeen("head");                // nothing new
    EXPECT_EQ(writes_, 0);
}

TEST_F(EquipmentSaves, APurchaseIsWholeWhereverItsWritesStop) {
    // Writes: the journal, then equipment.json and inventory.json.
    for (const int stopAt : {1, 2, 3, 0}) {
        SCOPED_TRACE(stopAt);
        std::filesystem::remove_all(documents());
        std::filesystem::create_directories(documents());
        (void)load();
        Inventory::save("gem", 5000);
        const auto service = load();
        writes_ = 0;
        failAt_ = stopAt;
        if (stopAt) EXPECT_THROW(service->purchaseEquipment({.equipmentName = "top_hat"}), std::runtime_error);
        else EXPECT_TRUE(service->purchaseEquipment({.equipmentName = "top_hat"}));
        failAt_ = 0;

        utils::Documents::recover();  // the next start
        const auto next = load();
        const bool bought = next->getEquipment("top_hat")->purchased == true;
        EXPECT_EQ(bought, stopAt != 1);
        EXPECT_EQ(Inventory::get("gem"), bought ? 3500 : 5000);
    }
}

TEST_F(EquipmentSaves, BuyingItemsWritesTheQuantityAndTheGemsInOneDocument) {
    (void)load();
    Inventory::save("gem", 100);
    const auto service = load();
    writes_ = 0;
    EXPECT_TRUE(service->purchaseEquipment({.equipmentName = "ham_grenade", .cost = 30, .qty = 3}));
    EXPECT_EQ(writes_, 1);
    EXPECT_EQ(Inventory::get("gem"), 70);
    EXPECT_EQ(Inventory::quantity("equipment.ham_grenade"), 3);
    EXPECT_EQ(service->getEquipment("ham_grenade")->qty, 3);
    // The events as the two saves sent them: the item, the purchase, then the gems.
    std::vector<std::string> names;
    for (const auto& [name, params] : events_) names.push_back(name);
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
              (std::vector<std::string>{"inventory.changed[equipment.ham_grenade]", "equipment.purchased", "inventory.changed[gem]"}));
}

}  // namespace
