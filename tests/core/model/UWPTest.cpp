/*
 * Pins down how a UWP is turned into its short code text, limited to legal ranges, counted,
 * written as JSON and read back. Most tests start from sample() or from a default UWP and change a
 * few fields. The reading tests build JSON text with object(), which adds optional keys to a fixed
 * required set, and pass it through readUWPText(). Ranges feed one another: size limits
 * atmosphere, atmosphere limits hydrographics, population limits government and government limits
 * law level, so clamping has to run in that order.
 */
#include "core/model/UWP.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

// Shared baseline, equal to the code text "A788899-C NS". Changing a value here shifts the
// expected strings in the code text and writing tests.
UWP sample() {
    UWP u;
    u.starport = Starport::typeA;
    u.size = 7;
    u.atmosphere = 8;
    u.hydrographics = 8;
    u.population = 8;
    u.government = 9;
    u.lawLevel = 9;
    u.techLevel = TechnologyLevel::ttl12;
    u.bases = {Base::imperialNavalBase, Base::scoutBase};
    return u;
}

Result<UWP> readUWPText(std::string_view text) {
    return readJsonText(text, readUWP);
}

// Holds the members without their braces so that object() can append more of them. The values
// spell the profile B543621-9, which the defaults test checks.
constexpr std::string_view kRequired =
    R"("starport": "Good", "size": 5, "atmosphere": 4, "hydrographics": 3, "population": 6,
       "government": 2, "lawLevel": 1, "techLevel": "TL9")";

// The comma is added just when there is something to follow it, because a trailing comma would not
// be valid JSON.
std::string object(std::string_view extra = "") {
    std::string text = "{" + std::string(kRequired);
    if (!extra.empty())
        text += ", " + std::string(extra);
    return text + "}";
}

TEST(UWP, CodeText) {
    EXPECT_EQ("A788899-C NS", uwpCodeString(sample()));

    UWP empty;
    empty.techLevel = TechnologyLevel::tl0;
    // A default UWP has starport X and zero codes, and an empty base set prints as an em dash, not
    // as nothing.
    EXPECT_EQ("X000000-0 \u2014", uwpCodeString(empty));

    UWP high = sample();
    high.size = 10;
    high.atmosphere = 15;
    high.hydrographics = 10;
    high.population = 18;
    high.government = 22;
    high.lawLevel = 23;
    high.techLevel = TechnologyLevel::tl4Plus;
    high.bases = {Base::wayStation, Base::corsairBase, Base::navalBase};
    EXPECT_EQ("AAFAJNP-4 CKW", uwpCodeString(high));
}

