// Decoding with limits: too deep or too long is refused before a deep value exists; large
// objects are built in linear time with the ordered type's member order and duplicate rule.
#include "platform/json/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::decodeBoundedJson;
using platform::Json;

std::string nested(int depth, const char* open = "[", const char* close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(BoundedJson, DepthUpToTheLimitIsReadAndOneMoreIsRefused) {
    EXPECT_TRUE(decodeBoundedJson(nested(64)).ok());
    const auto refused = decodeBoundedJson(nested(65));
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("nested deeper than 64"), std::string::npos) << refused.error();

    std::string records;
    for (int i = 0; i < 65; ++i) records += "{\"a\":";
    records += "1" + std::string(65, '}');
    EXPECT_FALSE(decodeBoundedJson(records).ok());
}

TEST(BoundedJson, HugeNestingIsRefusedWithoutRunningOutOfStack) {
    // Deep enough that building, copying or destroying it recursively would overflow the stack.
    EXPECT_FALSE(decodeBoundedJson(nested(100'000), {.maxBytes = 10'000'000}).ok());
    EXPECT_FALSE(decodeBoundedJson(nested(100'000, "{\"k\":", "}"), {.maxBytes = 10'000'000}).ok());
}

TEST(BoundedJson, TextLongerThanTheLimitIsRefused) {
    const std::string text = "\"" + std::string(100, 'x') + "\"";
    EXPECT_TRUE(decodeBoundedJson(text, {.maxBytes = text.size()}).ok());
    EXPECT_FALSE(decodeBoundedJson(text, {.maxBytes = text.size() - 1}).ok());
}

TEST(BoundedJson, ObjectsKeepTheirOrderAndARepeatedKeyReplacesInPlace) {
    // Both below and above the size from which members are indexed.
    for (const int members : {3, 40'000}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        for (int i = members - 1; i >= 0; --i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        text += "\"k1\":\"again\",\"list\":[1,{\"a\":null}]}";
        const auto decoded = decodeBoundedJson(text);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        ASSERT_EQ(decoded->size(), static_cast<std::size_t>(members) + 1);
        EXPECT_EQ(decoded->begin().key(), "k" + std::to_string(members - 1));
        EXPECT_EQ((*decoded)["k1"], "again");
        EXPECT_EQ((*decoded)["k0"], 0);
        EXPECT_EQ(std::prev(decoded->end()).key(), "list");
        // The same value the unbounded decoder gives (its map type, since the ordered one is slow here).
        EXPECT_EQ(nlohmann::json::parse(decoded->dump()), nlohmann::json::parse(text));
    }
}

TEST(BoundedJson, BadTextIsAnErrorAsBefore) {
    for (const char* text : {"", "{\"a\": fal", "[1, 2] x", "{\"a\" 1}"}) {
        SCOPED_TRACE(text);
        const auto decoded = decodeBoundedJson(text);
        ASSERT_FALSE(decoded.ok());
        EXPECT_TRUE(decoded.error().starts_with("Invalid JSON: ")) << decoded.error();
    }
    EXPECT_EQ(*decodeBoundedJson("1e300"), Json(1e300));
}

}  // namespace
