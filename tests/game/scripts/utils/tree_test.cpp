/*
 * Stores values under delimited keys and reads them back step by step. A suffix in brackets, such
 * as [n], chooses how put converts a text before storing it. The tests cover the conversions, what
 * happens when one fails, paths that meet a value which is not a record, and keys without a path.
 * Where put has to ignore or reinterpret something, the tests also look at the captured log lines.
 */
#include "scripts/utils/tree.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "scripts/utils/log.h"

namespace {

using utils::Tree;
using utils::Value;

// Captures the program log's lines for the test's duration.
class TreeTest : public testing::Test {
protected:
    TreeTest() {
        utils::log.setWriter([this](std::string_view line) { logLines.emplace_back(line); });
    }
    // The writer holds a pointer to this fixture, so it has to be replaced before logLines is
    // destroyed.
    ~TreeTest() override { utils::log.setWriter(utils::Log::standardOutput()); }

    Tree tree;
    std::vector<std::string> logLines;
};

TEST_F(TreeTest, NumberSuffixStoresTheNumberInTheKindsBranch) {
    tree.put("player-01.speed[n]", "2.5");
    ASSERT_NE(tree.get("player-01", "speed"), nullptr);
    EXPECT_EQ(*tree.get("player-01", "speed"), 2.5);
    // The suffix is not part of the stored name, and the first step alone gives the whole record
    // beneath it.
    EXPECT_EQ(*tree.get("player-01"), (Value{{"speed", 2.5}}));
}

struct TypedCase {
    const char* key;
    const char* text;
    bool present;
    // Compared only when present is true; rows that store nothing hold nullptr as a filler.
    Value expected;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.key << " = \"" << c.text << '"'; }

class TreeTypedKeyTest : public TreeTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TreeTypedKeyTest, ConvertsTheTextByItsSuffix) {
    const auto& c = GetParam();
    // This neighbour creates the record k beforehand, so the last check can show that a failed
    // conversion leaves the rest of it alone.
    tree.put("k.previous", "kept");
    tree.put(c.key, c.text);
    const Value* stored = tree.get("k", "v");
    // Stops the test on a mismatch, so the pointer below is not followed when it is null.
    ASSERT_EQ(stored != nullptr, c.present) << c.key << " = " << c.text;
    if (c.present) {
        EXPECT_EQ(*stored, c.expected) << c.key << " = " << c.text;
    }
    EXPECT_EQ(*tree.get("k", "previous"), "kept");
}

// With [n] the whole text must be a finite number, though spaces around it are allowed: 2.5x and
// inf store nothing. With [b] something is stored in each row, false unless the text is true in
// some letter case. With [j] broken JSON stores nothing, and neither does a plain null. Without a
// suffix, or with [s], 2.5 stays a text.
INSTANTIATE_TEST_SUITE_P(
    Cases, TreeTypedKeyTest,
    testing::Values(TypedCase{"k.v[n]", "2.5", true, 2.5}, TypedCase{"k.v[n]", " -3 ", true, -3.0},
                    TypedCase{"k.v[n]", "1e3", true, 1000.0}, TypedCase{"k.v[n]", "fast", false, nullptr},
                    TypedCase{"k.v[n]", "", false, nullptr}, TypedCase{"k.v[n]", "2.5x", false, nullptr},
                    TypedCase{"k.v[n]", "inf", false, nullptr}, TypedCase{"k.v[b]", "true", true, true},
                    TypedCase{"k.v[b]", "True", true, true}, TypedCase{"k.v[b]", "TRUE", true, true},
                    TypedCase{"k.v[b]", "yes", true, false}, TypedCase{"k.v[b]", "", true, false},
                    TypedCase{"k.v[j]", "[1, \"two\", {\"x\": 3}]", true, Value::parse(R"([1, "two", {"x": 3}])")},
                    TypedCase{"k.v[j]", "{\"a\": true}", true, Value{{"a", true}}},
                    TypedCase{"k.v[j]", "12", true, 12}, TypedCase{"k.v[j]", "[1, 2", false, nullptr},
                    TypedCase{"k.v[j]", "null", false, nullptr}, TypedCase{"k.v", "2.5", true, "2.5"},
                    TypedCase{"k.v[s]", "2.5", true, "2.5"}));