TEST(UWP, BaseQuestions) {
    struct Case {
        const char* name;
        BaseSet bases;
        bool naval;
        bool scout;
    };
    // Several kinds of base count as naval, and a way station counts as scout. The exploration and
    // clan row sets both at once, so it shows that the pair answers yes twice but not which base
    // gives which answer.
    const Case cases[] = {
        {"none", {}, false, false},
        {"tlaukhu only", {Base::tlaukhuBase}, true, false},
        {"embassy only", {Base::embassy}, false, false},
        {"way station", {Base::wayStation}, false, true},
        {"exploration and clan", {Base::explorationBase, Base::clanBase}, true, true},
        {"corsair", {Base::corsairBase}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UWP u;
        u.bases = c.bases;
        EXPECT_EQ(c.naval, hasNavalBase(u));
        EXPECT_EQ(c.scout, hasScoutBase(u));
    }
}

TEST(UWP, AllowedRanges) {
    // The atmosphere range is size minus 5 to size plus 5, cut to 0 to 15: size 6 gives 1 to 11
    // and size 15 gives 10 to 15. Size 0 or less leaves just 0.
    EXPECT_EQ((CodeRange{0, 0}), atmosphereRange(0));
    EXPECT_EQ((CodeRange{0, 0}), atmosphereRange(-3));
    EXPECT_EQ((CodeRange{0, 6}), atmosphereRange(1));
    EXPECT_EQ((CodeRange{0, 10}), atmosphereRange(5));
    EXPECT_EQ((CodeRange{1, 11}), atmosphereRange(6));
    EXPECT_EQ((CodeRange{10, 15}), atmosphereRange(15));
    EXPECT_EQ((CodeRange{15, 15}), atmosphereRange(35));
    // Adding 5 to the largest integer would overflow, so the limit has to apply before the sum or
    // the sum has to saturate.
    EXPECT_EQ((CodeRange{15, 15}), atmosphereRange(INT64_MAX));

    // Arguments are size, then atmosphere. Size 1 permits no water whatever the atmosphere would
    // suggest; otherwise the range is atmosphere plus or minus 5 cut to 0 to 10, as in 8 giving 3
    // to 10.
    EXPECT_EQ((CodeRange{0, 0}), hydrographicsRange(1, 5));
    EXPECT_EQ((CodeRange{3, 10}), hydrographicsRange(3, 8));
    EXPECT_EQ((CodeRange{0, 7}), hydrographicsRange(8, 2));
    // The expected values fit a shift of 4 for atmospheres 0 and 15: 0 - 4 + 5 = 1 as the upper
    // end here, and 15 - 4 - 5 = 6 as the lower end below.
    EXPECT_EQ((CodeRange{0, 1}), hydrographicsRange(8, 0));
    EXPECT_EQ((CodeRange{6, 10}), hydrographicsRange(8, 15));
    // Outside the rules the range collapses instead of turning empty.
    EXPECT_EQ((CodeRange{10, 10}), hydrographicsRange(8, 25));
    EXPECT_EQ((CodeRange{0, 0}), hydrographicsRange(8, -2));
    EXPECT_EQ((CodeRange{0, 0}), hydrographicsRange(8, INT64_MIN));

    EXPECT_EQ((CodeRange{0, 7}), governmentRange(2));
    EXPECT_EQ((CodeRange{10, 15}), governmentRange(15));
    EXPECT_EQ((CodeRange{0, 0}), governmentRange(-6));
    EXPECT_EQ((CodeRange{15, 15}), governmentRange(INT64_MAX));
    // Law level follows government in the same way but has a higher ceiling: 15 - 5 = 10, and 15 +
    // 5 = 20 is cut to 18.
    EXPECT_EQ((CodeRange{10, 18}), lawLevelRange(15));
}

TEST(UWP, ClampForEditingFollowsEachStepsNewValue) {
    struct Case {
        const char* name;
        std::int64_t size, atmosphere, hydrographics, population, government, law;
        std::int64_t wantAtmosphere, wantHydrographics, wantGovernment, wantLaw;
    };
    // The small population row shows why order matters. Population 2 allows governments 0 to 7, so
    // 12 becomes 7, and law 0 then rises to 7 - 5 = 2; using the old government 12 would have
    // given 7. In the size 0 row, atmosphere and water both drop to 0.
    const Case cases[] = {
        {"thin small world", 3, 12, 9, 5, 5, 5, 8, 9, 5, 5},
        {"dry small world", 3, 12, 1, 5, 5, 5, 8, 3, 5, 5},
        {"size 0", 0, 7, 4, 5, 5, 5, 0, 0, 5, 5},
        {"size 1", 1, 6, 4, 5, 5, 5, 6, 0, 5, 5},
        {"small population", 8, 6, 6, 2, 12, 0, 6, 6, 7, 2},
        {"government 15", 8, 6, 6, 12, 15, 3, 6, 6, 15, 10},
        {"far outside", 8, 6, 6, 40, -3, 99, 6, 6, 15, 18},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UWP u = sample();
        u.size = c.size;
        u.atmosphere = c.atmosphere;
        u.hydrographics = c.hydrographics;
        u.population = c.population;
        u.government = c.government;
        u.lawLevel = c.law;
        // Size, population and bases are inputs to the clamp and must come out unchanged, even
        // when population is as far out as 40.
        UWP before = u;
        clampUWPForEditing(u);
        EXPECT_EQ(c.wantAtmosphere, u.atmosphere);
        EXPECT_EQ(c.wantHydrographics, u.hydrographics);
        EXPECT_EQ(c.wantGovernment, u.government);
        EXPECT_EQ(c.wantLaw, u.lawLevel);
        EXPECT_EQ(before.size, u.size);
        EXPECT_EQ(before.population, u.population);
        EXPECT_EQ(before.bases, u.bases);
    }
}

TEST(UWP, PopulationCountSaturates) {
    struct Case {
        std::int64_t population, multiplier, count;
    };
    // The count is ten to the population times the multiplier, with multiplier 0 treated as 1: 1
    // and 0 give 10. Nine times 10^18 still fits below the 64-bit limit of about 9.22 * 10^18; ten
    // times does not, and 10^19 already fails on its own, so both stop at the maximum. Zero or
    // negative populations count as 0.
    const Case cases[] = {
        {0, 7, 0},
        {-2, 3, 0},
        {1, 0, 10},
        {6, 3, 3'000'000},
        {9, 0, 1'000'000'000},
        {18, 9, 9'000'000'000'000'000'000},
        {18, 10, INT64_MAX},
        {19, 1, INT64_MAX},
        {33, 1, INT64_MAX},
        {INT64_MAX, INT64_MAX, INT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.population);
        UWP u;
        u.population = c.population;
        u.populationMultiplier = c.multiplier;
        EXPECT_EQ(c.count, populationCount(u));
    }
}

TEST(UWP, WritesEveryKeyInOrderAndBasesInCodeOrder) {
    UWP u = sample();
    u.bases.clear();
    // Scout goes in before naval, yet "N" must be written before "S", so the output does not
    // depend on insertion order.
    u.bases.insert(Base::scoutBase);
    u.bases.insert(Base::imperialNavalBase);
    u.tags = {WorldTag::tradeHub};
    u.density = 1.05;
    u.populationMultiplier = 4;
    // The whole text is compared, so key order and the two-space indent are part of the contract.
    // Starport is stored as its quality word, not as the letter used in the code text.
    EXPECT_EQ(
        "{\n"
        "  \"starport\": \"Excellent\",\n"
        "  \"size\": 7,\n"
        "  \"density\": 1.05,\n"
        "  \"atmosphere\": 8,\n"
        "  \"hydrographics\": 8,\n"
        "  \"population\": 8,\n"
        "  \"government\": 9,\n"
        "  \"lawLevel\": 9,\n"
        "  \"techLevel\": \"TL12\",\n"
        "  \"bases\": [\n"
        "    \"N\",\n"
        "    \"S\"\n"
        "  ],\n"
        "  \"populationMultiplier\": 4,\n"
        "  \"tags\": [\n"
        "    \"trade-hub\"\n"
        "  ]\n"
        "}",
        jsonText(u));
}

TEST(UWP, RoundTrip) {
    UWP u = sample();
    u.density = 0.85;
    u.populationMultiplier = 7;
    // Tags form a list, so the order and the repeated redZone have to survive the trip.
    u.tags = {WorldTag::redZone, WorldTag::gov4, WorldTag::redZone};
    u.bases = {Base::corsairBase, Base::wayStation, Base::tlaukhuBase};
    auto read = readUWPText(jsonText(u));
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(u, *read);

    UWP empty;
    auto readEmpty = readUWPText(jsonText(empty));
    ASSERT_TRUE(readEmpty) << readEmpty.error();
    EXPECT_EQ(empty, *readEmpty);
}

TEST(UWP, ReadingDefaultsAndBases) {
    struct Case {
        const char* name;
        std::string extra;
        BaseSet bases;
    };
    // The old flags count just when "bases" is missing or null; an empty array is a real answer
    // and hides them. A true "navalBase" becomes the imperial naval base, whose letter is N, while
    // K is a different base. Unknown letters are dropped and repeats collapse, so old and odd data
    // still load.
    const Case cases[] = {
        {"no optional keys", "", {}},
        {"unknown and repeated letters",
         R"("bases": ["N", "x", "S", "N", "Q"])",
         {Base::imperialNavalBase, Base::scoutBase}},
        {"retired flags", R"("navalBase": true, "scoutBase": false)", {Base::imperialNavalBase}},
        {"retired flags null", R"("navalBase": null, "scoutBase": true)", {Base::scoutBase}},
        {"bases null falls back to the flags",
         R"("bases": null, "navalBase": true)",
         {Base::imperialNavalBase}},
        {"an empty set hides the flags", R"("bases": [], "navalBase": true, "scoutBase": true)", {}},
        {"a set hides the flags", R"("bases": ["K"], "navalBase": true)", {Base::navalBase}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readUWPText(object(c.extra));
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(c.bases, read->bases);
        // Defaults are checked on the row without extra keys, where nothing could have overridden
        // them.
        if (c.extra.empty()) {
            EXPECT_EQ(1.0, read->density);
            EXPECT_EQ(0, read->populationMultiplier);
            EXPECT_TRUE(read->tags.empty());
            EXPECT_EQ(Starport::typeB, read->starport);
            EXPECT_EQ(TechnologyLevel::ttl9, read->techLevel);
            EXPECT_EQ("B543621-9 \u2014", uwpCodeString(*read));
        }
    }

    // A null in an optional key acts like a missing key, unlike in a required one, where reading
    // fails.
    auto nulls = readUWPText(object(R"("density": null, "populationMultiplier": null, "tags": null)"));
    ASSERT_TRUE(nulls) << nulls.error();
    EXPECT_EQ(1.0, nulls->density);

    // JSON does not separate 2 from 2.0, so a density without a decimal point must be accepted.
    auto integerDensity = readUWPText(object(R"("density": 2)"));
    ASSERT_TRUE(integerDensity) << integerDensity.error();
    EXPECT_EQ(2.0, integerDensity->density);
}

// Reading moves the flags into the base set, and writing then uses the set, so data is converted
// the first time it is saved.
TEST(UWP, RetiredBaseKeysAreNeverWritten) {
    auto read = readUWPText(object(R"("navalBase": true, "scoutBase": true)"));
    ASSERT_TRUE(read) << read.error();
    std::string written = jsonText(*read);
    EXPECT_EQ(std::string::npos, written.find("navalBase"));
    EXPECT_EQ(std::string::npos, written.find("scoutBase"));
    EXPECT_NE(std::string::npos, written.find("\"N\""));
}

TEST(UWP, ReadingFails) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each row spoils one thing in an otherwise good object, so that a failure has one cause. An
    // unknown base letter is tolerated, but a base that is not text is an error, and tags match by
    // exact case.
    const Case cases[] = {
        {"not an object", "[]"},
        {"missing size", R"({"starport": "Good", "atmosphere": 4, "hydrographics": 3, "population": 6,
                             "government": 2, "lawLevel": 1, "techLevel": "TL9"})"},
        {"starport by letter", R"({"starport": "B", "size": 5, "atmosphere": 4, "hydrographics": 3,
                                   "population": 6, "government": 2, "lawLevel": 1, "techLevel": "TL9"})"},
        {"unknown level", R"({"starport": "Good", "size": 5, "atmosphere": 4, "hydrographics": 3,
                              "population": 6, "government": 2, "lawLevel": 1, "techLevel": "TL30"})"},
        {"size as text", R"({"starport": "Good", "size": "5", "atmosphere": 4, "hydrographics": 3,
                             "population": 6, "government": 2, "lawLevel": 1, "techLevel": "TL9"})"},
        {"fractional law", R"({"starport": "Good", "size": 5, "atmosphere": 4, "hydrographics": 3,
                               "population": 6, "government": 2, "lawLevel": 1.5, "techLevel": "TL9"})"},
        {"null atmosphere", R"({"starport": "Good", "size": 5, "atmosphere": null, "hydrographics": 3,
                                "population": 6, "government": 2, "lawLevel": 1, "techLevel": "TL9"})"},
        {"base that is not text", object(R"("bases": ["N", 3])")},
        {"bases not an array", object(R"("bases": "NS")")},
        {"retired flag not boolean", object(R"("navalBase": "yes")")},
        {"unknown tag", object(R"("tags": ["trade-hub", "Trade-Hub"])")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readUWPText(c.text);
        EXPECT_FALSE(read);
        EXPECT_FALSE(read.error().empty());
    }
    EXPECT_EQ("Unknown WorldTag raw value: Trade-Hub",
              readUWPText(object(R"("tags": ["Trade-Hub"])")).error());
}

TEST(UWP, EqualityCoversEveryField) {
    UWP a = sample();
    UWP b = sample();
    EXPECT_EQ(a, b);

    // The two zeros have different bit patterns but compare equal as doubles, so a bytewise
    // comparison would fail here.
    b.density = -0.0;
    a.density = 0.0;
    EXPECT_EQ(a, b);

    UWP tagged = sample();
    tagged.tags = {WorldTag::plague};
    UWP reordered = tagged;
    reordered.tags = {WorldTag::plague, WorldTag::redZone};
    UWP other = reordered;
    other.tags = {WorldTag::redZone, WorldTag::plague};
    UWP multiplied = sample();
    multiplied.populationMultiplier = 2;
    // Two entries hold the same two tags in opposite order, which must count as different.
    const std::vector<UWP> distinct = {sample(), tagged, reordered, other, multiplied};
    // Starting j at i + 1 compares each pair once and never an entry with itself: 5 entries give
    // 10 pairs.
    for (std::size_t i = 0; i < distinct.size(); ++i)
        for (std::size_t j = i + 1; j < distinct.size(); ++j)
            EXPECT_NE(distinct[i], distinct[j]) << i << " and " << j;
}

}  // namespace
}  // namespace orv
