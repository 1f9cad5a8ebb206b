/*
 * Every use of an item starts from a slot name: the slot's item is looked up in the equipment
 * service, and its quantity, name and flags choose one branch. Healing, shield, mines and barrages
 * act at once and then go through a shared last step that takes one off the stock and starts the
 * cooldown. A launchable item reaches that step only if its aiming ends in a launch, and an item
 * at zero opens the purchase dialog, whose purchase leads back to the same entry point. Both
 * detours pause the World and resume it in callbacks that hold the Level weakly.
 */
#include "scripts/levels/level_items.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "scripts/controls/health_bar.h"
#include "scripts/controls/purchase_items.h"
#include "scripts/engine/damageable.h"
#include "scripts/enums.h"
#include "scripts/entities/player01_entity.h"
#include "scripts/levels/level_hud.h"
#include "scripts/levels/projectiles.h"
#include "scripts/services/game_equipment.h"

namespace levels::LevelItems {

namespace {

namespace World = engine::World;
using GameController::EventType;

constexpr double GEM_COUNTER_GAP = 65;

// Takes one of the item and, for an item with a cooldown, rests every item button that long.
void finishUse(Level& level, const engine::EquipmentPtr& item) {
    services::gameEquipment().useItem(item->name.value_or(""));
    if (!item->cooldown || level.itemButtons.empty()) return;
    // The wait is scheduled on the hero, so without him nothing could enable the buttons again;
    // leaving here keeps them usable.
    engine::Entity* hero = World::resolve(level.playerEntity);
    if (!hero) return;
    // The states are remembered one by one, so a button that was already disabled before the
    // cooldown is not enabled by its end.
    std::vector<bool> enabled;
    for (const auto& button : level.itemButtons) {
        enabled.push_back(button->isEnabled());
        button->setEnabled(false);
    }
    // Weak references keep the waiting action from holding the buttons alive after the level has
    // let go of them.
    std::vector<std::weak_ptr<controls::EquipmentButton>> buttons(level.itemButtons.begin(), level.itemButtons.end());
    hero->scheduleAction(
        [buttons, enabled] {
            for (std::size_t i = 0; i < buttons.size(); ++i)
                if (const auto button = buttons[i].lock()) button->setEnabled(enabled[i]);
        },
        static_cast<int>(*item->cooldown));
}

void offerPurchase(const LevelPtr& level, const std::string& slotName, const engine::EquipmentPtr& item) {
    World::pause();
    LevelHud::removeBackHandler();
    LevelHud::suspendItemFocus(*level);
    std::weak_ptr<Level> weak = level;
    // Undoes the pause, the back handler and the focus changes made above; cancel and purchase
    // share it so that both leave the level in the same state.
    const auto backToLevel = [weak] {
        const LevelPtr running = weak.lock();
        if (!running) return;
        LevelHud::addBackHandler();
        LevelHud::resumeItemFocus(*running);
        World::resume();
    };
    controls::PurchaseItemsParams params;
    params.equipment = item;
    params.gemCounter = level->gemCounter;
    params.service = &services::gameEquipment();
    params.parent = level->layout;
    params.onCancel = backToLevel;
    params.onPurchase = [weak, slotName, backToLevel] {
        // The level must resume before the item is used: a launchable item pauses the World again
        // for aiming, and resuming afterwards would let the World run during it.
        backToLevel();
        if (const LevelPtr running = weak.lock()) useItem(running, slotName);
    };
    controls::PurchaseItems::create(params);
}

void throwItem(const LevelPtr& level, const engine::EquipmentPtr& item) {
    World::pause();
    LevelHud::suspendPlay(*level);
    if (level->itemButtonsLayout) level->itemButtonsLayout->setVisible(false);
    Projectiles::ItemUseParams use;
    use.firingEntity = level->playerEntity;
    use.item = item;
    use.levelLayout = level->layout;
    use.callback = [weak = std::weak_ptr<Level>(level), item](bool launched) {
        const LevelPtr running = weak.lock();
        if (!running) return;
        // An aim that ends without a launch costs neither stock nor cooldown; the HUD and the
        // World come back either way.
        if (launched) finishUse(*running, item);
        LevelHud::resumePlay(*running);
        if (running->itemButtonsLayout) running->itemButtonsLayout->setVisible(true);
        World::resume();
    };
    Projectiles::prepareItemForLaunch(std::move(use));
}

}  // namespace

void useItem(const LevelPtr& level, const std::string& slotName) {
    const engine::EquipmentPtr item = services::gameEquipment().getEquipedItem(slotName);
    if (!item) return;
    // Only a quantity that is present and zero leads to the dialog; an item without a quantity
    // goes straight on to its effect.
    if (item->qty && *item->qty == 0) {
        offerPurchase(level, slotName, item);
        return;
    }
    const std::string name = item->name.value_or("");
    auto* hero = dynamic_cast<entities::Player01Entity*>(World::resolve(level->playerEntity));
    if (name == Enums::ItemName::HEALING_APPLES) {
        if (hero && hero->damageable()) {
            engine::Damageable& life = *hero->damageable();
            // Healing by the full total covers any wound: at 30 of 100 the hero is healed by 100.
            // The bar is then set from the health he really holds, not from a sum made here.
            life.heal(life.getTotalHps().value_or(0));
            if (level->playerHealthBar) level->playerHealthBar->setHealth(life.getHps());
        }
        finishUse(*level, item);
    } else if (name == Enums::ItemName::SHIELD_MUSHROOM) {
        if (hero) hero->activateShield();
        finishUse(*level, item);
    } else if (item->isMine.value_or(false) || item->isBarrage.value_or(false)) {
        Projectiles::ItemUseParams use;
        use.firingEntity = level->playerEntity;
        use.item = item;
        use.levelLayout = level->layout;
        if (item->isMine.value_or(false))
            Projectiles::layMine(use);
        else
            Projectiles::fireBarrage(use);
        finishUse(*level, item);
    } else if (item->isLaunchable.value_or(false)) {
        throwItem(level, item);
    }
}

void build(const LevelPtr& level) {
    Level& l = *level;
    l.itemButtons.clear();
    components::LayoutParams holder;
    holder.parent = l.headerLayout;
    l.itemButtonsLayout = components::AbsoluteLayout::create(holder);
    components::LinearLayoutParams row;
    row.orientation = "horizontal";
    row.parent = l.itemButtonsLayout;
    l.itemButtonsRow = components::LinearLayout::create(row);
    l.focusManager = controls::FocusManager::create(
        {.triggerButton = EventType::RIGHT_SHOULDER_BUTTON, .cycleButton = EventType::X_BUTTON, .dpadOnly = true});
    services::EquipmentService& equipment = services::gameEquipment();
    for (const char* slotName : ITEM_SLOTS) {
        controls::EquipmentButtonParams params;
        params.equipment = equipment.getEquipedItem(slotName);
        params.slot = equipment.getSlot(slotName);
        params.highlight = false;
        params.controllerButton = EventType::RIGHT_SHOULDER_BUTTON;
        params.button.width = LevelFactory::EQUIPMENT_BUTTON_SIZE;
        params.button.height = LevelFactory::EQUIPMENT_BUTTON_SIZE;
        // The button keeps the slot name rather than the item, so the equipment is looked up at
        // each release and a slot refilled since then is honoured.
        params.button.onRelease = [weak = std::weak_ptr<Level>(level), slot = std::string(slotName)] {
            if (const LevelPtr running = weak.lock()) useItem(running, slot);
        };
        auto button = controls::EquipmentButton::create(params);
        // An empty slot still gets its button in the row but stays out of the focus ring.
        if (params.equipment) l.focusManager->insert(button);
        button->setParent(l.itemButtonsRow);
        l.itemButtons.push_back(std::move(button));
    }
    // The row ends at the counter's left edge, or further left if the counter is narrower than the
    // gap. With edges at 400 and 440 the row ends at 375; with 350 and 440 it ends at 350.
    if (l.gemCounter)
        l.itemButtonsLayout->setRight(std::min(l.gemCounter->getLeft(), l.gemCounter->getRight() - GEM_COUNTER_GAP));
}

}  // namespace levels::LevelItems
