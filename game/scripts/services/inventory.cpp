#include "scripts/services/inventory.h"

#include <string>

#include "scripts/services/analytics_sink.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/format.h"
#include "scripts/utils/number.h"

namespace services::InventoryService {

double get(std::string_view key) {
    const platform::Json document = utils::Documents::fromJson(DOCUMENT);
    const auto found = document.find(key);
    return found != document.end() && found->is_number() ? found->get<double>() : 0.0;
}

void save(std::string_view key, double value) {
    platform::Json document = utils::Documents::fromJson(DOCUMENT);
    const auto found = document.find(key);
    const bool changed = found == document.end() || !found->is_number() || found->get<double>() != value;
    if (changed) {
        services::AnalyticsSink::logEvent(utils::formatText("inventory.changed[%s]", std::string(key)),
                                          {{"value", utils::Number::text(value)}});
    }
    document[std::string(key)] = value;
    utils::Documents::toJson(document, DOCUMENT);
}

}  // namespace services::InventoryService
