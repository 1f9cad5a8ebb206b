/*
 * Runs text through `decodeJson` and `encodeJson` in both directions: bad text comes back as an
 * error value, member order survives, and encoding copes with bytes that are not UTF-8.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JsonTest, DecodeFailuresAreValuesWithTheParsersMessage) {
    const char* broken[] = {"", "   ", "{\"sfx\": 1", "{\"sfx\": 1}}", "[1, 2,]", "nul", "{'a': 1}"};
    for (const char* text : broken) {
        Result<Json> decoded = decodeJson(text);
        ASSERT_FALSE(decoded.ok()) << "[" << text << "] decoded";
        EXPECT_EQ(decoded.error().rfind("Invalid JSON: ", 0), 0u) << decoded.error();
        // The parser library's own exception tag is cut from the message, leaving the prefix and
        // the explanation.
        EXPECT_EQ(decoded.error().find("[json.exception"), std::string::npos) << decoded.error();
    }
    EXPECT_NE(decodeJson("{\"a\": tru}").error().find("line 1, column"), std::string::npos) << "says where";
}

TEST(JsonTest, DecodeKeepsMemberOrderAndEncodeRoundTrips) {
    Result<Json> decoded = decodeJson(R"( {"zeta": 1, "alpha": [true, null, 2.5], "mid": {"b": "x", "a": "y"}} )");
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    EXPECT_EQ(decoded->begin().key(), "zeta");
    EXPECT_EQ(encodeJson(*decoded), R"({"zeta":1,"alpha":[true,null,2.5],"mid":{"b":"x","a":"y"}})");
    EXPECT_EQ(encodeJson(Json{{"a", 1}, {"b", Json::array({2})}}, JsonStyle::pretty),
              "{\n  \"a\": 1,\n  \"b\": [\n    2\n  ]\n}");
    EXPECT_EQ(*decodeJson(encodeJson(*decoded, JsonStyle::pretty)), *decoded);
}

TEST(JsonTest, EncodingInvalidUtf8DoesNotThrow) {
    // The byte 0xFF never occurs in UTF-8; a strict dump would throw on it, so it is encoded as
    // U+FFFD, the bytes EF BF BD.
    const Json value = std::string("bad \xff byte");
    EXPECT_EQ(encodeJson(value), "\"bad \xEF\xBF\xBD byte\"");
}

}  // namespace
}  // namespace platform
