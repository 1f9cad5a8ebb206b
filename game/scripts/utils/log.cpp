/*
 * Turns log calls into text lines and hands each one, without a line end, to a replaceable writer.
 * The header's templates check the threshold and convert the arguments before writePlain or
 * writeFormatted runs, so a message below the threshold costs no conversion. Records go through
 * the recursive dumpEntry, which collects the lines and leaves the writing to print.
 */
#include "scripts/utils/log.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <utility>

#include "scripts/utils/number.h"

namespace utils {

Log log;

namespace {

constexpr std::array<std::string_view, 7> LEVEL_NAMES = {"trace", "debug", "info", "warn",
                                                         "error", "critical", "off"};

// LogLevel starts at 1 and the array at 0, hence the minus 1: warn is 4 and reads index 3.
// setLevel does the reverse, so the names must stay in enum order.
std::string_view levelName(LogLevel level) { return LEVEL_NAMES[static_cast<std::size_t>(level) - 1]; }

bool isRecord(const Value& value) { return value.is_object() || value.is_array(); }

// Quotes everything but numbers and booleans, so the text "5" stays distinct from the number 5 in
// a dump.
std::string scalarText(const Value& value) {
    if (value.is_number() || value.is_boolean()) return valueText(value);
    return "\"" + valueText(value) + "\"";
}

// Appends one entry and recurses one tab deeper for its members. {"a": [5]} named t gives t = {,
// then ["a"] = { one tab in, [1] = 5; two tabs in, and a closing }; for each open brace.
void dumpEntry(std::vector<std::string>& lines, const std::string& indent, const std::string& label,
               const Value& value) {
    if (!isRecord(value)) {
        lines.push_back(indent + label + " = " + scalarText(value) + ";");
        return;
    }
    if (value.empty()) {
        lines.push_back(indent + label + " = {};");
        return;
    }
    lines.push_back(indent + label + " = {");
    const std::string inner = indent + "\t";
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            dumpEntry(lines, inner, "[" + std::to_string(i + 1) + "]", value[i]);
        }
    } else {
        for (const auto& [key, member] : value.items()) dumpEntry(lines, inner, "[\"" + key + "\"]", member);
    }
    lines.push_back(indent + "};");
}

}  // namespace

std::vector<std::string> dumpLines(const Value& t, std::string_view name, std::string_view indent) {
    std::vector<std::string> lines;
    dumpEntry(lines, std::string(indent), std::string(name), t);
    return lines;
}

Log::Writer Log::standardOutput() {
    return [](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    };
}

// The start time is captured by value at construction, and the steady clock keeps the count free
// of wall-clock changes.
Log::Log()
    : writer_(standardOutput()),
      timer_([start = std::chrono::steady_clock::now()] {
          return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      }) {}

void Log::print(const Value& t, std::string_view name, std::string_view indent) {
    for (const auto& line : dumpLines(t, name, indent)) writer_(line);
}

void Log::setLevel(std::string_view level) {
    for (std::size_t i = 0; i < LEVEL_NAMES.size(); ++i) {
        if (LEVEL_NAMES[i] == level) {
            currentLevel_ = static_cast<LogLevel>(i + 1);
            return;
        }
    }
    error("Invalid log level");
}

bool Log::isLevelName(std::string_view level) {
    return std::find(LEVEL_NAMES.begin(), LEVEL_NAMES.end(), level) != LEVEL_NAMES.end();
}

void Log::setWriter(Writer writer) { writer_ = std::move(writer); }

void Log::setTimer(Timer timer) { timer_ = std::move(timer); }

void Log::writePlain(LogLevel level, const std::vector<Value>& values) {
    std::string line = std::string(levelName(level)) + ":";
    if (!values.empty() && isRecord(values[0])) {
        // The bare level line must go out before print, which calls the writer directly without
        // another threshold check.
        writer_(line);
        const std::string name = values.size() > 1 ? valueText(values[1]) : "__unnamed__";
        const std::string indent = values.size() > 2 ? valueText(values[2]) : "";
        print(values[0], name, indent);
        return;
    }
    for (const auto& value : values) {
        line += '\t';
        line += valueText(value);
    }
    writer_(line);
}

void Log::writeFormatted(LogLevel level, const std::string& message) {
    writer_(std::string(levelName(level)) + "[" + Number::text(timer_()) + "]: " + message);
}

}  // namespace utils
