/*
 * Feeds values to a logger and compares the exact lines it writes, then does the same for the dump
 * of records into indented text. The fixture replaces the logger's output with a list of lines and
 * its clock with a plain number, so nothing depends on the console or the real time. Plain calls,
 * formatted calls and calls that start with a record each have their own line layout.
 */
#include "scripts/utils/log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using utils::Log;
using utils::LogLevel;
using utils::Value;
using Lines = std::vector<std::string>;

class LogTest : public testing::Test {
protected:
    LogTest() {
        log.setWriter([this](std::string_view line) { lines.emplace_back(line); });
        // The timer reads the member at each call, so a test moves the clock by assigning now.
        log.setTimer([this] { return now; });
    }
    Log log;
    Lines lines;
    double now = 1234.5;
};

TEST_F(LogTest, PlainLinesAreTabSeparatedValues) {
    log.debug("Registering switch for ", "gate1");
    log.info(42, 2.5, true, false, std::optional<int>{}, nullptr);
    log.error();
    // Each value is preceded by a tab, so a call without values ends at the colon. Spaces inside a
    // string are kept, and an empty optional and a null pointer both read nil.
    EXPECT_EQ(lines, (Lines{"debug:\tRegistering switch for \tgate1", "info:\t42\t2.5\ttrue\tfalse\tnil\tnil", "error:"}));
}

TEST_F(LogTest, NumbersInTheirShortestForm) {
    // 0.1 + 0.2 isn't exactly 0.3 in binary; the written form rounds that difference away, and 7.0
    // loses its decimal point.
    log.debug(0.1 + 0.2, 1e20, 7.0, -0.5);
    EXPECT_EQ(lines, Lines{"debug:\t0.3\t1e+20\t7\t-0.5"});
}

TEST_F(LogTest, ObjectsWithoutTextShowTheirTypeAndIdentity) {
    struct Thing {};
    const Thing thing;
    log.debug(&thing);
    ASSERT_EQ(lines.size(), 1u);
    // The address changes between runs and the type name may carry its scope, so only the fixed
    // middle part is looked for.
    EXPECT_NE(lines[0].find("Thing: 0x"), std::string::npos) << lines[0];
}

TEST_F(LogTest, ThresholdIsDebugByDefault) {
    log.trace("hidden");
    log.tracef("hidden %d", 1);
    log.debug("shown");
    EXPECT_EQ(lines, Lines{"debug:\tshown"});
    EXPECT_EQ(log.currentLevel(), LogLevel::debug);
}

TEST_F(LogTest, OffSilencesEveryLevelButPrintStillDumps) {
    log.setLevel("off");
    log.critical("hidden");
    log.criticalf("hidden");
    // print() ignores the threshold and writes no level line, only the dump under the given name.
    log.print(Value(3), "n");
    EXPECT_EQ(lines, Lines{"n = 3;"});
}

TEST_F(LogTest, SetLevelWithAnUnknownNameKeepsTheThreshold) {
    log.setLevel("warn");
    // The complaint is itself an error line, which passes the warn threshold. The info line after
    // it stays hidden, showing that the old level still holds.
    log.setLevel("verbose");
    log.info("hidden");
    log.warn("shown");
    EXPECT_EQ(lines, (Lines{"error:\tInvalid log level", "warn:\tshown"}));
    EXPECT_EQ(log.currentLevel(), LogLevel::warn);
}

TEST_F(LogTest, FormattedLinesCarryTheLevelAndTheTimer) {
    log.debugf("Memory = %.3f KB", 12.34567);
    now = 2000;
    log.warnf("plain");
    // Formatted lines have a space after the colon instead of a tab. The time is written like
    // other numbers, so 2000 gets no decimals.
    EXPECT_EQ(lines, (Lines{"debug[1234.5]: Memory = 12.346 KB", "warn[2000]: plain"}));
}

TEST_F(LogTest, ARecordFirstPrintsTheLevelLineThenItsDump) {
    log.warn(Value{{"a", 1}});
    // After a leading record the next arguments are its name and an indent put before every line
    // of the dump, but not before the level line. Without a name, __unnamed__ is used, and array
    // entries count from 1.
    log.info(Value::array({true}), "list", "\t");
    EXPECT_EQ(lines, (Lines{"warn:", "__unnamed__ = {", "\t[\"a\"] = 1;", "};",  //
                            "info:", "\tlist = {", "\t\t[1] = true;", "\t};"}));
}

TEST_F(LogTest, ARecordAfterTheFirstValueIsWrittenAsCompactJson) {
    // Once another value comes first, the record stays on the same line and no dump follows.
    log.debug("state", Value{{"hp", 3}});
    EXPECT_EQ(lines, Lines{"debug:\tstate\t{\"hp\":3}"});
}

TEST(Dump, WritesEveryEntryInIterationOrder) {
    // Keys must come out as written here, not sorted. A null becomes the quoted text "nil", and an
    // empty object and an empty array look alike, so the dump can't be read back without loss.
    const Value record = {{"name", "mob-01"},  //
                          {"hp", 2.5},
                          {"alive", true},
                          {"none", nullptr},
                          {"empty", Value::object()},
                          {"noItems", Value::array()},
                          {"points", {{{"x", 1}}, 3}}};
    EXPECT_EQ(utils::dumpLines(record, "Error Event"),
              (Lines{"Error Event = {",
                     "\t[\"name\"] = \"mob-01\";",
                     "\t[\"hp\"] = 2.5;",
                     "\t[\"alive\"] = true;",
                     "\t[\"none\"] = \"nil\";",
                     "\t[\"empty\"] = {};",
                     "\t[\"noItems\"] = {};",
                     "\t[\"points\"] = {",
                     "\t\t[1] = {",
                     "\t\t\t[\"x\"] = 1;",
                     "\t\t};",
                     "\t\t[2] = 3;",
                     "\t};",
                     "};"}));
}

TEST(Dump, ValuesThatAreNotRecords) {
    EXPECT_EQ(utils::dumpLines(Value("text")), Lines{"__unnamed__ = \"text\";"});
    // The second argument names the value and the third is the indent before it.
    EXPECT_EQ(utils::dumpLines(Value(), "x", "  "), Lines{"  x = \"nil\";"});
    EXPECT_EQ(utils::dumpLines(Value::object()), Lines{"__unnamed__ = {};"});
}

// Records are values: a record written twice into another is two copies, each dumped whole.
TEST(Dump, ARecordUsedTwiceIsDumpedTwice) {
    const Value shared = {{"k", 1}};
    const Value outer = {{"a", shared}, {"b", shared}};
    EXPECT_EQ(utils::dumpLines(outer),
              (Lines{"__unnamed__ = {", "\t[\"a\"] = {", "\t\t[\"k\"] = 1;", "\t};", "\t[\"b\"] = {", "\t\t[\"k\"] = 1;",
                     "\t};", "};"}));
}

}  // namespace
