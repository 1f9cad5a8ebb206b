// Typed texts: what converts, and what a strict reader is told is wrong.
#include "scripts/utils/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hexadecimal and surrounding spaces are accepted for a number, but 1e999 is too large for a
// double and is refused like NaN. Here false converts and maybe is a problem, where put would
// store false for both.
TEST(TypedTextProblem, NamesWhatPutWouldDropOrReadAsFalse) {
    const struct {
        const char* text;
        char type;
        const char* problem;  // nullptr: it converts
    } cases[] = {
        {"2.5", 'n', nullptr},        {" 0x10 ", 'n', nullptr},       {"NaN", 'n', "is not a number"},
        {"1e999", 'n', "is not a number"}, {"", 'n', "is not a number"}, {"[1, {\"a\": 2}]", 'j', nullptr},
        {"{nope", 'j', "is not JSON that can be read"}, {"TRUE", 'b', nullptr}, {"false", 'b', nullptr},
        {"maybe", 'b', "is neither true nor false"}, {"anything", 's', nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> problem = utils::typedTextProblem(c.text, c.type);
        if (!c.problem) {
            EXPECT_EQ(problem, std::nullopt);
        } else {
            ASSERT_TRUE(problem);
            // Only the beginning has to match, so a message may go on with details.
            EXPECT_EQ(problem->rfind(c.problem, 0), 0u) << *problem;
        }
    }
    // One level more than the 64 allowed. If no problem is reported, value_or gives an empty text
    // and the search fails the test.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    EXPECT_NE(utils::typedTextProblem(deep, 'j').value_or("").find("nested deeper than 64 levels"), std::string::npos);
}

}  // namespace
