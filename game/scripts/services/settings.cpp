/*
 * Reads and writes single members of one settings document. Queries go through storedMember, which
 * hands back a pointer into the document the reader holds, while save changes a copy of the whole
 * document and writes that back.
 */
#include "scripts/services/settings.h"

#include <string>

#include "scripts/services/analytics_sink.h"
#include "scripts/utils/documents.h"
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

const platform::Json* storedMember(std::string_view key) {
    return utils::Documents::member(&utils::Documents::fromJson(DOCUMENT), key);
}

platform::Json stored(std::string_view key) {
    const platform::Json* value = storedMember(key);
    return value ? *value : platform::Json();
}

// Null counts as never saved and is passed over silently; a value of another kind, such as the
// text "true", is reported first. Both give no value, so the caller's default applies.
std::optional<bool> storedFlag(std::string_view key) {
    const platform::Json* value = storedMember(key);
    if (!value || value->is_null()) return std::nullopt;
    if (value->is_boolean()) return value->get<bool>();
    utils::Documents::reportDamaged(DOCUMENT, key, *value);
    return std::nullopt;
}

void save(std::string_view key, const platform::Json& value) {
    platform::Json settings = utils::Documents::fromJson(DOCUMENT);
    const std::string name(key);
    const auto found = settings.find(name);
    // Saving false over a stored false still sends the event, while saving true over a stored true
    // sends none.
    const bool absentOrFalse = found == settings.end() || found->is_null() || *found == false;
    if (absentOrFalse || *found != value)
        AnalyticsSink::logEvent("setting.changed[" + name + "]", {{"value", parameterText(value)}});
    settings[name] = value;
    utils::Documents::toJson(settings, DOCUMENT);
}

}  // namespace services::SettingsService
