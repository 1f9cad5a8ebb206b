#pragma once
// The ammunition button of the level's HUD: one equipment button showing the ammunition the hero
// fires. A tap (or the controller's Y, wired by the level) moves on to the next ammunition of the
// cycle; every ammunition shown is announced as "ammoSwitched" on the event bus with its record
// (utils::EventArgs::of(engine::EquipmentPtr)), which makes it the current weapon.
//
// The cycle is the selectable ammunition in the order it was added; an ammunition added as not
// selectable is known by name (chooseAmmo shows it) but never comes up with nextAmmo. Whether a
// record is selectable and its place in the cycle are kept here by the record's name, not on the
// service's shared records, so nothing of one level's cycle leaks into the next.
//
// One control per running level: its state is module state of the running game, set up by `init`
// in the level's "Ammo" step; its display belongs to the parent it was given.
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/component_api.h"
#include "scripts/controls/equipment_button.h"
#include "scripts/engine/equipment.h"

namespace controls::AmmoControl {

inline constexpr double CONTROL_SIZE = 40;

struct InitParams {
    std::optional<double> x, y;  // required: the button's centre in the parent
    components::ComponentPtr parent;  // required
    // Required: the cycle in order (the equipped ammunition, the one used last first).
    std::optional<std::vector<engine::EquipmentPtr>> ammoEntities;
};

// components::AssertionError, in this order: "The ammo control requires an x coordinate.", "The
// ammo control requires a y coordinate.", "The ammo control must have a parent.", "The ammo
// control must have ammoEntities passed in.". Builds the button anew (an earlier one is taken
// away), adds each record in turn and shows the first; "ammoSwitched" is fired once per
// selectable record and once more for the first.
void init(InitParams params);
// Files the record by name; a selectable one (the default, or as it was filed before) joins the
// end of the cycle and is shown at once.
void addAmmo(engine::EquipmentPtr ammo, std::optional<bool> selectable = {});
// The next of the cycle, back to the first past the end; nothing with an empty cycle.
void nextAmmo();
// Shows the record filed under that name; nothing for a name never added.
void chooseAmmo(const std::string& name);
// The record at the cycle's current place; null before init.
engine::EquipmentPtr getCurrentAmmoEntity();
// The current place in the cycle, from 1.
int getCurrentIndex();
// The place of the named record in the cycle, from 1; nothing when it is not in the cycle.
std::optional<int> ammoIndexOf(const std::string& name);
double getSize();
// Nothing before init.
void show();
void hide();
bool isVisible();
// The button, null before init.
EquipmentButtonPtr getButton();
// Takes the button away and forgets the control (the level scene's exit).
void destroy();

}  // namespace controls::AmmoControl
