/*
 * Keeps one level's rotation of ammunition and the button that shows the current one, all in a
 * State held by the running game. init clears that state, builds the button and feeds each record
 * through addAmmo. Whatever asks for a change, be it a tap, nextAmmo, addAmmo or init, ends in
 * chooseAmmo, which looks the record up by name and hands it to showFiled. That step updates the
 * button and the current place, then fires the event.
 */
#include "scripts/controls/ammo.h"

#include <map>
#include <memory>
#include <utility>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/assertion.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"
#include "scripts/utils/running_game.h"

namespace controls::AmmoControl {

namespace {

// What the control knows of one record it was given.
struct Filed {
    engine::EquipmentPtr record;
    bool selectable = true;
    std::optional<int> ammoIndex;  // from 1, while the record is in the cycle
};

struct State {
    std::vector<engine::EquipmentPtr> cycle;
    std::map<std::string, Filed, std::less<>> byName;
    // Counted from 1, and 1 even while the cycle is empty, so code that indexes the cycle with it
    // checks for emptiness first.
    int currentAmmo = 1;
    std::shared_ptr<components::AbsoluteLayout> layout;
    EquipmentButtonPtr button;
};

State& state() { return utils::runningGame().state<State>(); }

// Works before init and when repeated, since both pointers are tested and then reset. The cycle
// and the names stay; callers clear them.
void takeDown(State& s) {
    if (s.button) s.button->destroy();
    if (s.layout) s.layout->remove();
    s.button.reset();
    s.layout.reset();
}

void showFiled(const Filed& filed) {
    State& s = state();
    if (s.button) s.button->setEquipment(filed.record);
    // A record outside the cycle leaves the place alone: shown at place 2 of 3, it is followed by
    // place 3 on nextAmmo. The place is set before the event, so listeners read the new one.
    if (filed.ammoIndex) s.currentAmmo = *filed.ammoIndex;
    utils::EventBus::shared().fire(utils::EventNames::AMMO_SWITCHED, engine::EquipmentPtr(filed.record));
}

}  // namespace

void init(InitParams params) {
    components::require(params.x.has_value(), "The ammo control requires an x coordinate.");
    components::require(params.y.has_value(), "The ammo control requires a y coordinate.");
    components::require(params.parent != nullptr, "The ammo control must have a parent.");
    components::require(params.ammoEntities.has_value(), "The ammo control must have ammoEntities passed in.");

    State& s = state();
    // Comes after the checks, so a failed requirement leaves an earlier control untouched.
    takeDown(s);
    s.cycle.clear();
    s.byName.clear();
    s.currentAmmo = 1;

    components::LayoutParams layout;
    layout.parent = params.parent;
    s.layout = components::AbsoluteLayout::create(layout);
    s.layout->display.primaryObject->name = "ammoControl";
    EquipmentButtonParams button;
    button.controllerButton = GameController::EventType::Y_BUTTON;
    button.alwaysShowButtonIndicator = true;
    button.button.width = CONTROL_SIZE;
    button.button.height = CONTROL_SIZE;
    button.button.parent = s.layout;
    button.button.left = 0;
    button.button.top = 0;
    button.button.onRelease = [] { nextAmmo(); };
    s.button = EquipmentButton::create(std::move(button));
    s.layout->setX(*params.x);
    s.layout->setY(*params.y);

    for (const engine::EquipmentPtr& ammo : *params.ammoEntities) addAmmo(ammo);
    // Each selectable record was shown as it was added, so three distinct ones leave the place at
    // 3; this brings it back to 1.
    if (!s.cycle.empty()) chooseAmmo(s.cycle.front()->getName());
}

void addAmmo(engine::EquipmentPtr ammo, std::optional<bool> selectable) {
    if (!ammo) return;
    State& s = state();
    const std::string& name = ammo->getName();
    Filed filed{.record = ammo, .selectable = true};
    if (const auto known = s.byName.find(name); known != s.byName.end()) filed.selectable = known->second.selectable;
    // An explicit argument outranks what was filed earlier, which outranks the default of true.
    if (selectable) filed.selectable = *selectable;
    if (filed.selectable) {
        s.cycle.push_back(ammo);
        filed.ammoIndex = static_cast<int>(s.cycle.size());
    }
    const bool show = filed.selectable;
    s.byName.insert_or_assign(name, std::move(filed));
    if (show) chooseAmmo(name);
}

void nextAmmo() {
    State& s = state();
    if (s.cycle.empty()) return;
    // With three in the cycle, place 2 gives 3, and place 3 gives 4, which is past the end and
    // becomes 1. A cycle of one shows and announces its record again.
    const int next = s.currentAmmo + 1 > static_cast<int>(s.cycle.size()) ? 1 : s.currentAmmo + 1;
    chooseAmmo(s.cycle[static_cast<std::size_t>(next - 1)]->getName());
}

void chooseAmmo(const std::string& name) {
    State& s = state();
    const auto filed = s.byName.find(name);
    if (filed == s.byName.end()) return;
    // A copy: a listener of the announcement may add ammunition and so move the entry.
    const Filed shown = filed->second;
    showFiled(shown);
}

engine::EquipmentPtr getCurrentAmmoEntity() {
    const State& s = state();
    if (s.cycle.empty()) return nullptr;
    return s.cycle[static_cast<std::size_t>(s.currentAmmo - 1)];
}

int getCurrentIndex() { return state().currentAmmo; }

std::optional<int> ammoIndexOf(const std::string& name) {
    const State& s = state();
    const auto filed = s.byName.find(name);
    if (filed == s.byName.end()) return std::nullopt;
    return filed->second.ammoIndex;
}

double getSize() { return CONTROL_SIZE; }

void show() {
    if (State& s = state(); s.layout) s.layout->setVisible(true);
}

void hide() {
    if (State& s = state(); s.layout) s.layout->setVisible(false);
}

bool isVisible() {
    const State& s = state();
    return s.layout && s.layout->isVisible();
}

EquipmentButtonPtr getButton() { return state().button; }

void destroy() {
    State& s = state();
    takeDown(s);
    s.cycle.clear();
    s.byName.clear();
    s.currentAmmo = 1;
}

}  // namespace controls::AmmoControl
