#pragma once
// The player's equipment for the whole run: one live record per catalogue entry and per slot,
// built once and shared with every caller (the service owns them; callers hold shared pointers
// and see state changes in place). What is available, owned, new and equipped is kept in
// "equipment.json"; item quantities and the gem balance in the inventory.
//
// Differences from a plain first-start rule, on purpose:
// - a document that cannot be read, or that is not ours (no "initialized"), is kept aside as a
//   dated backup and reported before a new one is made; only a missing one starts fresh silently;
// - availability is worked out again at every load for every record that is still locked, from
//   the progress documents, with "at least" for survival waves, so a missed unlock event never
//   locks an entry for good; the survival unlock event also unlocks every threshold up to its wave;
// - a purchase that buys nothing logs nothing and announces nothing;
// - the last equipped ammunition cannot be taken off, so the hero always has something to fire.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/json/json.h"
#include "scripts/engine/equipment.h"
#include "scripts/engine/equipment_slot.h"
#include "scripts/engine/sprite_info.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/documents_journal.h"

namespace services {

inline constexpr std::string_view EQUIPMENT_DOCUMENT = "equipment.json";
inline constexpr std::string_view EQUIPPED_PREFIX = "equipped.";
inline constexpr std::string_view ACTIVE_AMMO_SLOT = "activeAmmoSlot";

// What the service reads of the player's campaign and survival progress.
class ProgressQueries {
public:
    virtual ~ProgressQueries() = default;
    virtual bool isLevelUnlocked(int worldIndex, int levelIndex) const = 0;
    // 0 when the survival level was never played.
    virtual double survivalHighestWaveCompleted(int survivalLevelIndex) const = 0;
};

// The gem readout on screen, which shows the charge of a purchase (the service has written the
// new balance with the purchase) and saves its balance itself.
class GemCounter {
public:
    virtual ~GemCounter() = default;
    virtual void deductGems(std::optional<double> amount) = 0;
};

struct UnlockToast {
    std::string message;
    engine::ImageInfo image;
    double imageWidth = 30;
    double imageHeight = 30;
};

struct EquipmentServiceHooks {
    const ProgressQueries* progress = nullptr;    // nothing unlocks by progress without it
    engine::StringLookup strings;                 // texts of the unlock toasts
    std::function<void(const UnlockToast&)> showToast;
};

struct PurchaseParams {
    std::string equipmentName;
    std::optional<double> cost;  // else the record's
    std::optional<int> qty;      // items: how many are bought
    GemCounter* gemCounter = nullptr;
};

struct SlotPurchaseParams {
    std::string slotName;
    GemCounter* gemCounter = nullptr;
};

class EquipmentService {
public:
    // Builds every record and works out its state (the load); the progress must be readable now.
    explicit EquipmentService(EquipmentServiceHooks hooks);
    EquipmentService(const EquipmentService&) = delete;
    EquipmentService& operator=(const EquipmentService&) = delete;

    // Nothing for a name outside the catalogue.
    engine::EquipmentPtr getEquipment(std::string_view name) const;
    engine::SlotPtr getSlot(std::string_view slotName) const;
    // The record the slot holds now, with its `slot` set; nothing when the slot is empty.
    engine::EquipmentPtr getEquipedItem(std::string_view slotName) const;
    // The ammunition of ammo1 to ammo4 from the active slot on, wrapping; empty slots skipped.
    std::vector<engine::EquipmentPtr> getEquippedAmmo() const;
    // The empty choice (no name, available and purchased) when the slot allows empty, then the
    // slot's entries in menu order, locked ones included.
    std::vector<engine::EquipmentPtr> getAvailableEquipment(std::string_view slotName) const;
    // The hero's layers for that state, bottom first.
    std::vector<engine::SpriteInfoPtr> getCurrentSpritesInfo(std::string_view playerStateName) const;

    // Puts the entry into the slot (nothing empties it). Returns false, changing nothing, when
    // it would take off the last equipped ammunition.
    bool setEquipedItem(std::string_view slotName, std::optional<std::string> name);
    void markEquipmentSeen(std::string_view name);
    void markSlotAsSeen(std::string_view slotName);
    void unlockEquipment(std::string_view name);
    void unlockSlot(std::string_view slotName);
    // Return whether something was bought.
    bool purchaseEquipment(const PurchaseParams& params);
    bool purchaseSlot(const SlotPurchaseParams& params);
    void useItem(std::string_view name);

    // Listens for ammunition switches and progress unlocks until the tokens are dropped.
    [[nodiscard]] std::vector<platform::Subscription> registerEventListeners();

private:

    const platform::Json& readDocument() const;
    void writeDocument(const platform::Json& document) const;
    bool ruleMet(const engine::UnlockInfo& info) const;
    void loadEquipment(const std::vector<std::string_view>& names);
    void loadSlots();
    void unlock(engine::Equipment& record);
    void unlock(engine::EquipmentSlot& slot);
    void unlockWhere(const std::function<bool(const engine::UnlockInfo&)>& named);
    // Writes the changes together with the gem balance less the cost, then shows the charge.
    void pay(double cost, std::vector<utils::Documents::Change> changes, GemCounter* gemCounter) const;

    EquipmentServiceHooks hooks_;
    std::map<std::string, engine::EquipmentPtr, std::less<>> equipment_;
    std::map<std::string, engine::SlotPtr, std::less<>> slots_;
};

}  // namespace services
