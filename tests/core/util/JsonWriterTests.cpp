/*
 * Exercises a JSON writer that takes a document as a sequence of calls and hands back the text, or
 * an error, from finish(). Misuse and bad values are not reported by the call that makes them but
 * surface in finish(), so the tests write first and check at the end. Keys come out sorted or as
 * written, and a writer can also pass its text in chunks to a JsonOutput. Expected texts come from
 * literals, from reading back with JsonDocument, from RapidJSON's own writer or from a plain
 * stable sort.
 */
#include "core/util/JsonWriter.h"

#include "core/util/JsonReader.h"

#include <gtest/gtest.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Byte order puts upper case first, so zeta, alpha, Mid come out as Mid, alpha, zeta. The object
// inside the array is sorted on its own.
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
    // The streamed error() is evaluated only when the assertion fails, so it is not asked of a
    // successful result.
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text,
              "{\n  \"Mid\": null,\n  \"alpha\": [\n    {\n      \"a\": \"x\",\n      \"b\": true\n    }\n  ],\n"
              "  \"zeta\": 1\n}");
}

// Sorting would move column to the front and row to second place, so the expected text shows that
// no sorting took place.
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
    // Whole values from 2^63 up would come out as bare integers that readers refuse.
    const double values[] = {0.1,
                             -0.0,
                             1.0 / 3.0,
                             1e300,
                             -2.5e-8,
                             5.0,
                             123456.789,
                             std::numeric_limits<double>::denorm_min(),
                             9223372036854775807.0,
                             18446744073709551616.0,
                             -18446744073709551616.0,
                             123456789012345683968.0,
                             1e22,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max()};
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
            // The value sits in an array of one element, so the first element is the number to
            // compare.
            const double read = (*doc->root().asArray().begin()).asDouble();
            // The comparison is exact on purpose: the shortest form must still read back as the
            // very same double, without a tolerance.
            EXPECT_EQ(read, d);
            // -0.0 equals 0.0 under ==, so only the sign bit shows a lost minus.
            EXPECT_EQ(std::signbit(read), std::signbit(d)) << *text;
        }
    }
    JsonWriter w;
    w.beginArray();
    w.value(0.1);
    w.value(5.0);
    w.endArray();
    // A whole double is written without a fraction, so 5.0 becomes 5.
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
            // JSON has no form for these values, so the document as a whole fails, with a message,
            // instead of holding a substitute.
            EXPECT_FALSE(text);
            EXPECT_FALSE(text.error().empty());
        }
    }
}

