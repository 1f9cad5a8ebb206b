#pragma once
// A door piece: one 64 x 64 tile of a door that opens, closes and can be destroyed for good. A
// door of several tiles is several pieces sharing an entity group, so that opening, closing or
// destroying one piece does the same to every door piece of its group (silently: only the piece
// acted on plays its sound). While closed, a piece blocks the walk and fly grids with its own
// rectangle, where its type and subtype give one, and its solid shape is active; open or
// destroyed, it blocks nothing. Every switch event bound to the piece flips it, and the hero's
// charge breaks the kinds a charge can break.
//
// Map properties: `doorType` (one of the DoorType values, any case; "gate" when absent),
// `doorSubtype` (which piece of a multi-tile door, any case), `defaultState` ("open" in any case
// starts it open).
#include <optional>
#include <string>

#include "scripts/engine/entity.h"
#include "scripts/map/map.h"

namespace entities {

// What the caller asks of an open, close or destroy: no sound, and whether the group follows.
struct DoorChange {
    bool noSound = false;
    bool spread = true;
};

class DoorEntity : public engine::Entity {
public:
    static constexpr double TILE_SIZE = 64;
    static constexpr double HALF_TILE_SIZE = 32;
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view DESTROYED = "destroyed";

    explicit DoorEntity(engine::EntityParams params);

    void open(DoorChange change = {});
    void close(DoorChange change = {});
    void destroy(DoorChange change = {});
    bool isOpen() const { return hasState(OPEN); }
    bool isDestroyed() const { return hasState(DESTROYED); }
    // Closes an open piece, opens a closed one.
    void toggleOpen();

    void switchUp() override { toggleOpen(); }
    void switchDown() override { toggleOpen(); }
    void switchTriggered() override { toggleOpen(); }
    void switchReset() override { toggleOpen(); }
    void chargeDestroy() override { destroy(); }

    // The piece's rectangle in the walk and fly grids at its present position, if its type and
    // subtype have one.
    std::optional<map::CollisionConfig> block() const;
    // The same for a closed piece of that type and subtype (lower case) centred on (x, y): what
    // the map checker shuts while the door is closed.
    static std::optional<map::CollisionConfig> blockAt(const std::string& type, const std::string& subtype, double x, double y);
    // The rectangle in place now, if any.
    const std::optional<map::CollisionConfig>& blockInPlace() const { return blockInPlace_; }

    std::string doorType;
    std::string doorSubtype;

private:
    static engine::EntityParams defaults(engine::EntityParams params);
    void addBlock();
    void removeBlock();
    void play(bool opening, const DoorChange& change) const;
    // Every other door piece of the group gets `change`, silently and without spreading further.
    void spread(void (DoorEntity::*change)(DoorChange)) const;

    std::optional<map::CollisionConfig> blockInPlace_;
};

}  // namespace entities
