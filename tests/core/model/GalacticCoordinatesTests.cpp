/*
 * Checks the text forms of galactic coordinates, their JSON form and their hash. The read and
 * write helpers wrap the JSON code, so a test can compare plain text or send a value through both
 * and expect it back unchanged. Brace lists give sectorX, sectorY, column, row, while the JSON
 * puts row before column, so the two orders are easy to mix up.
 */
#include "core/model/GalacticCoordinates.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Decodes the whole text through the library's own reader function, so syntax errors and wrong
// member types both come back as a failed Result.
Result<GalacticCoordinates> read(std::string_view json) {
    return decodeJson(json, readGalacticCoordinates);
}

// Sorted is enough for a round trip, as reading does not depend on member order; a test of the
// order itself must pass AsWritten.
std::string write(const GalacticCoordinates& c, JsonWriter::KeyOrder order = JsonWriter::KeyOrder::Sorted) {
    JsonWriter w(order);
    writeJson(w, c);
    auto text = w.finish();
    // A failed write is recorded here, and the empty text returned next makes the caller's read
    // fail too.
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

TEST(GalacticCoordinates, HexCodePadsEachPartBelowTen) {
    struct Case {
        std::int64_t column, row;
        std::string expected;
    };
    // The padding is a single 0 before any part below ten, so -3 becomes 0-3, and 100 is not cut
    // to two digits.
    const std::vector<Case> cases{
        {1, 1, "0101"},  {32, 40, "3240"}, {5, 12, "0512"},  {10, 9, "1009"},
        {9, 10, "0910"}, {0, 0, "0000"},   {-3, 7, "0-307"}, {100, 5, "10005"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, GalacticCoordinates::hexCode(c.column, c.row));
    }
}

TEST(GalacticCoordinates, SubsectorLettersRunAcrossEachBand) {
    struct Case {
        std::int64_t column, row;
        std::string expected;
    };
    // Letters advance every 8 columns and by four every 10 rows: (9, 11) is 1 + 4 = 5, hence F.
    // Numbers below 1 count as the first band. Column 33 is not rejected but runs on to E; only
    // results past P, such as 16 for (1, 41), give a question mark.
    const std::vector<Case> cases{
        {1, 1, "A"},  {8, 10, "A"}, {9, 10, "B"},  {32, 1, "D"},   {1, 11, "E"},
        {9, 11, "F"}, {1, 40, "M"}, {32, 40, "P"}, {0, 0, "A"},    {-5, kMin, "A"},
        {33, 1, "E"}, {1, 41, "?"}, {97, 31, "?"}, {kMax, 1, "?"}, {1, kMax, "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ", " + std::to_string(c.row));
        // The sector numbers 7 and -7 are arbitrary, since the letter depends on column and row
        // alone.
        EXPECT_EQ(c.expected,
                  GalacticCoordinates::subsectorLetter(GalacticCoordinates{7, -7, c.column, c.row}));
    }
}

TEST(GalacticCoordinates, NegativeSectorNumbersBecomeCharactersInUtf8) {
    struct Case {
        std::int64_t number;
        std::string expected;
    };
    // A negative number n becomes the character with code 64 - n, so -1 gives 65, the letter A.
    // Where no such character exists the plain number is printed. The smallest integer belongs to
    // that group too, and it cannot be negated without overflow.
    const std::vector<Case> cases{
        {0, "0"},
        {7, "7"},
        {12, "12"},
        {-1, "A"},
        {-26, "Z"},
        {-27, "["},
        {-64, "\xC2\x80"},                 // U+0080, the first two-byte character
        {-(0x7FF - 64), "\xDF\xBF"},       // U+07FF
        {-(0x800 - 64), "\xE0\xA0\x80"},   // U+0800
        {-(0xD7FF - 64), "\xED\x9F\xBF"},  // just below the surrogates
        {-(0xD800 - 64), "-55232"},        // a surrogate has no character
        {-(0xDFFF - 64), "-57279"},
        {-(0xE000 - 64), "\xEE\x80\x80"},
        {-(0x10000 - 64), "\xF0\x90\x80\x80"},
        {-(0x10FFFF - 64), "\xF4\x8F\xBF\xBF"},
        {-(0x110000 - 64), "-1114048"},  // beyond Unicode
        {kMin, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(c.expected, GalacticCoordinates::sectorXLabel(c.number));
        EXPECT_EQ(c.expected, GalacticCoordinates::sectorYLabel(c.number));
    }
}

TEST(GalacticCoordinates, DescriptionJoinsSectorLabelsAndHexNumber) {
    EXPECT_EQ("00-0101", (GalacticCoordinates{0, 0, 1, 1}).description());
    EXPECT_EQ("A0-1207", (GalacticCoordinates{-1, 0, 12, 7}).description());
    // The two sector labels are joined with nothing between them: 2 stays a number and -3 becomes
    // C.
    EXPECT_EQ("2C-3240", (GalacticCoordinates{2, -3, 32, 40}).description());
    EXPECT_EQ("ZA-0910", (GalacticCoordinates{-26, -1, 9, 10}).description());
    EXPECT_EQ("00-0000", GalacticCoordinates{}.description());
}

TEST(GalacticCoordinates, MissingOrNullMembersReadAsZero) {
    struct Case {
        std::string json;
        GalacticCoordinates expected;
    };
    // The expected braces list column before row, so the third case ends in 4, 0. The extreme
    // values show that integers do not pass through a double, which could not hold them exactly,
    // and that unknown members are ignored.
    const std::vector<Case> cases{
        {"{}", {0, 0, 0, 0}},
        {R"({"column": 12, "row": 7})", {0, 0, 12, 7}},
        {R"({"sectorX": null, "sectorY": -3, "row": null, "column": 4})", {0, -3, 4, 0}},
        {R"({"sectorX": -9223372036854775808, "sectorY": 9223372036854775807, "row": 1, "column": 2, "extra": "x"})",
         {kMin, kMax, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto result = read(c.json);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(c.expected, *result);
    }
    const auto empty = read("{}");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ("0000", empty->hexCode());
    EXPECT_EQ("A", empty->subsectorLetter());
    EXPECT_EQ("00-0000", empty->description());
}

TEST(GalacticCoordinates, MembersOfAnotherTypeFailTheRead) {
    // A number with a fraction part fails even when it is whole, as 2.0 is, and so does one past
    // the largest integer. Null is accepted for a member but not for the whole value.
    for (const std::string json : {R"({"sectorX": "1"})", R"({"sectorY": 1.5})", R"({"row": true})",
                                   R"({"column": 2.0})", R"({"column": [1]})", R"({"row": {}})",
                                   R"({"sectorX": 9223372036854775808})", "[]", "12", "null"}) {
        SCOPED_TRACE(json);
        const auto result = read(json);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error().empty());
    }
}

TEST(GalacticCoordinates, WritesFourIntegerMembersRowBeforeColumnAndReadsThemBack) {
    // Only AsWritten shows the order in which the members are emitted.
    EXPECT_EQ("{\n  \"sectorX\": -1,\n  \"sectorY\": 2,\n  \"row\": 40,\n  \"column\": 32\n}",
              write({-1, 2, 32, 40}, JsonWriter::KeyOrder::AsWritten));
    for (const GalacticCoordinates& c :
         {GalacticCoordinates{}, GalacticCoordinates{-1, 1, 32, 40},
          GalacticCoordinates{kMin, kMax, kMin, kMax}, GalacticCoordinates{3, -4, 0, 41}}) {
        SCOPED_TRACE(c.description());
        const auto back = read(write(c));
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_EQ(c, *back);
    }
}

TEST(GalacticCoordinates, EqualValuesHashEqually) {
    const std::hash<GalacticCoordinates> hash;
    // Equal values must hash equally or lookups in unordered containers would miss them. The
    // unequal hashes below hold for these chosen values; collisions elsewhere remain possible.
    EXPECT_EQ(hash({-1, 0, 32, 1}), hash({-1, 0, 32, 1}));
    // Field order matters to the hash: swapped sector numbers are different places.
    EXPECT_NE(hash({1, 2, 3, 4}), hash({2, 1, 3, 4}));
    EXPECT_NE(hash({1, 2, 3, 4}), hash({1, 2, 4, 3}));
}

}  // namespace
}  // namespace orv
