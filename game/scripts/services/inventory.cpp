/*
 * Keeps single numbers in one JSON document, each under its own key. Both readers pass the raw
 * value from stored() through the checked number reader and turn an empty result into 0. save()
 * logs before it writes, because logIfChanged() compares the new value with what the document
 * still holds; after the write the two would be equal and no event would go out.
 */
#include "scripts/services/inventory.h"

#include <string>

#include "scripts/services/analytics_sink.h"
#include "scripts/utils/document_number.h"
#include "scripts/utils/format.h"
#include "scripts/utils/number.h"

namespace services::InventoryService {

namespace {

// The game only ever stores numbers here: a null (which no save writes) is damage, not absence.
const platform::Json* stored(std::string_view key) {
    const platform::Json* found = utils::Documents::member(&utils::Documents::fromJson(DOCUMENT), key);
    if (found && found->is_null()) {
        utils::Documents::reportDamaged(DOCUMENT, key, *found);
        return nullptr;
    }
    return found;
}

}  // namespace

double get(std::string_view key) {
    using utils::Documents::LARGEST_EXACT;
    return utils::Documents::readNumber<double>(DOCUMENT, key, stored(key), -LARGEST_EXACT, LARGEST_EXACT).value_or(0);
}

int quantity(std::string_view key) { return utils::Documents::readNumber<int>(DOCUMENT, key, stored(key), 0, MAX_QUANTITY).value_or(0); }

void logIfChanged(std::string_view key, double value) {
    const platform::Json* found = stored(key);
    // The kind test comes before the number is read, so a value of another kind counts as changed.
    // With 5 stored, saving 5 logs nothing and saving 6 logs the event.
    const bool changed = !found || !found->is_number() || found->get<double>() != value;
    if (changed) {
        services::AnalyticsSink::logEvent(utils::formatText("inventory.changed[%s]", std::string(key)),
                                          {{"value", utils::Number::text(value)}});
    }
}

utils::Documents::Change change(std::string_view key, double value) {
    return {std::string(DOCUMENT), utils::Documents::pointerTo({key}), value};
}

void save(std::string_view key, double value) {
    logIfChanged(key, value);
    platform::Json document = utils::Documents::fromJson(DOCUMENT);
    document[std::string(key)] = value;
    utils::Documents::toJson(document, DOCUMENT);
}

}  // namespace services::InventoryService
