/*
 * Runs an endless random mix of game saves against one documents folder, so that a kill at an
 * arbitrary moment leaves real files to examine. drive() binds the folder, recovers what an
 * earlier run left, builds the services, and then makes one of eight equally likely picks per
 * round from a seeded generator. Purchases go through the equipment service, while the other
 * rounds write documents, settings, stats or level progress. A byte goes out at the end of a round
 * and before a file's rename, which lets a parent process time its kill by counting bytes.
 */
#include <unistd.h>

#include <random>

#include "kill/save_game.h"
#include "scripts/engine/equipment.h"
#include "scripts/enums.h"
#include "scripts/services/inventory.h"
#include "scripts/services/level_mgmt.h"
#include "scripts/services/settings.h"
#include "scripts/services/stats.h"
#include "scripts/services/survival_level_mgmt.h"
#include "scripts/services/world_mgmt.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"
#include "scripts/utils/file.h"
#include "scripts/utils/log.h"

namespace savekill {

namespace Inventory = services::InventoryService;

// The file utilities are handed the address of a member, so this object has to outlive the saves.
// The binding is global: two of these must not overlap, since the destructor of either one clears
// it.
SaveFolders::SaveFolders(const std::filesystem::path& documents)
    : files_(platform::FolderRoots{documents, documents / "res", documents / "tmp"}) {
    utils::FileUtil::setFiles(&files_);
}

// The body runs before files_ is destroyed, so the utilities let go of the pointer while its
// target still exists.
SaveFolders::~SaveFolders() { utils::FileUtil::setFiles(nullptr); }

std::unique_ptr<services::EquipmentService> loadEquipment() {
    return std::make_unique<services::EquipmentService>(services::EquipmentServiceHooks{});
}

std::vector<std::string> itemNames() {
    std::vector<std::string> names;
    for (const auto& member : Enums::ItemName::MEMBERS) names.emplace_back(member.value);
    return names;
}

// Either flag, unlocked from the beginning or bought by its unlock, leaves an accessory out. The
// lookup result is used without a null test, so the equipment must know each name in MEMBERS.
std::vector<std::string> accessoryNames(const services::EquipmentService& equipment) {
    std::vector<std::string> names;
    for (const auto& member : Enums::AccessoryName::MEMBERS) {
        const engine::UnlockInfo& info = equipment.getEquipment(member.value)->getUnlockInfo();
        if (!info.initiallyUnlocked && !info.purchasedOnUnlock) names.emplace_back(member.value);
    }
    return names;
}

namespace {

// The gem readout of the shop, as the game's own: it shows a charge and saves its balance.
class ShopCounter final : public services::GemCounter {
public:
    // An empty amount leaves the balance as it is. The charge is taken from shown_, which is not
    // updated: with 100 shown, a charge of 11 saves 89, and a second one on the same counter would
    // save 89 again. Hence a fresh counter for each purchase.
    void deductGems(std::optional<double> amount) override {
        if (!amount) return;
        Inventory::save(Inventory::Item::GEM, shown_ - *amount);
    }
    // Read once, when the counter is built, so build it right before the purchase; gems earned in
    // between would be lost from the saved balance.
    double shown_ = Inventory::get(Inventory::Item::GEM);
};

// The byte's value means nothing, the reader only counts arrivals. The result of the write is
// dropped.
void tick(int fd) {
    const char byte = 1;
    (void)!::write(fd, &byte, 1);
}

}  // namespace

void drive(const std::filesystem::path& documents, std::uint32_t seed, int progressFd) {
    // progressFd may be standard output, where log text would be counted as progress.
    utils::log.setWriter([](std::string_view) {});
    SaveFolders folders(documents);
    // Ticking just before the rename lets a kill land between the finished temporary file and its
    // final name. The hook is set before recover(), so a rename made during recovery would count
    // too.
    folders.files().setBeforeRenameForTesting([progressFd]() -> platform::Result<void> {
        tick(progressFd);
        return {};
    });
    // The start-up's own order: recovery, then the services.
    utils::Documents::recover();
    const auto equipment = loadEquipment();
    const std::vector<std::string> items = itemNames();
    const std::vector<std::string> accessories = accessoryNames(*equipment);
    utils::EventBus bus;
    services::WorldManagement worlds(bus);
    services::LevelManagement levels(worlds, bus);
    services::SurvivalLevelManagement survival(bus);
    services::StatsService stats;
    // A seed fixes the series of random numbers, but the folder's content steers the branches as
    // well, so a run repeats only from the same documents.
    std::mt19937 random(seed);
    // Gives 0 to count - 1. The count must not be 0, because count - 1 would wrap to the largest
    // size_t; this is why an empty list is dealt with before pick(left.size()).
    const auto pick = [&random](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };

    for (int wave = 1;; ++wave) {
        switch (pick(8)) {
            case 0:
            case 1: {
                // One to five items. The cost covers the whole order: a qty of 3 costs 7 * 3 = 21.
                const int qty = 1 + static_cast<int>(pick(5));
                equipment->purchaseEquipment({.equipmentName = items[pick(items.size())], .cost = ITEM_PRICE * qty, .qty = qty});
                break;
            }
            case 2: {
                // Lives on the stack and is passed by address, so it has to stay in scope until
                // the purchase returns.
                ShopCounter counter;
                equipment->purchaseEquipment({.equipmentName = items[pick(items.size())], .cost = ITEM_PRICE, .qty = 1,
                                              .gemCounter = &counter});
                break;
            }
            case 3: {
                std::vector<std::string> left;
                for (const std::string& name : accessories)
                    if (!equipment->getEquipment(name)->purchased) left.push_back(name);
                if (left.empty()) {
                    // Everything bought: all of it sold back at once, so there is more to buy.
                    std::vector<utils::Documents::Change> refund;
                    // The cleared flags and the returned gems travel in one list, since either
                    // without the other would upset the balance of gems against goods.
                    for (const std::string& name : accessories)
                        refund.push_back({std::string(services::EQUIPMENT_DOCUMENT), utils::Documents::pointerTo({name, "purchased"}), false});
                    // With nothing left to buy, each accessory in the list is owned, so the refund
                    // is price times number: four of them would give back 44 gems.
                    refund.push_back(Inventory::change(Inventory::Item::GEM, Inventory::get(Inventory::Item::GEM) +
                                                                                 ACCESSORY_PRICE * double(accessories.size())));
                    utils::Documents::changeTogether(refund);
                    // The loaded equipment has its own purchased flags, and the list of what is
                    // left is built from those. Without this step it would stay empty and the next
                    // such round would refund the same goods again.
                    for (const std::string& name : accessories) equipment->getEquipment(name)->purchased = false;
                    break;
                }
                const std::string& name = left[pick(left.size())];
                ShopCounter counter;
                // pick(2) is 0 or 1, so about half of these purchases go without a counter.
                equipment->purchaseEquipment({.equipmentName = name, .cost = ACCESSORY_PRICE,
                                              .gemCounter = pick(2) ? &counter : nullptr});
                break;
            }
            case 4: {
                // Gems earned, with the driver's own count of them, in one write.
                const double earned = Inventory::get(EARNED) + 13;
                // Both amounts grow by the same 13, so the balance can later be reckoned against
                // the count: 100 gems and 26 earned become 113 and 39.
                utils::Documents::changeTogether({Inventory::change(Inventory::Item::GEM, Inventory::get(Inventory::Item::GEM) + 13),
                                                  Inventory::change(EARNED, earned)});
                break;
            }
            case 5:
                // Cycles through 0 to 0.99, so wave 250 saves 0.5. The cast comes before the
                // division, which would otherwise give 0 as an integer.
                services::SettingsService::save(services::SettingsService::Setting::MUSIC, double(wave % 100) / 100);
                break;
            case 6:
                stats.startSession();
                stats.recordPlusOne(services::StatsService::Type::FIRED, "driver");
                stats.endSession();
                break;
            default:
                levels.incrementLevelWonCount(1, 1);
                // One above the stored wave, so it is a new record each time; no record yet counts
                // as 0 and gives 1.
                survival.recordSurvivalHighestWaveCompleted(1, survival.getSurvivalHighestWaveCompleted(1).value_or(0) + 1);
                break;
        }
        // The breaks above leave the switch and not the loop, so each finished round gets here.
        tick(progressFd);
    }
}

}  // namespace savekill
