#pragma once
// What the driver and the check share: the folders, the prices and the goods the driver buys.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "scripts/services/equipment.h"

namespace savekill {

inline constexpr double STARTING_GEMS = 1'000'000;
inline constexpr double ITEM_PRICE = 7;        // per item
inline constexpr double ACCESSORY_PRICE = 11;  // per accessory
inline constexpr const char* EARNED = "driver.earned";  // gems the driver gave itself, in the inventory

// The game's file modules bound to one documents folder, as start-up binds them.
class SaveFolders {
public:
    explicit SaveFolders(const std::filesystem::path& documents);
    ~SaveFolders();
    SaveFolders(const SaveFolders&) = delete;
    SaveFolders& operator=(const SaveFolders&) = delete;
    platform::Files& files() { return files_; }

private:
    platform::Files files_;
};

// The equipment as the game builds it, without progress (nothing unlocks while the driver runs).
std::unique_ptr<services::EquipmentService> loadEquipment();

// The consumable items and the accessories the driver buys: those a first start does not give.
std::vector<std::string> itemNames();
std::vector<std::string> accessoryNames(const services::EquipmentService& equipment);

// Runs the saves until killed; writes one byte to `progressFd` after each save and before each
// file's rename.
[[noreturn]] void drive(const std::filesystem::path& documents, std::uint32_t seed, int progressFd);

}  // namespace savekill