TEST(JsonWriter, StringsRoundTrip) {
    // The length of 12 is given because a string built from the bare literal would end at the NUL.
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

// Strings and keys are written as RapidJSON's own writer writes them, whether they take the
// quick copy (nothing to escape) or not, at every length around a word of eight bytes.
TEST(JsonWriter, StringsAreWrittenAsRapidJsonWritesThem) {
    // The empty entry leaves only plain letters, the case with nothing to escape. The NUL is built
    // by count, since a "\0" literal would convert to an empty string.
    const std::string specials[] = {"", "\"", "\\", std::string(1, '\0'), "\x1f", "\t", "\x7f", " ", "~",
                                    "\xC3\xAB", "\xE2\x80\x94", "\xF0\x9F\x9A\x80"};
    for (const std::string& special : specials) {
        // Lengths up to 17 cover nothing, less than one word, exactly one or two words and one
        // byte more than two.
        for (std::size_t length = 0; length <= 17; ++length) {
            // Short texts try every position; from nine letters on, steps of 4 keep the number of
            // rounds down. For 17 letters the positions are 0, 4, 8, 12 and 16.
            for (std::size_t at = 0; at <= length; at += (length < 9 ? 1 : 4)) {
                std::string text(length, 'a');
                text.insert(at, special);
                SCOPED_TRACE("\"" + text + "\"");
                JsonWriter w(JsonWriter::KeyOrder::AsWritten);
                w.beginObject();
                // The same text serves as key and value, so both ways of writing a string are
                // compared at once.
                w.field(text, text);
                w.endObject();
                rapidjson::StringBuffer buffer;
                rapidjson::PrettyWriter<rapidjson::StringBuffer> reference(buffer);
                // RapidJSON indents by four spaces unless told otherwise, while this writer uses
                // two.
                reference.SetIndent(' ', 2);
                reference.StartObject();
                // Sizes are passed explicitly, as a text may contain a NUL that would otherwise
                // end it.
                reference.Key(text.data(), static_cast<rapidjson::SizeType>(text.size()));
                reference.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
                reference.EndObject();
                EXPECT_EQ(w.finish().value(), std::string(buffer.GetString(), buffer.GetSize()));
            }
        }
    }
}

TEST(JsonWriter, InvalidUtf8IsReplacedSoTheFileStaysReadable) {
    JsonWriter w;
    w.beginArray();
    // The literal is split because b is a hex digit and would be read as part of the \xff escape.
    // The stray byte and the cut two-byte character must each become U+FFFD, whose bytes are EF BF
    // BD.
    w.value(std::string_view("a\xff" "b\xC3"));
    w.endArray();
    auto text = w.finish();
    ASSERT_TRUE(text);
    auto doc = JsonDocument::parse(*text);
    ASSERT_TRUE(doc);
    EXPECT_EQ((*doc->root().asArray().begin()).asString(), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST(JsonWriter, RawJsonIsCopiedWithSortedKeys) {
    // A writer made without arguments sorts its keys, which is what moves "a" ahead of "z" below.
    JsonWriter w;
    w.beginObject();
    w.key("raw");
    // The copied text is laid out anew with this writer's indentation and sorted at each level.
    // The large number is the highest unsigned 64-bit value; passing through a double would turn
    // it into 18446744073709551616.
    w.rawJson(R"({"z": [1, 2.5, "x", null, {"b": 1, "a": 18446744073709551615}], "a": false})");
    w.endObject();
    auto text = w.finish();
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\n  \"raw\": {\n    \"a\": false,\n    \"z\": [\n      1,\n      2.5,\n      \"x\",\n      null,\n"
              "      {\n        \"a\": 18446744073709551615,\n        \"b\": 1\n      }\n    ]\n  }\n}");

    JsonWriter bad;
    // Text that doesn't parse fails the document, just like a misplaced call.
    bad.rawJson("{oops");
    EXPECT_FALSE(bad.finish());
}

TEST(JsonWriter, UnbalancedDocumentFails) {
    JsonWriter w;
    w.beginObject();
    EXPECT_FALSE(w.finish());
    // No call at all is an error too: a document needs one top-level value.
    JsonWriter empty;
    EXPECT_FALSE(empty.finish());
}

// Every misuse of the structure fails finish() in both key orders, and writes nothing half-formed.
TEST(JsonWriter, StructureErrorsFailInBothKeyOrders) {
    struct Case {
        const char* name;
        // Each function gets a fresh writer for each key order, so one case can't affect the next.
        std::function<void(JsonWriter&)> write;
    };
    const std::vector<Case> cases = {
        {"object closed while an array is open",
         [](JsonWriter& w) {
             w.beginObject();
             w.key("a");
             w.beginArray();
             w.endObject();
         }},
        {"array closed while an object is open",
         [](JsonWriter& w) {
             w.beginArray();
             w.beginObject();
             w.endArray();
             w.endArray();
         }},
        {"value without a key in an object",
         [](JsonWriter& w) {
             w.beginObject();
             w.value(1);
             w.endObject();
         }},
        {"key in an array",
         [](JsonWriter& w) {
             w.beginArray();
             w.key("a");
             w.value(1);
             w.endArray();
         }},
        {"key at the top level",
         [](JsonWriter& w) {
             w.key("a");
             w.value(1);
         }},
        {"two keys in a row",
         [](JsonWriter& w) {
             w.beginObject();
             w.key("a");
             w.key("b");
             w.value(1);
             w.endObject();
         }},
        {"object closed after a key without a value",
         [](JsonWriter& w) {
             w.beginObject();
             w.key("a");
             w.endObject();
         }},
        {"two top-level values",
         [](JsonWriter& w) {
             w.value(1);
             w.value(2);
         }},
        {"close of nothing", [](JsonWriter& w) { w.endArray(); }},
        {"left open", [](JsonWriter& w) { w.beginObject(); }},
    };
    for (const auto order : {JsonWriter::KeyOrder::AsWritten, JsonWriter::KeyOrder::Sorted}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) +
                         (order == JsonWriter::KeyOrder::Sorted ? ", sorted" : ", as written"));
            JsonWriter w(order);
            c.write(w);
            // Writing on after the fault changes nothing.
            w.value("more");
            auto text = w.finish();
            // The text is dereferenced only when the expectation fails, that is, when finish()
            // wrongly succeeded and there is a text to show.
            EXPECT_FALSE(text.ok()) << *text;
            EXPECT_FALSE(text.error().empty());
        }
    }
}

TEST(JsonWriter, NestedContainersWriteAlikeInBothKeyOrders) {
    for (const auto order : {JsonWriter::KeyOrder::AsWritten, JsonWriter::KeyOrder::Sorted}) {
        JsonWriter w(order);
        w.beginObject();
        w.key("a");
        w.beginArray();
        w.beginObject();
        w.field("b", true);
        w.endObject();
        // An empty array stays on one line as [], with no line break or indentation inside.
        w.beginArray();
        w.endArray();
        w.null();
        w.endArray();
        w.endObject();
        auto text = w.finish();
        ASSERT_TRUE(text.ok()) << text.error();
        EXPECT_EQ(*text, "{\n  \"a\": [\n    {\n      \"b\": true\n    },\n    [],\n    null\n  ]\n}");
    }
}

