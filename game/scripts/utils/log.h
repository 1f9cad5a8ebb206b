#pragma once
// The program-wide logger: six levels with a threshold, plain lines of tab-separated values,
// formatted lines stamped with the millisecond timer, and a readable dump of any record.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scripts/utils/format.h"
#include "scripts/utils/value_text.h"

namespace utils {

// Level numbers as they are compared against the threshold.
enum class LogLevel { trace = 1, debug = 2, info = 3, warn = 4, error = 5, critical = 6, off = 7 };

// The dump of `print` as lines (without line ends). Values are copies, so a record can never
// contain itself or be shared by two entries: the "(self reference)" marking of the dump has
// nothing to mark here. Array elements are labelled [1], [2], ... like the indices players see.
std::vector<std::string> dumpLines(const Value& t, std::string_view name = "__unnamed__",
                                   std::string_view indent = "");

class Log {
public:
    using Writer = std::function<void(std::string_view line)>;
    using Timer = std::function<double()>;  // milliseconds since the app started

    Log();

    // Plain messages: "level:" and every value, tab-separated. When the first value is a record
    // (object or array), the line holds "level:" alone and the record's dump follows, the second
    // and third values being the dump's name and indent.
    template <typename... Args> void trace(const Args&... values) { plain(LogLevel::trace, values...); }
    template <typename... Args> void debug(const Args&... values) { plain(LogLevel::debug, values...); }
    template <typename... Args> void info(const Args&... values) { plain(LogLevel::info, values...); }
    template <typename... Args> void warn(const Args&... values) { plain(LogLevel::warn, values...); }
    template <typename... Args> void error(const Args&... values) { plain(LogLevel::error, values...); }
    template <typename... Args> void critical(const Args&... values) { plain(LogLevel::critical, values...); }

    // Formatted messages: "level[timer]: " and the printf-style result (see formatValues).
    template <typename... Args> void tracef(std::string_view format, const Args&... values) { formatted(LogLevel::trace, format, values...); }
    template <typename... Args> void debugf(std::string_view format, const Args&... values) { formatted(LogLevel::debug, format, values...); }
    template <typename... Args> void infof(std::string_view format, const Args&... values) { formatted(LogLevel::info, format, values...); }
    template <typename... Args> void warnf(std::string_view format, const Args&... values) { formatted(LogLevel::warn, format, values...); }
    template <typename... Args> void errorf(std::string_view format, const Args&... values) { formatted(LogLevel::error, format, values...); }
    template <typename... Args> void criticalf(std::string_view format, const Args&... values) { formatted(LogLevel::critical, format, values...); }

    // Dumps any value, whatever the threshold.
    void print(const Value& t, std::string_view name = "__unnamed__", std::string_view indent = "");

    // A level name sets the threshold ("off" silences every level); an unknown name leaves it
    // and logs "Invalid log level" at level error.
    void setLevel(std::string_view level);
    void setLevel(LogLevel level) { currentLevel_ = level; }
    // Whether `level` is one of the names setLevel takes: trace, debug, info, warn, error,
    // critical, off.
    static bool isLevelName(std::string_view level);
    LogLevel currentLevel() const { return currentLevel_; }

    // Where lines go (standard output unless replaced) and where the timer is read.
    static Writer standardOutput();
    void setWriter(Writer writer);
    void setTimer(Timer timer);

private:
    bool enabled(LogLevel level) const { return level >= currentLevel_ && level != LogLevel::off; }

    template <typename... Args>
    void plain(LogLevel level, const Args&... values) {
        if (!enabled(level)) return;
        writePlain(level, std::vector<Value>{toValue(values)...});
    }
    template <typename... Args>
    void formatted(LogLevel level, std::string_view format, const Args&... values) {
        if (!enabled(level)) return;
        writeFormatted(level, formatText(format, values...));
    }
    void writePlain(LogLevel level, const std::vector<Value>& values);
    void writeFormatted(LogLevel level, const std::string& message);

    LogLevel currentLevel_ = LogLevel::debug;
    Writer writer_;
    Timer timer_;
};

// The one logger of the program.
extern Log log;

}  // namespace utils
