#pragma once
// The ice shot: it damages nothing but freezes what it hits for 90 ticks (a blue tint, a speed
// modifier of -1.5 and its own logic paused), unless the target is immune to freezing or does not
// move by itself. It ends at the first live target, frozen or not, and at the first wall. Its
// damage field of 25 is read only by rockets it touches.
#include <string>

#include "scripts/entities/common/shot_entity.h"

namespace entities {

class PewPew05Entity : public ShotEntity {
public:
    static const ShotKind KIND;
    static constexpr int FREEZE_TICKS = 90;
    // Not -1: the slowed entity's speed turns negative, which ends its moves at once.
    static constexpr double FREEZE_VELOCITY_MODIFIER = -1.5;
    static constexpr std::string_view TINT = "tint", SLOW = "slow", UNMOTIVATE = "unmotivate";

    explicit PewPew05Entity(engine::EntityParams params) : ShotEntity(std::move(params), KIND) {}

protected:
    void handleCollisions() override;

private:
    void freeze(engine::Entity& target) const;
};

}  // namespace entities