// One flat object written in `keys` order, with each key's position as its value.
std::string flatObject(const std::vector<std::string>& keys, JsonWriter::KeyOrder order) {
    // Repeated keys are written like the others; their positions as values tell them apart
    // afterwards.
    JsonWriter w(order);
    w.beginObject();
    for (std::size_t i = 0; i < keys.size(); ++i)
        w.field(keys[i], static_cast<long long>(i));
    w.endObject();
    auto text = w.finish();
    // A failure is returned as text, so a comparison by the caller shows the error message rather
    // than reading a missing result.
    return text ? *text : "failed: " + text.error();
}

TEST(JsonWriter, SortedKeysFollowByteOrderAndKeepRepeatsInWrittenOrder) {
    std::vector<std::string> many;
    // 101 is prime, so the first 101 keys are all different and the remaining 49 repeat earlier
    // ones: i = 0 and i = 101 both give key0.
    for (int i = 0; i < 150; ++i)
        many.push_back("key" + std::to_string((i * 37) % 101));  // repeats some keys
    // Keys with a NUL carry their length. "ab" must come before "ab" plus a NUL, although padding
    // both with zeros to eight bytes would make them look equal.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"long shared prefixes",
         {"populationMultiplier", "population", "populationX", "populatio", "populationMultipliex"}},
        {"bytes past ASCII, upper case and empty", {"\xC3\xA9t\xC3\xA9", "zeta", "Zeta", "", "a"}},
        {"embedded NUL", {std::string("ab\0c", 4), "ab", std::string("ab\0", 3), "abc"}},
        {"NUL and length around eight bytes",
         {"abcdefghi", std::string("abcdefgh\0", 9), "abcdefgh", std::string("abcdefg\0", 8), "abcdefg",
          std::string("abcdefgh\0a", 10)}},
        {"repeated key", {"b", "a", "b", "a"}},
        {"already sorted", {"a", "b", "c"}},
        {"many members", many},
    };
    for (const auto& [name, keys] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::pair<std::string, std::size_t>> expected;
        for (std::size_t i = 0; i < keys.size(); ++i)
            expected.emplace_back(keys[i], i);
        // std::string compares bytes as unsigned, so \xC3 sorts after z. Stability keeps repeats
        // in written order: b, a, b, a gives a with 1 and 3, then b with 0 and 2.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string want = "{";
        for (std::size_t i = 0; i < expected.size(); ++i) {
            std::string escaped;
            // Only NUL is escaped by hand, because none of the keys above holds another character
            // that needs it.
            for (char c : expected[i].first)
                escaped += c == '\0' ? std::string("\\u0000") : std::string(1, c);
            want += (i ? ",\n  \"" : "\n  \"") + escaped + "\": " + std::to_string(expected[i].second);
        }
        want += "\n}";
        EXPECT_EQ(flatObject(keys, JsonWriter::KeyOrder::Sorted), want);
    }
}

TEST(JsonWriter, WritersOneAfterAnotherOrAtOnceStayIndependent) {
    // Sorted writers reuse their buffers; a big document, a small one and overlapping writers
    // must each still come out whole.
    std::vector<std::string> big;
    // Keys run from k5000 down to k1, the value being the loop index, so k1 has 4999 and k10 has
    // 4990.
    for (int i = 0; i < 5000; ++i)
        big.push_back("k" + std::to_string(5000 - i));
    const std::string bigText = flatObject(big, JsonWriter::KeyOrder::Sorted);
    // This follows the big document directly, so anything left over in a reused buffer would show
    // in the short text.
    const std::string smallText = flatObject({"b", "a"}, JsonWriter::KeyOrder::Sorted);
    EXPECT_EQ(smallText, "{\n  \"a\": 1,\n  \"b\": 0\n}");
    EXPECT_EQ(flatObject(big, JsonWriter::KeyOrder::Sorted), bigText);
    // The match begins at offset 4, after the opening brace, the line break and two spaces of
    // indentation.
    EXPECT_EQ(bigText.find("\"k1\": 4999,\n  \"k10\": 4990,"), 4u);

    JsonWriter outer;
    outer.beginObject();
    outer.field("z", 1);
    // A second writer runs from start to finish while outer is still open with one member written.
    const std::string inner = flatObject({"y", "x"}, JsonWriter::KeyOrder::Sorted);
    // The inner document goes in as a string value, which is why its quotes and line breaks appear
    // escaped below.
    outer.field("inner", inner);
    outer.endObject();
    auto text = outer.finish();
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, "{\n  \"inner\": \"{\\n  \\\"x\\\": 1,\\n  \\\"y\\\": 0\\n}\",\n  \"z\": 1\n}");
    EXPECT_EQ(flatObject({"b", "a"}, JsonWriter::KeyOrder::Sorted), smallText);
}

