/*
 * Hands out one shared DisplayResources per resource root for as long as someone holds it, keeping
 * only weak pointers in a static map.
 */
#include "platform/display/display_resources.h"

#include <map>

namespace platform {

std::shared_ptr<DisplayResources> DisplayResources::forRoot(const std::string& resourceRoot) {
    static std::map<std::string, std::weak_ptr<DisplayResources>> shared;
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    // A new root gets an empty entry here, whose lock gives null, so the object is made below.
    if (auto existing = shared[resourceRoot].lock()) return existing;
    auto made = std::make_shared<DisplayResources>(resourceRoot);
    shared[resourceRoot] = made;
    return made;
}

}  // namespace platform
