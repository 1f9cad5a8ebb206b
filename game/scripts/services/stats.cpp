/*
 * Counts events of one session in memory and merges them into a stored document of totals.
 * recordPlusOne fills session_, endSession adds it to the document, and startSession must run
 * before the next session or the old counts are added again. Reading the totals and merging into
 * them share readCount, so both treat damaged counts alike.
 */
#include "scripts/services/stats.h"

#include <optional>

#include "scripts/utils/document_number.h"
#include "scripts/utils/documents.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace services {

namespace {

// A total is a whole number of at least 1; anything else is damage and left out.
std::optional<std::int64_t> readCount(std::string_view name, const platform::Json& count) {
    // A member just created by the merge is null, which is a new counter and not damage, so it is
    // not passed on to be reported.
    if (count.is_null()) return std::nullopt;
    return utils::Documents::readNumber<std::int64_t>(StatsService::DOCUMENT, name, &count, 1);
}

}  // namespace

StatsService& StatsService::shared() { return utils::runningGame().state<StatsService>(); }

void StatsService::startSession() { session_.clear(); }

void StatsService::recordPlusOne(std::string_view statType, std::string_view statName) {
    auto kind = session_.find(statType);
    if (kind == session_.end()) kind = session_.emplace(std::string(statType), StatsRecord::mapped_type()).first;
    auto counter = kind->second.find(statName);
    if (counter == kind->second.end()) {
        kind->second.emplace(std::string(statName), 1);
    } else {
        ++counter->second;
    }
}

StatsRecord StatsService::endSession() {
    // The merge works on the document itself, so members this version does not know survive it.
    platform::Json totals = utils::Documents::fromJson(DOCUMENT);
    for (const auto& [kind, counters] : session_) {
        platform::Json& byName = totals[kind];
        // Indexing creates an absent kind as null; that, or a damaged value such as a text, is
        // replaced by an empty object so that the names below can be added.
        if (!byName.is_object()) byName = platform::Json::object();
        for (const auto& [name, count] : counters) {
            platform::Json& total = byName[name];
            // With 12 stored and 3 in the session this writes 15; an absent or damaged total
            // starts from 0 and becomes 3.
            total = readCount(name, total).value_or(0) + count;
        }
    }
    utils::Documents::toJson(totals, DOCUMENT);
    return session_;
}

StatsRecord StatsService::getTotalStats() { return fromJson(utils::Documents::fromJson(DOCUMENT)); }

std::int64_t StatsService::sumOfType(const StatsRecord& stats, std::string_view statType) {
    const auto kind = stats.find(statType);
    if (kind == stats.end()) return 0;
    std::int64_t sum = 0;
    for (const auto& [name, count] : kind->second) sum += count;
    return sum;
}

StatsRecord StatsService::fromJson(const platform::Json& document) {
    StatsRecord stats;
    if (!document.is_object()) return stats;
    for (const auto& [kind, counters] : document.items()) {
        if (!counters.is_object()) {
            utils::log.warn("Statistics [" + kind + "] hold " + platform::encodeJson(counters) + "; left out.");
            continue;
        }
        // The kind is created only along with its first valid count, so a kind whose counts are
        // all damaged is absent from the result.
        for (const auto& [name, count] : counters.items())
            if (const auto total = readCount(name, count)) stats[kind][name] = *total;
    }
    return stats;
}

platform::Json StatsService::toJson(const StatsRecord& stats) {
    platform::Json document = platform::Json::object();
    for (const auto& [kind, counters] : stats)
        for (const auto& [name, count] : counters) document[kind][name] = count;
    return document;
}

}  // namespace services
