#pragma once
// A World on a text map (see movement_test_support.h) with the level's standard kinds and a test
// "prop": a round body with a solid or sensor hit box that may walk (`mobile`), may die
// (`mortal`, with `hps`) and weighs what its `density` says.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/engine/movement_test_support.h"
#include "scripts/engine/damageable.h"
#include "scripts/engine/hittable.h"
#include "scripts/engine/self_propelled.h"
#include "scripts/levels/entity_types.h"
#include "scripts/utils/event_bus.h"
#include "support/body_elements.h"

namespace machinetest {

// Params: `radius` (20), `solid` (true), `density` (1), `mobile` (false), `mortal` (false).
class Prop : public engine::Entity {
public:
    static engine::EntityParams defaults(engine::EntityParams params) {
        engine::fillMissing(params.values, "name", "prop");
        engine::fillMissing(params.values, "categories", utils::Value::array({"enemy"}));
        engine::fillMissing(params.values, "cullable", false);
        return params;
    }
    explicit Prop(engine::EntityParams p) : Entity(defaults(std::move(p))) {
        namespace G = Enums::CollisionGroups;
        const double radius = params.value("radius", 20.0), density = params.value("density", 1.0);
        map::BodyElement hitBox = support::bodyElement(platform::CircleShape{radius, 0, 0}, G::HITBOX, !params.value("solid", true),
                                                       density, "body");
        bodies.physicsBodies = {hitBox};
        if (params.value("mobile", false)) {
            bodies.physicsBodies.push_back(support::circleBody(radius - 2, G::WALKING_FOOTPRINT, false, density));
            engine::SelfPropelled::addTo(*this);
        }
        if (params.value("mortal", false)) {
            engine::Hittable::addTo(*this);
            engine::Damageable::addTo(*this);
        }
    }
};

inline engine::EntityTypeLookup machineKinds() {
    engine::EntityTypeLookup kinds = levels::defaultEntityTypes();
    kinds["prop"] = {worldtest::named<Prop>("prop"), [](engine::SpriteParams p) { return std::make_unique<worldtest::Dot>(std::move(p)); }};
    return kinds;
}

// An open field of 20 by 12 collision tiles of 32 px, walled round.
inline std::vector<std::string> field() {
    std::vector<std::string> rows(12, "#" + std::string(18, '.') + "#");
    rows.front() = rows.back() = std::string(20, '#');
    return rows;
}

// The machines' pictures, from the built content, in the test's resource folder.
inline void copyMachinePictures(const std::filesystem::path& resources) {
    const std::filesystem::path built = HOGS_TEST_RESOURCE_ROOT;
    for (const char* folder : {"images/sprites/objects/push_switch", "images/sprites/objects/Piston", "images/sprites/objects/car"}) {
        std::filesystem::create_directories(resources / folder);
        std::filesystem::copy(built / folder, resources / folder, std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    }
}

class MachineRun : public movetest::MovementRun {
public:
    MachineRun() : MovementRun(field(), machineKinds()) { copyMachinePictures(folders.folders.resources()); }
};

// Counts the firings of an event name (and of the longer names below it) and keeps the entity
// each one was about.
class Heard {
public:
    explicit Heard(const std::string& name)
        : subscription_(utils::EventBus::shared().registerListener(name, [this](const utils::EventArgs& args) {
              about.push_back(args.has(0) ? args.get<engine::EntityHandle>(0).worldIndex : 0);
          })) {}
    int count() const { return static_cast<int>(about.size()); }
    std::vector<int> about;  // world indexes

private:
    platform::Subscription subscription_;
};

}  // namespace machinetest
