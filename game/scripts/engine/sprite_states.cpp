/*
 * Shows one set of a sprite's parts and keeps the others hidden. setState hides and pauses the
 * members of every set first and only then shows and plays those of the chosen one, so a part that
 * belongs to several sets still ends up visible.
 */
#include "scripts/engine/sprite_states.h"

#include "scripts/components/animation.h"

namespace engine {

void SpriteStates::hideAll() { hideMembers(false); }

void SpriteStates::hideMembers(bool pause) {
    for (auto& [id, set] : sets_) {
        for (const components::ComponentPtr& member : set.members) {
            if (!member) continue;
            member->setVisible(false);
            if (!pause) continue;
            if (auto* animation = dynamic_cast<components::Animation*>(member.get())) animation->pause();
        }
    }
}

void SpriteStates::setState(const std::string& stateId, const std::optional<std::string>& sequenceName) {
    if (sets_.empty()) return;
    const bool current = currentState_ == stateId;
    if (current && !sequenceName) return;
    auto found = sets_.find(stateId);
    if (found == sets_.end()) return;
    StateSet& set = found->second;
    // The same state with another sequence goes on and restarts: "left" after "right" does, "left"
    // after "left" does not.
    if (current && set.currentSequenceName == sequenceName) return;

    currentState_ = stateId;
    set.currentSequenceName = sequenceName;
    hideMembers(true);
    for (const components::ComponentPtr& member : set.members) {
        if (!member) continue;
        member->setVisible(true);
        if (auto* animation = dynamic_cast<components::Animation*>(member.get())) {
            if (sequenceName) animation->setSequence(*sequenceName);
            animation->play();
        }
    }
}

}  // namespace engine
