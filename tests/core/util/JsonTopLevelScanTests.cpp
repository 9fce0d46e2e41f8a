/*
 * Drives a scanner that picks the raw values of chosen top-level keys out of a JSON object, and a
 * function that unescapes string tokens. The scanner tests go through scan(), which feeds the text
 * whole or in pieces, then calls finish(), and reads tokens by key index only after both succeed.
 * Comparing the resulting Scan values shows whether the place of a cut changed the outcome.
 */
#include "core/util/JsonTopLevelScan.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace {

// The position here is the index given to token(), so tokens[0] is for id, tokens[1] for name and
// tokens[2] for schemaVersion. Scan's array has to keep the same length.
constexpr std::array<std::string_view, 3> kKeys = {"id", "name", "schemaVersion"};

struct Scan {
    bool ok = false;
    std::array<std::optional<std::string>, 3> tokens;
    friend bool operator==(const Scan&, const Scan&) = default;
};

// The text fed in pieces of `piece` bytes (0: whole).
Scan scan(std::string_view text, std::size_t piece = 0) {
    JsonTopLevelScanner scanner(kKeys);
    bool ok = true;
    // A step of 0 would never advance the loop below, so the whole text needs its own branch.
    if (piece == 0) {
        ok = scanner.feed(text);
    } else {
        // The last piece may be shorter: ten bytes in pieces of 4 go in as 4, 4 and 2. An empty
        // text makes no feed() call at all, which leaves its refusal to finish().
        for (std::size_t at = 0; ok && at < text.size(); at += piece)
            ok = scanner.feed(text.substr(at, piece));
    }
    Scan result;
    // finish() is reached only when no feed() has refused; it has to catch texts that merely stop
    // too early.
    result.ok = ok && scanner.finish();
    if (result.ok)
        for (std::size_t i = 0; i < kKeys.size(); ++i)
            result.tokens[i] = scanner.token(i);
    return result;
}

TEST(JsonTopLevelScan, FindsTheKeysPastWhatTheOtherMembersHold) {
    struct Case {
        const char* name;
        std::string text;
        // These are tokens as written, so strings keep their quotes, while a container is expected
        // as bare "{}" or "[]" whatever it holds. nullopt means that the top level lacks the key;
        // title is compared with the token of "name".
        std::optional<std::string> id, title, version;
    };
    const std::vector<Case> cases = {
        {"plain", R"({"id":"A","name":"B","schemaVersion":1})", R"("A")", R"("B")", "1"},
        {"strings in the data hold brackets, braces and escaped quotes",
         R"({"data":[{"notes":"a ] b } c [ {\"name\":\"no\"} \\"},["]"]],"name":"Real","id":"X"})", R"("X")",
         R"("Real")", std::nullopt},
        {"pretty-printed, with white space everywhere",
         "{\n  \"data\" : [ ] ,\n  \"id\"\t:\r\n \"I\" ,\n  \"schemaVersion\" : -1.5e3\n}\n", R"("I")",
         std::nullopt, "-1.5e3"},
        {"a nested key of the same name is not the member", R"({"data":{"id":"inner"},"id":"outer"})",
         R"("outer")", std::nullopt, std::nullopt},
        {"the first of a repeated key counts", R"({"name":"first","name":"second"})", std::nullopt,
         R"("first")", std::nullopt},
        {"escapes in a key", R"({"\u0069\u0064":"E","na\u006de":"N"})", R"("E")", R"("N")", std::nullopt},
        {"containers and literals as tokens", R"({"id":{"a":[1]},"name":[],"schemaVersion":null})", "{}",
         "[]", "null"},
        {"escapes kept as written", R"({"name":"caf\u00e9 \"x\""})", std::nullopt, R"("caf\u00e9 \"x\"")",
         std::nullopt},
        {"an empty object", "{}", std::nullopt, std::nullopt, std::nullopt},
        {"letters past the first byte of a character", "{\"name\":\"\xC3\xA9t\xE2\x82\xAC\xF0\x9F\x9A\x80\"}",
         std::nullopt, "\"\xC3\xA9t\xE2\x82\xAC\xF0\x9F\x9A\x80\"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scan whole = scan(c.text);
        ASSERT_TRUE(whole.ok);
        EXPECT_EQ(whole.tokens[0], c.id);
        EXPECT_EQ(whole.tokens[1], c.title);
        EXPECT_EQ(whole.tokens[2], c.version);
        // However the text is cut, in escapes, keys or characters, the result is the same.
        for (std::size_t piece = 1; piece <= 9; ++piece) {
            SCOPED_TRACE(piece);
            EXPECT_EQ(whole, scan(c.text, piece));
        }
    }
}

