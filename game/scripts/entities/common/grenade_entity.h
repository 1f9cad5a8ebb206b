#pragma once
// What both thrown grenades share: the entity lies at the landing point from the moment it is
// thrown, its sensor circle of `effectRadius` gathering contacts there while the item's picture
// flies, and when the flight ends (`triggerEffect`) it deals its damage once to every entity of
// its filter that the circle reaches and that can be seen from the landing point, then ends.
#include <string_view>
#include <vector>

#include "scripts/engine/entity.h"

namespace entities {

struct GrenadeKind {
    std::string_view name;
    std::vector<std::string_view> acts;  // the categories its blast reaches
    double damage = 0;                   // negative feeds
    bool countsKills = false;
};

class GrenadeEntity : public engine::Entity {
public:
    // std::logic_error "Launchable items must have effectRadius" or "Launchable items must have
    // firingEntity" when a parameter is missing. `kind` must outlive the grenade.
    GrenadeEntity(engine::EntityParams params, const GrenadeKind& kind);

    // The landing: the blast, its statistics (HIT per accepted hit, KILLED where the kind counts
    // kills), and the end of the grenade.
    void triggerEffect();

    const GrenadeKind& kind() const { return kind_; }

    double damage = 0;
    double effectRadius = 0;

private:
    static engine::EntityParams defaults(engine::EntityParams params, const GrenadeKind& kind);

    const GrenadeKind& kind_;
};

}  // namespace entities
