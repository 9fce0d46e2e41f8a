#include "core/util/JsonWriter.h"

#include "core/util/JsonReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

TEST(JsonWriter, SortsKeysAtEveryLevel) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    w.beginObject();
    w.field("zeta", 1);
    w.key("alpha");
    w.beginArray();
    w.beginObject();
    w.field("b", true);
    w.field("a", "x");
    w.endObject();
    w.endArray();
    w.key("Mid");
    w.null();
    w.endObject();
    auto text = w.finish();
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text,
              "{\n  \"Mid\": null,\n  \"alpha\": [\n    {\n      \"a\": \"x\",\n      \"b\": true\n    }\n  ],\n"
              "  \"zeta\": 1\n}");
}

TEST(JsonWriter, KeepsWrittenOrderWhenAsked) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    w.beginObject();
    w.field("sectorX", 1);
    w.field("sectorY", 2);
    w.field("row", 3);
    w.field("column", 4);
    w.endObject();
    auto text = w.finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\n  \"sectorX\": 1,\n  \"sectorY\": 2,\n  \"row\": 3,\n  \"column\": 4\n}");
}

TEST(JsonWriter, DoublesInShortestRoundTripForm) {
    const double values[] = {0.1, 1.0 / 3.0, 1e300, -2.5e-8, 5.0, 123456.789, std::numeric_limits<double>::denorm_min()};
    for (auto order : {JsonWriter::KeyOrder::Sorted, JsonWriter::KeyOrder::AsWritten}) {
        for (double d : values) {
            SCOPED_TRACE(d);
            JsonWriter w(order);
            w.beginArray();
            w.value(d);
            w.endArray();
            auto text = w.finish();
            ASSERT_TRUE(text);
            auto doc = JsonDocument::parse(*text);
            ASSERT_TRUE(doc) << *text;
            EXPECT_EQ((*doc->root().asArray().begin()).asDouble(), d);
        }
    }
    JsonWriter w;
    w.beginArray();
    w.value(0.1);
    w.value(5.0);
    w.endArray();
    EXPECT_EQ(*w.finish(), "[\n  0.1,\n  5\n]");
}

TEST(JsonWriter, RefusesNaNAndInfinity) {
    for (double d : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        for (auto order : {JsonWriter::KeyOrder::Sorted, JsonWriter::KeyOrder::AsWritten}) {
            JsonWriter w(order);
            w.beginObject();
            w.field("scale", d);
            w.endObject();
            auto text = w.finish();
            EXPECT_FALSE(text);
            EXPECT_FALSE(text.error().empty());
        }
    }
}

TEST(JsonWriter, StringsRoundTrip) {
    const std::string texts[] = {"plain", "quote \" and \\ backslash", std::string("nul \0 inside", 12),
                                 "control \x01\x1f\t\n\r", "Zo\xC3\xAB \xE2\x80\x94 \xF0\x9F\x9A\x80"};
    for (const auto& s : texts) {
        SCOPED_TRACE(s);
        JsonWriter w;
        w.beginObject();
        w.field("s", s);
        w.endObject();
        auto text = w.finish();
        ASSERT_TRUE(text);
        auto doc = JsonDocument::parse(*text);
        ASSERT_TRUE(doc) << *text;
        EXPECT_EQ(doc->root().asObject().requireString("s"), s);
    }
}

TEST(JsonWriter, InvalidUtf8IsReplacedSoTheFileStaysReadable) {
    JsonWriter w;
    w.beginArray();
    w.value(std::string_view("a\xff" "b\xC3"));
    w.endArray();
    auto text = w.finish();
    ASSERT_TRUE(text);
    auto doc = JsonDocument::parse(*text);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc->root().asArray().begin()).asString(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST(JsonWriter, RawJsonIsCopiedWithSortedKeys) {
    JsonWriter w;
    w.beginObject();
    w.key("raw");
    w.rawJson(R"({"z": [1, 2.5, "x", null, {"b": 1, "a": 18446744073709551615}], "a": false})");
    w.endObject();
    auto text = w.finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\n  \"raw\": {\n    \"a\": false,\n    \"z\": [\n      1,\n      2.5,\n      \"x\",\n      null,\n"
              "      {\n        \"a\": 18446744073709551615,\n        \"b\": 1\n      }\n    ]\n  }\n}");

    JsonWriter bad;
    bad.rawJson("{oops");
    EXPECT_FALSE(bad.finish());
}

TEST(JsonWriter, UnbalancedDocumentFails) {
    JsonWriter w;
    w.beginObject();
    EXPECT_FALSE(w.finish());
    JsonWriter empty;
    EXPECT_FALSE(empty.finish());
}

}  // namespace
}  // namespace orv
