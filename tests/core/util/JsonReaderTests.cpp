#include "core/util/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

JsonObject rootObject(const JsonDocument& doc) { return doc.root().asObject(); }

TEST(JsonReader, TellsAbsentNullAndWrongTypeApart) {
    auto doc = JsonDocument::parse(R"({"n": null, "i": 3, "d": 1.5, "t": true, "s": "x", "five": 5.0})");
    ASSERT_TRUE(doc) << doc.error();
    auto o = rootObject(*doc);

    EXPECT_FALSE(o.find("absent").has_value());
    ASSERT_TRUE(o.find("n").has_value());
    EXPECT_TRUE(o.find("n")->isNull());
    EXPECT_FALSE(o.get("n").has_value());

    EXPECT_EQ(o.optInt("absent"), std::nullopt);
    EXPECT_EQ(o.optInt("n"), std::nullopt);
    EXPECT_EQ(o.optInt("i"), 3);
    EXPECT_EQ(o.intOr("absent", 7), 7);
    EXPECT_EQ(o.optDouble("i"), 3.0);  // integers read as doubles
    EXPECT_EQ(o.optDouble("d"), 1.5);

    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case wrong[] = {
        {"1.5 as integer", [&] { (void)o.optInt("d"); }},
        {"5.0 as integer", [&] { (void)o.optInt("five"); }},
        {"true as integer", [&] { (void)o.optInt("t"); }},
        {"string as integer", [&] { (void)o.optInt("s"); }},
        {"integer as string", [&] { (void)o.optString("i"); }},
        {"integer as bool", [&] { (void)o.optBool("i"); }},
        {"string as object", [&] { (void)o.optObject("s"); }},
        {"required absent", [&] { (void)o.requireInt("absent"); }},
        {"required null", [&] { (void)o.requireString("n"); }},
        {"not a uuid", [&] { (void)o.optUuid("s"); }},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.read(), JsonDecodeError);
    }
}

TEST(JsonReader, ErrorNamesTheKey) {
    auto r = decodeJson(R"({"sectorX": "left"})", [](const JsonValue& v) { return v.asObject().requireInt("sectorX"); });
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("sectorX"), std::string::npos) << r.error();
}

TEST(JsonReader, IteratesMembersInStoredOrderAndArrays) {
    auto doc = JsonDocument::parse(R"({"b": 1, "a": [1, 2, 3], "c": {}})");
    ASSERT_TRUE(doc);
    std::string keys;
    for (auto [key, value] : rootObject(*doc)) keys += std::string(key);
    EXPECT_EQ(keys, "bac");
    std::int64_t sum = 0;
    for (JsonValue v : rootObject(*doc).requireArray("a")) sum += v.asInt();
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(rootObject(*doc).requireArray("a").size(), 3u);
    EXPECT_EQ(rootObject(*doc).requireObject("c").size(), 0u);
}

TEST(JsonReader, StringsWithEscapesAndNonAscii) {
    auto doc = JsonDocument::parse(R"({"s": "quote \" back \\ tab \t nl \n \u00e9 \ud83d\ude80 Zoë"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(rootObject(*doc).requireString("s"), "quote \" back \\ tab \t nl \n \xC3\xA9 \xF0\x9F\x9A\x80 Zo\xC3\xAB");
}

TEST(JsonReader, RefusesMalformedTextWithAMessage) {
    for (std::string_view text : {"", "{", "{\"a\": }", "[1, 2", "nul", "{\"a\": 1} trailing", "\"\xff\""}) {
        SCOPED_TRACE(std::string(text));
        auto doc = JsonDocument::parse(text);
        EXPECT_FALSE(doc);
        EXPECT_FALSE(doc.error().empty());
    }
}

TEST(JsonReader, IntegerTooLargeForInt64Fails) {
    auto doc = JsonDocument::parse(R"({"big": 18446744073709551615})");
    ASSERT_TRUE(doc);
    EXPECT_THROW((void)rootObject(*doc).optInt("big"), JsonDecodeError);
}

TEST(JsonReader, ReadsUuidsEitherCase) {
    auto doc = JsonDocument::parse(R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e"})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(rootObject(*doc).requireUuid("id").toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
}

}  // namespace
}  // namespace orv
