#pragma once
// The rule that makes an entry or slot available, and the mixin every wearable, firable or
// usable entry and every slot carries it in.
#include <optional>
#include <string>

namespace engine {

// Exactly one rule form (initially unlocked; a campaign level; a survival wave) plus modifiers.
struct UnlockInfo {
    bool initiallyUnlocked = false;
    // Available once level `levelIndex` of world `worldIndex` is unlocked (both from 1).
    std::optional<int> worldIndex;
    std::optional<int> levelIndex;
    // Available once the highest wave completed on that survival level reaches the wave.
    std::optional<int> survivalLevelIndex;
    std::optional<int> survivalHighestWave;
    // Owned at the moment it becomes available.
    bool purchasedOnUnlock = false;
    // Consumable items: the quantity set when the item becomes available.
    std::optional<int> initialQty;
    // The slot the entry is put into when it becomes available.
    std::optional<std::string> autoEquipSlot;
    // A toast announces the unlock when it happens while the game runs.
    bool toast = false;

    bool operator==(const UnlockInfo&) const = default;
};

class Unlockable {
public:
    std::optional<UnlockInfo> unlockInfo;

    // Only valid on a finished record, which always has one.
    const UnlockInfo& getUnlockInfo() const { return *unlockInfo; }

    // Unlockable's layer of a composition: throws "Unlockable must have unlockInfo." without one.
    static void construct(Unlockable& record);
};

}  // namespace engine