TEST_F(TreeTest, UnknownTypeCharacterKeepsTheTextAndWarns) {
    tree.put("door.kind[x]", "gate");
    EXPECT_EQ(*tree.get("door", "kind"), "gate");
    EXPECT_EQ(logLines, std::vector<std::string>{"warn:\tUnknown typeChar [x], defaulting to string."});
}

// The second put cannot read lots as a number, and the old 100 must not survive as if it were
// current. The record mob-01 itself stays.
TEST_F(TreeTest, AFailedConversionRemovesAnEarlierValue) {
    tree.put("mob-01.hps[n]", "100");
    tree.put("mob-01.hps[n]", "lots");
    EXPECT_EQ(tree.get("mob-01", "hps"), nullptr);
    EXPECT_NE(tree.get("mob-01"), nullptr);
}

// Conversion applies to texts only: the number 2 under [b] stays 2 instead of becoming a boolean.
// The suffix is still cut from the name, so it is found as zoom.
TEST_F(TreeTest, ValuesThatAreNotTextAreStoredUnchangedWhateverTheSuffix) {
    const Value record = {{"x", 1}, {"y", 2}};
    tree.put("camera.start", record);
    tree.put("camera.zoom[b]", 2);
    EXPECT_EQ(*tree.get("camera", "start"), record);
    EXPECT_EQ(*tree.get("camera", "zoom"), 2);
    EXPECT_EQ(tree.get("camera", "start"), tree.get("camera", "start"));  // the stored record itself
}

TEST_F(TreeTest, GetWithNoStepsOrAMissingFirstStepGivesNothing) {
    tree.put("a.b", "c");
    EXPECT_EQ(tree.get(), nullptr);
    EXPECT_EQ(tree.get("missing"), nullptr);
    EXPECT_EQ(tree.get("missing", "b"), nullptr);
    EXPECT_EQ(tree.get("a", "missing"), nullptr);
}

// False counts as an empty place: reading through it gives null, and writing a.b puts a record
// where it stood.
TEST_F(TreeTest, AStepHoldingFalseIsReplacedByARecord) {
    tree.put("a", false);
    EXPECT_EQ(tree.get("a", "b"), nullptr);
    tree.put("a.b", "c");
    EXPECT_EQ(*tree.get("a", "b"), "c");
}

// Unlike false, a text on the way is kept. The new value is dropped instead, and the one log line
// is the only sign of it.
TEST_F(TreeTest, APathThroughAValueThatIsNotARecordLosesNothing) {
    tree.put("a", "text");
    tree.put("a.b", "c");
    EXPECT_EQ(*tree.get("a"), "text");
    EXPECT_EQ(tree.get("a", "b"), nullptr);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(TreeTest, OtherDelimitersAndTheRootAsTable) {
    tree.put("cutscene/intro/first", "go", "/");
    EXPECT_EQ(*tree.get("cutscene", "intro", "first"), "go");
    // asTable gives access to the root itself, so a value written there is visible to get at once.
    tree.asTable()["direct"] = 1;
    EXPECT_EQ(*tree.get("direct"), 1);
    tree.clear();
    EXPECT_EQ(tree.asTable(), Value::object());
}

// An empty key, a suffix alone and a lone bracket leave no name to store under. Each adds one log
// line, hence 3.
TEST_F(TreeTest, KeysWithoutAPathAreIgnoredWithAWarning) {
    tree.put("", "x");
    tree.put("[n]", "1");
    tree.put("]", "1");
    EXPECT_EQ(tree.asTable(), Value::object());
    EXPECT_EQ(logLines.size(), 3u);
}

// Nesting is limited because handling such a text by recursion could exhaust the stack. 100000
// levels store nothing, while 64 under the same key are accepted.
TEST_F(TreeTest, JsonTextNestedWithoutEndIsRefusedAsDocumentsAre) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    tree.put("path[j]", deep);
    EXPECT_EQ(tree.get("path"), nullptr);
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    tree.put("path[j]", deepest);
    EXPECT_NE(tree.get("path"), nullptr) << "as deep as a document may be";
}

TEST(TreeConstruction, StartsFromAGivenRecordOrAnEmptyOne) {
    // The temporary tree lives until the whole comparison is done, so the pointer from get is
    // still valid when it is read.
    EXPECT_EQ(*Tree(Value{{"a", 1}}).get("a"), 1);
    // A start value that is not a record is replaced by an empty one.
    EXPECT_EQ(Tree(Value("not a record")).asTable(), Value::object());
}

}  // namespace
