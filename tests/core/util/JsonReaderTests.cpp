/*
 * Checks how JSON text becomes a document and how typed reads behave on its values. Parsing
 * reports bad text as a failed result, while reads on a parsed document throw JsonDecodeError when
 * a value has the wrong type or a required one is missing. decodeJson joins the two by turning
 * such a throw into a failed result. Members can be read by key through JsonObject or by index
 * through JsonMembers, and both must agree down to the error text. The last test covers parsers
 * being reused, in turn and across threads.
 */
#include "core/util/JsonReader.h"

#include "core/util/JsonWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

JsonObject rootObject(const JsonDocument& doc) { return doc.root().asObject(); }

TEST(JsonReader, TellsAbsentNullAndWrongTypeApart) {
    auto doc = JsonDocument::parse(R"({"n": null, "i": 3, "d": 1.5, "t": true, "s": "x", "five": 5.0})");
    ASSERT_TRUE(doc) << doc.error();
    auto o = rootObject(*doc);

    EXPECT_FALSE(o.find("absent").has_value());
    // find() tells a null member from an absent one, while get() treats both as nothing there.
    ASSERT_TRUE(o.find("n").has_value());
    EXPECT_TRUE(o.find("n")->isNull());
    EXPECT_FALSE(o.get("n").has_value());

    // The opt reads give nullopt for absent and null alike, so a caller who must tell them apart
    // has to use find().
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
    // A wrong type throws and does not read as nullopt, so bad data cannot pass for missing data.
    // Even 5.0 is no integer here, though its value is whole. The require reads refuse null as
    // they refuse an absent key.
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

// A value that belongs to no document is a JSON null that answers every question safely.
TEST(JsonReader, DefaultValueIsANullOfItsOwn) {
    const JsonValue value;
    EXPECT_TRUE(value.isNull());
    EXPECT_FALSE(value.isObject());
    EXPECT_STREQ(value.typeName(), "null");
    EXPECT_EQ(value.toJson(), "null");
    // Being a null, it fails typed reads with the same exception as a null from a document, so
    // callers need no extra case.
    EXPECT_THROW((void)value.asInt("count"), JsonDecodeError);
    EXPECT_THROW((void)value.asObject("record"), JsonDecodeError);
    JsonWriter w;
    w.value(value);
    EXPECT_EQ(*w.finish(), "null");
}

TEST(JsonReader, ErrorNamesTheKey) {
    // requireInt throws inside the callback. decodeJson catches that and returns the message,
    // which must name the key for the reader to find the fault.
    auto r = decodeJson(R"({"sectorX": "left"})", [](const JsonValue& v) { return v.asObject().requireInt("sectorX"); });
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("sectorX"), std::string::npos) << r.error();
}

TEST(JsonReader, IteratesMembersInStoredOrderAndArrays) {
    auto doc = JsonDocument::parse(R"({"b": 1, "a": [1, 2, 3], "c": {}})");
    ASSERT_TRUE(doc);
    std::string keys;
    for (auto [key, value] : rootObject(*doc)) keys += std::string(key);
    // The order is that of the text, neither sorted nor hashed.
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
    // The rows include good JSON with text after it, and a string whose byte 0xFF can occur in no
    // UTF-8.
    for (std::string_view text : {"", "{", "{\"a\": }", "[1, 2", "nul", "{\"a\": 1} trailing", "\"\xff\""}) {
        SCOPED_TRACE(std::string(text));
        auto doc = JsonDocument::parse(text);
        EXPECT_FALSE(doc);
        EXPECT_FALSE(doc.error().empty());
        // A reason that ends in a full stop, put in brackets before another one, would give this
        // doubled ending.
        EXPECT_FALSE(doc.error().ends_with(".).")) << doc.error();  // the parser's reasons are sentences
    }
}

TEST(JsonReader, IntegerTooLargeForInt64Fails) {
    // This is 2^64 - 1, the largest unsigned 64-bit number. The text parses, and only the read as
    // a signed integer, whose top is 2^63 - 1, fails.
    auto doc = JsonDocument::parse(R"({"big": 18446744073709551615})");
    ASSERT_TRUE(doc);
    EXPECT_THROW((void)rootObject(*doc).optInt("big"), JsonDecodeError);
}

