#pragma once
// What was fired, what hit, what was killed and which enemies were converted, by entity name:
// counted in memory during one level (a session) and added to the lifetime totals in "stats.json"
// when the level's results are shown. The totals are read from the document on every query.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace services {

// Kind ("fired", ...) to entity name ("mob-01", ...) to a count of at least 1; what was never
// counted is absent.
using StatsRecord = std::map<std::string, std::map<std::string, std::int64_t, std::less<>>, std::less<>>;

class StatsService {
public:
    struct Type {
        static constexpr std::string_view CONVERTED = "converted";
        static constexpr std::string_view FIRED = "fired";
        static constexpr std::string_view HIT = "hit";
        static constexpr std::string_view KILLED = "killed";
    };
    static constexpr std::string_view DOCUMENT = "stats.json";

    static StatsService& shared();

    // Empties the session counters.
    void startSession();
    void recordPlusOne(std::string_view statType, std::string_view statName);
    // Adds the session into the totals, writes them and returns a copy of the session, which
    // stays as it is until the next startSession (so a second call adds it again). A failed
    // write throws the writer's error; the session is unchanged and the totals stay as they were.
    StatsRecord endSession();

    const StatsRecord& session() const { return session_; }

    // The totals as "stats.json" holds them now (empty when it is missing). Counts that are not
    // whole numbers of at least 1 (a damaged document) are logged and left out.
    static StatsRecord getTotalStats();
    // The sum of every counter of one kind; 0 when the kind is absent.
    static std::int64_t sumOfType(const StatsRecord& stats, std::string_view statType);

    static StatsRecord fromJson(const platform::Json& document);
    static platform::Json toJson(const StatsRecord& stats);

private:
    StatsRecord session_;
};

}  // namespace services
