#pragma once
// What the level's switches share: the names a switch reports under, read from its map property
// `event` (names separated by "," exactly as written, blanks kept), and the firing of one of its
// events under each of them in order ("switch.<name>.triggered" and the like).
#include <string>
#include <string_view>
#include <vector>

#include "scripts/engine/entity.h"
#include "scripts/utils/event_bus.h"
#include "scripts/utils/event_names.h"

namespace entities {

// Empty when the property is absent; std::invalid_argument naming it when it is not a text.
std::vector<std::string> switchEventNames(const engine::Entity& entity);

// `ending` is one of the event names' endings (".down", ".up", ".triggered", ".reset").
template <typename... Args>
void fireSwitchEvents(const std::vector<std::string>& names, std::string_view ending, const Args&... arguments) {
    for (const std::string& name : names)
        utils::EventBus::shared().fire(std::string(utils::EventNames::SWITCH_PREFIX) + name + std::string(ending), arguments...);
}

}  // namespace entities
