#pragma once
// A map-named entity (a boss, a rival) that stands still until it is introduced: its ticks stop
// as the play is set up and start again at its introduction. Its sprite keeps drawing meanwhile.
#include <string>

#include "scripts/engine/entity_handle.h"

namespace levels::templates {

class HeldEntity {
public:
    // In onSceneCreated. components::AssertionError when the map has no entity of that name.
    void hold(const std::string& mapName);
    // At the introduction, from a FUNCTION action or onComplete or both: only the first call
    // lets it go, so a skipped introduction that releases it again does no harm.
    void release();
    // In onLevelEnd: the World that owns the entity goes right after.
    void forget() { entity_ = {}; }

    const engine::EntityHandle& entity() const { return entity_; }
    bool isHeld() const { return static_cast<bool>(entity_); }

private:
    engine::EntityHandle entity_;
};

}  // namespace levels::templates
