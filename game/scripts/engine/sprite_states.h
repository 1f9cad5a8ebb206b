#pragma once
// The state sets of a sprite: groups of its parts of which one is shown at a time (a standing
// figure, a walking one, a fallen one), each optionally playing a named sequence of its
// animations. Sprite classes ask for their state at every full update, so asking again for what
// is already on show does nothing.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/component_api.h"

namespace engine {

struct StateSet {
    std::vector<components::ComponentPtr> members;
    // The sequence the set was last shown with.
    std::optional<std::string> currentSequenceName;
};

using StateSets = std::map<std::string, StateSet, std::less<>>;

class SpriteStates {
public:
    SpriteStates() = default;
    explicit SpriteStates(StateSets sets) : sets_(std::move(sets)) {}

    // Every member of every set hidden, as at construction; animations keep running unseen.
    void hideAll();
    // Shows the set of `stateId`, restarting its animations with `sequenceName` when given. An id
    // without a set, or a sprite without sets, changes nothing.
    void setState(const std::string& stateId, const std::optional<std::string>& sequenceName = std::nullopt);

    const std::optional<std::string>& currentState() const { return currentState_; }
    const StateSets& sets() const { return sets_; }

private:
    void hideMembers(bool pause);

    StateSets sets_;
    std::optional<std::string> currentState_;
};

}  // namespace engine