TEST(JsonTopLevelScan, RefusesWhatIsNotOneWholeObject) {
    // Several texts hold a complete id member before the fault, so finding a key must not be
    // enough to accept the text.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"white space only", "  \n"},
        {"an array", R"(["id"])"},
        {"truncated inside the data", R"({"id":"A","data":[{"x":1})"},
        {"a bracket closed by a brace", R"({"data":[1},"id":"A"})"},
        {"an unclosed string", R"({"id":"A)"},
        {"a control character inside a skipped string", "{\"data\":[\"a\tb\"],\"id\":\"A\"}"},
        {"bytes that are not UTF-8", "{\"data\":[\"\xC3\x28\"],\"id\":\"A\"}"},
        {"a character cut at the end", "{\"id\":\"A\"}\xE2\x82"},
        {"something after the end", R"({"id":"A"} x)"},
        {"a second object", R"({"id":"A"}{})"},
        {"a comma before the closing brace", R"({"id":"A",})"},
        {"no colon", R"({"id" "A"})"},
        {"a key that is no string", R"({id:"A"})"},
        {"a stray byte as a value", R"({"id":@})"},
        {"a scalar left open at the end", R"({"id":12)"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(scan(text).ok);
        for (std::size_t piece = 1; piece <= 4; ++piece)
            EXPECT_FALSE(scan(text, piece).ok);
    }
}

// A member of many blocks of 64 bytes is passed over a block at a time: escapes, quotes and
// brackets inside its strings fall on every offset of a block and across block ends.
TEST(JsonTopLevelScan, LongMembersAreSteppedOverWhateverFallsAtABlocksEnd) {
    // The padding grows by one byte a round, and 70 rounds are more than a block's 64 offsets.
    for (std::size_t shift = 0; shift < 70; ++shift) {
        SCOPED_TRACE(shift);
        std::string data = "[\"" + std::string(shift, 'x') + "\"";
        // One copy is 72 bytes, so each starts 8 bytes further into a block than the one before,
        // and twelve span more than thirteen blocks.
        for (int i = 0; i < 12; ++i)
            data += R"(, {"s": "a \"quoted\" ] } [ { \\", "t": [1, {"u": "\\\""}], "v": "\\\\"})";
        data += "]";
        const std::string text = R"({"data": )" + data + R"(, "id": "X", "more": )" + data + R"(, "name": "N"})";
        const Scan whole = scan(text);
        ASSERT_TRUE(whole.ok);
        EXPECT_EQ(whole.tokens[0], R"("X")");
        EXPECT_EQ(whole.tokens[1], R"("N")");
        // Pieces of 61 bytes end at a different offset of a block each time, while pieces of 64
        // match the block size.
        EXPECT_EQ(whole, scan(text, 61));
        EXPECT_EQ(whole, scan(text, 64));

        std::string cut = text;
        cut.erase(cut.rfind(']'));  // the last member's array never closes
        EXPECT_FALSE(scan(cut).ok);
        std::string mismatched = text;
        // The first "}]" closes the object inside "t"; the change makes a bracket close a brace
        // deep inside a skipped member.
        mismatched[mismatched.find("}]")] = ']';
        EXPECT_FALSE(scan(mismatched).ok);
        std::string control = text;
        // The q becomes a raw tab, which JSON forbids inside a string even when its value is
        // skipped.
        control[control.find("quoted")] = '\t';
        EXPECT_FALSE(scan(control).ok);
    }
}

TEST(JsonTopLevelScan, UnescapesStringTokens) {
    // The last two escapes are a surrogate pair and must join into one four-byte UTF-8 character.
    EXPECT_EQ(unescapeJsonString(R"("a\"b\\c\/\n\u00e9\ud83d\ude80")"), "a\"b\\c/\n\xC3\xA9\xF0\x9F\x9A\x80");
    EXPECT_EQ(unescapeJsonString(R"("")"), "");
    // Refused are missing quotes, an unknown escape, too few hex digits, either half of a
    // surrogate pair alone and a raw control character. nullopt keeps these apart from the valid
    // empty string above.
    for (const char* bad :
         {"", "\"", "abc", R"("\x")", R"("\u12")", R"("\ud83d")", R"("\ude80")", "\"a\tb\""})
        EXPECT_EQ(unescapeJsonString(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace orv
