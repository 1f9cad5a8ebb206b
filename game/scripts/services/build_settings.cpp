/*
 * Asks for the settings file on every call and returns a value only when it is text; a number or a
 * missing key gives empty text, as does an exception, which is also logged.
 */
#include "scripts/services/build_settings.h"

#include <exception>

#include "scripts/utils/log.h"
#include "scripts/utils/resources.h"

namespace services::BuildSettings {

std::string get(std::string_view key) {
    try {
        const platform::Json settings = utils::Resources::fromJson(FILE);
        const auto found = settings.find(std::string(key));
        if (found != settings.end() && found->is_string()) return found->get<std::string>();
    } catch (const std::exception& e) {
        utils::log.warn(std::string("Build settings: ") + e.what());
    }
    return {};
}

}  // namespace services::BuildSettings