// Earlier versions wrote large whole doubles as bare integers beyond 64 bits; such a file must
// still open, in memory and from disk, and the numbers read as what was meant.
TEST(JsonReader, IntegersBeyond64BitsReadAsNumbers) {
    // size is 2^64, one more than an unsigned 64-bit integer holds, and low is one less than the
    // smallest signed one. The string has the same digits as size and must stay as it is, so
    // whatever treats the numbers has to know where strings begin and end.
    const std::string text =
        R"({"size": 18446744073709551616, "low": -9223372036854775809, "text": "18446744073709551616",)"
        R"( "list": [123456789012345683968, 1]})";
    testing::TempFolder folder;
    const auto file = folder / "old.json";
    testing::TempFolder::write(file, text);
    auto parsed = JsonDocument::parse(text);
    auto loaded = JsonDocument::load(file);
    // Pointers, so that both documents go through the same checks without being copied.
    for (const auto* doc : {&parsed, &loaded}) {
        ASSERT_TRUE(*doc) << doc->error();
        const auto root = rootObject(**doc);
        EXPECT_EQ(root.requireDouble("size"), 18446744073709551616.0);
        EXPECT_EQ(root.requireDouble("low"), -9223372036854775809.0);
        EXPECT_EQ(root.requireString("text"), "18446744073709551616");
        EXPECT_EQ((*root.requireArray("list").begin()).asDouble(), 123456789012345683968.0);
    }
    // Numbers that are malformed, or beyond any double, are still refused.
    for (std::string_view bad : {"[1e400]", "[-]", "[01]", "[1.]"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_FALSE(JsonDocument::parse(bad));
    }
}

TEST(JsonReader, ReadsUuidsEitherCase) {
    auto doc = JsonDocument::parse(R"({"id": "0f8fad5b-d9cb-469f-a165-70867728950e"})");
    ASSERT_TRUE(doc);
    // The id was read in lower case and is written in upper case, so texts of ids match only after
    // both have gone through toString().
    EXPECT_EQ(rootObject(*doc).requireUuid("id").toString(), "0F8FAD5B-D9CB-469F-A165-70867728950E");
}

// The outcome of one read: its value as text, or the error it threw.
template <class Read>
std::string outcome(Read read) {
    // The prefixes keep an error from ever equalling a value of the same text. Only
    // JsonDecodeError is caught; any other exception escapes and fails the test.
    try {
        return "value " + read();
    } catch (const JsonDecodeError& e) {
        return std::string("error ") + e.what();
    }
}

// A plain overload, which wins over the template below, because std::to_string has no form for a
// JsonValue.
std::string text(const std::optional<JsonValue>& v) {
    return v ? v->toJson() : "nullopt";
}
template <class T>
std::string text(const std::optional<T>& v) {
    if (!v)
        return "nullopt";
    // The choice is made at compile time, since the std::to_string branch would not compile for a
    // string or a Uuid.
    if constexpr (std::is_same_v<T, std::string>)
        return *v;
    else if constexpr (std::is_same_v<T, Uuid>)
        return v->toString();
    else
        return std::to_string(*v);
}

TEST(JsonMembers, ReadsExactlyWhatTheObjectsOwnLookupsRead) {
    // JsonMembers is asked by position in this list, so index 1 means ab. The keys a and ab share
    // a beginning, which shows up a match on the prefix alone.
    static constexpr std::array<std::string_view, 4> kKeys = {"a", "ab", "id", "n"};
    const char* documents[] = {
        R"({})",
        R"({"a": 1, "ab": "x", "id": "0f8fad5b-d9cb-469f-a165-70867728950e", "n": null})",
        R"({"n": 2, "id": 3, "ab": 4.5, "a": true})",                    // another order, other types
        R"({"a": 1, "a": "second", "ab": null, "ab": 7})",               // a repeated key: the first counts
        R"({"\u0061": 5, "abc": 1, "A": 2, "": 3, "id": "not an id"})",  // escapes, near misses
        R"({"a": {"n": 1}, "ab": [1], "n": 9223372036854775808})",
    };
    for (const char* json : documents) {
        SCOPED_TRACE(json);
        auto doc = JsonDocument::parse(json);
        ASSERT_TRUE(doc) << doc.error();
        const JsonObject object = doc->root().asObject();
        const JsonMembers members(object, kKeys);
        for (std::size_t i = 0; i < kKeys.size(); ++i) {
            const std::string_view key = kKeys[i];
            SCOPED_TRACE(std::string(key));
            // Each pair makes the same read by key and by index. They are functions, so that a
            // read which throws does so inside outcome() and is compared as well.
            const std::pair<std::function<std::string()>, std::function<std::string()>> reads[] = {
                {[&] { return text(object.find(key)); }, [&] { return text(members.find(i)); }},
                {[&] { return text(object.get(key)); }, [&] { return text(members.get(i)); }},
                {[&] { return object.require(key).toJson(); }, [&] { return members.require(i).toJson(); }},
                {[&] { return text(object.optInt(key)); }, [&] { return text(members.optInt(i)); }},
                {[&] { return text(object.optDouble(key)); }, [&] { return text(members.optDouble(i)); }},
                {[&] { return text(object.optBool(key)); }, [&] { return text(members.optBool(i)); }},
                {[&] { return text(object.optString(key)); }, [&] { return text(members.optString(i)); }},
                {[&] { return text(object.optUuid(key)); }, [&] { return text(members.optUuid(i)); }},
                {[&] { return std::to_string(object.intOr(key, -1)); },
                 [&] { return std::to_string(members.intOr(i, -1)); }},
                {[&] { return std::to_string(object.boolOr(key, true)); },
                 [&] { return std::to_string(members.boolOr(i, true)); }},
                {[&] { return std::to_string(object.requireInt(key)); },
                 [&] { return std::to_string(members.requireInt(i)); }},
                {[&] { return std::to_string(object.requireDouble(key)); },
                 [&] { return std::to_string(members.requireDouble(i)); }},
                {[&] { return object.requireString(key); }, [&] { return members.requireString(i); }},
                {[&] { return std::to_string(object.requireArray(key).size()); },
                 [&] { return std::to_string(members.requireArray(i).size()); }},
                {[&] { return std::to_string(object.requireObject(key).size()); },
                 [&] { return std::to_string(members.requireObject(i).size()); }},
                {[&] { return object.requireUuid(key).toString(); },
                 [&] { return members.requireUuid(i).toString(); }},
            };
            for (std::size_t r = 0; r < std::size(reads); ++r) {
                // Names the pair by its position, as the reads have no names of their own.
                SCOPED_TRACE(r);
                EXPECT_EQ(outcome(reads[r].first), outcome(reads[r].second));
            }
        }
    }
}

TEST(JsonDocument, DocumentsAliveAtOnceKeepTheirOwnValues) {
    // Parsers are reused between documents; a live one must never be handed out again.
    std::vector<JsonDocument> alive;
    // The second round parses after the first has given up its documents, so it can meet parsers
    // that were used before.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5; ++i) {
            // The padding grows from 0 to 4000 characters, so the documents differ in size as well
            // as in value.
            auto doc = JsonDocument::parse(R"({"i": )" + std::to_string(i) + R"(, "pad": ")" +
                                           std::string(static_cast<std::size_t>(i) * 1000, 'x') + "\"}");
            ASSERT_TRUE(doc) << doc.error();
            alive.push_back(std::move(*doc));
        }
        // Checked only once all five exist; a later parse that wrote over an earlier document
        // would change its number.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(alive[static_cast<std::size_t>(i)].root().asObject().requireInt("i"), i);
        // Ends the documents together, which frees their parsers for the next round.
        alive.clear();
    }
    std::vector<std::thread> threads;
    // One counter per thread, made before the threads start. Each thread writes only its own, so
    // no lock is needed.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 200; ++i) {
                // The numbers of two threads never meet: thread 2 uses 2000 to 2199. A value from
                // another thread's document would therefore be noticed.
                const int n = t * 1000 + i;
                auto doc = JsonDocument::parse("[" + std::to_string(n) + "]");
                if (!doc || (*doc->root().asArray().begin()).asInt() != n)
                    ++wrong[static_cast<std::size_t>(t)];
            }
        });
    }
    // The counters may be read only after the joins, which also make the threads' writes visible
    // here.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace orv
