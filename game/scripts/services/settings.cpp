#include "scripts/services/settings.h"

#include <string>

#include "scripts/services/analytics_sink.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/log.h"
#include "scripts/utils/number.h"

namespace services::SettingsService {

namespace {

// Analytics parameters are texts: numbers in their shortest form.
std::string parameterText(const platform::Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    if (value.is_number()) return utils::Number::text(value.get<double>());
    if (value.is_string()) return value.get<std::string>();
    return platform::encodeJson(value);
}

}  // namespace

platform::Json stored(std::string_view key) {
    const platform::Json settings = utils::Documents::fromJson(DOCUMENT);
    const auto found = settings.find(std::string(key));
    return found == settings.end() ? platform::Json() : *found;
}

bool fitsKind(const platform::Json& value, bool isBool) { return isBool ? value.is_boolean() : value.is_number(); }

void reportWrongKind(std::string_view key, const platform::Json& value) {
    utils::log.warn("Setting [" + std::string(key) + "] holds " + platform::encodeJson(value) + "; using the default.");
}

void save(std::string_view key, const platform::Json& value) {
    platform::Json settings = utils::Documents::fromJson(DOCUMENT);
    const std::string name(key);
    const auto found = settings.find(name);
    const bool absentOrFalse = found == settings.end() || found->is_null() || *found == false;
    if (absentOrFalse || *found != value)
        AnalyticsSink::logEvent("setting.changed[" + name + "]", {{"value", parameterText(value)}});
    settings[name] = value;
    utils::Documents::toJson(settings, DOCUMENT);
}

}  // namespace services::SettingsService
