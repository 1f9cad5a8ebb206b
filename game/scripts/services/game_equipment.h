#pragma once
// The game's one equipment service: built on first use over the saved progress, the localised
// strings and the toast, so every screen and level shares one set of equipment records.
#include "scripts/services/equipment.h"

namespace services {

// Builds the service on the first call (which reads and completes "equipment.json"); it is
// module state of the running game, so a reset ends it and the next call builds it again.
EquipmentService& gameEquipment();

}  // namespace services
