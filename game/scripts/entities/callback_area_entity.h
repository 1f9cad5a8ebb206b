#pragma once
// An invisible rectangle of the map that announces on the event bus each entity that enters it
// (its `callbackName`, with the entity and the area) and, when it has an `endedCallbackName`,
// each one that leaves it. The World makes one of every map object whose type begins "callback",
// named by that type ("callback.exit" wins the level); level scripts listen to the rest, and use
// the areas as presence sensors through `getSensedItems`.
//
// Without an `endedCallbackName` an entity is announced once per visit: its contact record is
// handled at once, so it comes back only after it has wholly left. With one, the record is kept
// for the whole stay and handled when the leave is announced.
#include <optional>
#include <string>
#include <vector>

#include "scripts/engine/entity.h"

namespace entities {

class CallbackAreaEntity : public engine::Entity {
public:
    // The flag a record carries once its entry has been announced.
    static constexpr const char* STARTED_FIRED = "startedFired";

    // std::logic_error "A callback area needs a callbackName param." when the parameters have
    // neither `callbackName` nor `endedCallbackName`; std::invalid_argument for either of them,
    // `filter`, `width` or `height` of the wrong kind.
    explicit CallbackAreaEntity(engine::EntityParams params);

    void tick4realz(int tickNbr) override;
    // The area's current contact records (entities that left or were handled are left out).
    std::vector<engine::CollisionRecord*> getSensedItems();

    std::optional<std::string> callbackName, endedCallbackName;
};

}  // namespace entities
