#pragma once
// The pressure switch ("pressure-switch"): a floor plate that is down while anything but a shot
// stands on it, and tells the level each time it goes down or comes up, under every event name
// the map gives it ("switch.<name>.down" and "switch.<name>.up", with the entities on it and the
// switch). Its first tick always reports, so doors bound to it and scripts that count plates
// start from its true state. A plate with `stayDown` stays down once it is down. Whatever has
// stood on it is never culled again, so that a plate that something left off-screen still sees
// it come back.
#include <string>
#include <vector>

#include "scripts/engine/entity.h"

namespace entities {

class PressureSwitchEntity : public engine::Entity {
public:
    static constexpr double SIZE = 64;
    static constexpr double PHYSICS_SIZE = 0.8 * SIZE;  // the sensing circle's diameter

    // Map properties: `pressureSwitchType` ("wood", the default, or "metal", in any case),
    // `event` (names separated by "," as written) and `stayDown`.
    explicit PressureSwitchEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    // False until its first tick.
    bool isDown() const { return hasState(DOWN); }

    std::string pressureSwitchType;
    std::vector<std::string> eventNames;
    bool stayDown = false;

    static constexpr const char* DOWN = "down";

private:
    static engine::EntityParams defaults(engine::EntityParams params);
};

}  // namespace entities
