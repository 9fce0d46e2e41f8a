/*
 * Pins the JSON form and the equality of SectorInfo, two sector coordinates with a name and an
 * abbreviation. Reading is lenient about what is absent and strict about types: a missing or null
 * member takes its default, a member of the wrong type fails the whole read. Writing puts out all
 * four members in a fixed order, and what is written reads back equal.
 */
#include "core/model/SectorInfo.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace orv {
namespace {

Result<SectorInfo> read(std::string_view json) {
    return decodeJson(json, readSectorInfo);
}

TEST(SectorInfo, MissingOrNullMembersReadAsZeroAndEmpty) {
    struct Case {
        std::string json;
        SectorInfo expected;
    };
    const std::vector<Case> cases{
        {"{}", {0, 0, "", ""}},
        {R"({"sectorX": -1, "sectorY": 2, "name": "Spinward Marches"})", {-1, 2, "Spinward Marches", ""}},
        {R"({"sectorX": null, "name": null, "abbreviation": "Troj"})", {0, 0, "", "Troj"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto result = read(c.json);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(c.expected, *result);
    }
}

TEST(SectorInfo, MembersOfAnotherTypeFailTheRead) {
    // The coordinates take integers alone, so 1.5 is not rounded, true does not become 1 and a
    // quoted 0 is not parsed.
    for (const std::string json :
         {R"({"sectorX": 1.5})", R"({"sectorY": true})", R"({"sectorX": "0"})", R"({"name": 5})",
          R"({"abbreviation": false})", R"({"name": ["a"]})", "\"x\""}) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(read(json).ok());
    }
}

TEST(SectorInfo, RoundTripsThroughItsJsonForm) {
    // AsWritten keeps the order of the write calls, so the expected text pins the member order as
    // well as the indentation.
    JsonWriter order(JsonWriter::KeyOrder::AsWritten);
    writeJson(order, SectorInfo{3, -1, "Deneb", "Dene"});
    const auto ordered = order.finish();
    ASSERT_TRUE(ordered.ok());
    EXPECT_EQ(
        "{\n  \"sectorX\": 3,\n  \"sectorY\": -1,\n  \"name\": \"Deneb\",\n  \"abbreviation\": \"Dene\"\n}",
        *ordered);

    // Quotes and a line break have to be escaped and restored; the last case does the same for
    // characters of several UTF-8 bytes.
    for (const SectorInfo& s : {SectorInfo{}, SectorInfo{-7, 8, "Zhodane \"Core\"\n", "Zhod"},
                                SectorInfo{1, 1, "Ærøsk — Ωmega 星域", "Æ"}}) {
        SCOPED_TRACE(s.name);
        testing::expectRoundTrip(s, readSectorInfo);
    }
}

TEST(SectorInfo, ComparesAllFourFields) {
    // The extra parentheses keep the macro from splitting the braced lists at their commas.
    EXPECT_EQ((SectorInfo{0, 0, "A", "a"}), (SectorInfo{0, 0, "A", "a"}));
    // Each later entry differs from the first in exactly one field, so an equality that skipped a
    // field would make one pair match.
    const std::vector<SectorInfo> distinct = {
        {0, 0, "A", "a"}, {0, 0, "A", "b"}, {0, 0, "B", "a"}, {0, 1, "A", "a"}, {1, 0, "A", "a"}};
    for (std::size_t i = 0; i < distinct.size(); ++i)
        for (std::size_t j = i + 1; j < distinct.size(); ++j)
            EXPECT_NE(distinct[i], distinct[j]) << i << " and " << j;
}

}  // namespace
}  // namespace orv
