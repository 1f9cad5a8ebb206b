/*
 * Refuses a record without unlockInfo, because getUnlockInfo dereferences it without a check.
 */
#include "scripts/engine/unlockable.h"

#include <stdexcept>

namespace engine {

void Unlockable::construct(Unlockable& record) {
    if (!record.unlockInfo) throw std::logic_error("Unlockable must have unlockInfo.");
}

}  // namespace engine