// Collects the chunks a writer hands over; fails the one numbered `failAt`.
struct Chunks final : JsonOutput {
    std::vector<std::string> pieces;
    // The default of -1 matches no count of pieces, so nothing fails unless a test sets it.
    int failAt = -1;
    Status write(std::string_view chunk) override {
        // The number of stored pieces is the index of the chunk arriving now. A refused chunk
        // isn't stored, so any later write would meet the same failure.
        if (static_cast<int>(pieces.size()) == failAt)
            return fail("The disk is full.");
        pieces.emplace_back(chunk);
        return {};
    }
    std::string text() const {
        std::string all;
        for (const auto& piece : pieces)
            all += piece;
        return all;
    }
};

// Megabytes of records whose keys come out of order, nested, between members of a top level
// written in key order, and one large object that must be held back whole until it closes.
void writeLargeDocument(JsonWriter& w, bool topInKeyOrder) {
    // The four keys of this level, a, big, data and zz, are written in ascending order, which
    // beginObjectInKeyOrder() requires.
    topInKeyOrder ? w.beginObjectInKeyOrder() : w.beginObject();
    w.field("a", "first");
    w.key("big");
    // This object is opened as a sorted one in both modes. Its keys count down from key30000, so
    // the first one in the output is among the last written.
    w.beginObject();
    for (int i = 30000; i > 0; --i)
        w.field("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    w.endObject();
    w.key("data");
    w.beginArray();
    for (int i = 0; i < 20000; ++i) {
        w.beginObject();
        w.field("z", i);
        w.key("nested");
        w.beginObject();
        w.field("y", "\"quoted\" text");
        w.field("b", true);
        w.key("a");
        w.beginArray();
        w.value(1.5);
        w.endArray();
        w.endObject();
        w.field("m", std::string(60, 'm'));
        w.key("e");
        w.beginObject();
        w.endObject();
        w.endObject();
    }
    w.endArray();
    w.field("zz", "last");
    w.endObject();
}

TEST(JsonWriter, TextWrittenInChunksIsTheTextWrittenWhole) {
    JsonWriter whole;
    writeLargeDocument(whole, false);
    auto expected = whole.finish();
    ASSERT_TRUE(expected) << expected.error();
    // Makes sure the document is large enough for the test of chunks below to mean something.
    ASSERT_GT(expected->size(), std::size_t{4} << 20);
    // The closing quote is part of the key's pattern, so key1 is not mistaken for key10 or key100.
    EXPECT_LT(expected->find("\"key1\": "), expected->find("\"key10\": "));
    // At the top level "a" holds a string, so an "a" that opens an array can only be the one
    // inside a nested record.
    EXPECT_LT(expected->find("\"a\": [\n"), expected->find("\"b\": true"));

    for (const bool topInKeyOrder : {false, true}) {
        SCOPED_TRACE(topInKeyOrder ? "top level in key order" : "top level sorted");
        Chunks chunks;
        JsonWriter w(JsonWriter::KeyOrder::Sorted, chunks);
        writeLargeDocument(w, topInKeyOrder);
        auto finished = w.finish();
        ASSERT_TRUE(finished) << finished.error();
        // The text has already gone to the output, so success returns an empty string.
        EXPECT_EQ(*finished, "");
        EXPECT_TRUE(chunks.text() == *expected);  // not EXPECT_EQ: megabytes
        // Held back only while it may change: in key order, the text goes out as it is made.
        EXPECT_EQ(chunks.pieces.size() > 2, topInKeyOrder) << chunks.pieces.size();
    }
}

TEST(JsonWriter, AFailedChunkOrAKeyOutOfOrderFailsTheWriting) {
    Chunks chunks;
    // Pieces count from 0, so the first chunk is accepted and the second refused.
    chunks.failAt = 1;
    JsonWriter w(JsonWriter::KeyOrder::Sorted, chunks);
    // The calls run on past the failure without checks; the output's own message has to survive
    // until finish().
    writeLargeDocument(w, true);
    auto finished = w.finish();
    ASSERT_FALSE(finished);
    EXPECT_EQ(finished.error(), "The disk is full.");
    EXPECT_EQ(chunks.pieces.size(), 1u);  // nothing after the failure

    JsonWriter ordered;
    // The caller promises ascending keys here, so "a" after "b" is an error and is not quietly
    // sorted into place.
    ordered.beginObjectInKeyOrder();
    ordered.field("b", 1);
    ordered.field("a", 2);
    ordered.endObject();
    EXPECT_FALSE(ordered.finish());
}

}  // namespace
}  // namespace orv
