/*
 * Tests how a world's trade classes are derived from its profile, climate band and tide lock, and
 * how a fresh derivation is merged into a stored list that also holds hand-set classes. Small
 * helpers turn lists into space-separated codes and back, so the tables state input and result as
 * short strings and compare the order as well as the contents. The last tests pin the code table
 * and the JSON form.
 */
#include "core/model/TradeClass.h"

#include "core/model/UWP.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <sstream>

namespace orv {
namespace {

using testing::jsonText;
using testing::readJsonText;

// Puts a space between codes only, so an empty list gives an empty string and a failed comparison
// shows both lists in readable form.
std::string codes(const std::vector<TradeClass>& classes) {
    std::string out;
    for (TradeClass c : classes) {
        if (!out.empty())
            out += " ";
        out += toString(c);
    }
    return out;
}

// The reverse of codes(). An unknown code fails the test and is left out, so a typing slip in a
// table is reported and not dereferenced. Empty text gives an empty list.
std::vector<TradeClass> list(std::string_view text) {
    std::vector<TradeClass> out;
    std::istringstream in{std::string(text)};
    std::string code;
    while (in >> code) {
        auto c = parseTradeClass(code);
        EXPECT_TRUE(c) << code;
        if (c)
            out.push_back(*c);
    }
    return out;
}

// Arguments are size, atmosphere, hydrographics, population, government and technology level, in
// that order. The remaining fields keep their defaults.
UWP profile(std::int64_t s, std::int64_t a, std::int64_t h, std::int64_t p, std::int64_t g,
            TechnologyLevel tl) {
    UWP u;
    u.size = s;
    u.atmosphere = a;
    u.hydrographics = h;
    u.population = p;
    u.government = g;
    u.techLevel = tl;
    return u;
}

TEST(TradeClass, Derivation) {
    using TL = TechnologyLevel;
    using CB = ClimateBand;
    struct Case {
        const char* name;
        UWP uwp;
        // Without a band no climate code is added. A temperate band adds none either, as the
        // garden rows show.
        std::optional<ClimateBand> band;
        // Adds "Lk" independently of the band: the locked garden is temperate and gets "Lk" as its
        // only climate code.
        bool locked;
        std::string_view want;
    };
    // Several rows work in pairs around a limit. An unpopulated world is "Ba" at level 0 but "Di"
    // at ttl3. The two scales have their own limits: ttl3 gives "Lt" and tl3 doesn't, while tl6
    // gives "Ht" and ttl8 doesn't. The negative rows show which rules have a lower bound: with all
    // codes at -1 nothing matches, but population 6 alone brings "Ni Na", since "Na" accepts
    // atmosphere and hydrographics below zero.
    const Case cases[] = {
        {"garden", profile(8, 6, 7, 8, 5, TL::ttl12), CB::temperate, false, "Ga Ph Pa Ri Ht"},
        {"asteroid", profile(0, 0, 0, 0, 0, TL::ttl0), std::nullopt, false, "As Va Ba Lt"},
        {"locked garden", profile(6, 5, 6, 5, 5, TL::ttl8), CB::temperate, true, "Ga Ni Ag Lk"},
        {"hot hell", profile(5, 2, 0, 7, 3, TL::ttl9), CB::hot, false, "De He Na Pi Po Ho"},
        {"short scale ice", profile(4, 0, 1, 0, 0, TL::tl3), CB::frozen, false, "Ic Va Di Fr"},
        {"short scale zero", profile(0, 0, 0, 0, 0, TL::tl0), std::nullopt, false, "As Va Ba Lt"},
        {"dieback", profile(0, 0, 0, 0, 0, TL::ttl3), std::nullopt, false, "As Va Di Lt"},
        {"short scale six is high", profile(5, 5, 9, 7, 0, TL::tl6), std::nullopt, false, "Ht"},
        {"short scale 5 is neither", profile(5, 5, 9, 7, 0, TL::tl5), std::nullopt, false, ""},
        {"population 7", profile(5, 5, 2, 7, 0, TL::ttl8), std::nullopt, false, "Po"},
        {"population 7 tainted", profile(5, 7, 9, 7, 0, TL::ttl8), std::nullopt, false, "Pi"},
        {"frozen small", profile(1, 0, 1, 1, 0, TL::ttl8), CB::frozen, false, "Ic Va Lo"},
        {"frozen dry", profile(5, 5, 0, 1, 0, TL::ttl8), CB::frozen, false, "De Lo Po"},
        {"cold tiny", profile(1, 0, 0, 1, 0, TL::ttl8), CB::cold, false, "Va Lo Co"},
        {"huge hell", profile(15, 7, 1, 1, 0, TL::ttl8), std::nullopt, false, "He Lo"},
        {"thin damp", profile(5, 3, 1, 1, 0, TL::ttl8), std::nullopt, false, "Lo Po"},
        {"fluid ocean", profile(10, 11, 10, 9, 0, TL::ttl14), CB::twilightZone, false, "Fl Oc Hi In Ht Tz"},
        {"water world", profile(5, 6, 10, 9, 0, TL::ttl12), CB::tropic, false, "Wa Hi Pr Ht Tr"},
        {"tundra", profile(7, 8, 5, 6, 9, TL::ttl10), CB::tundra, false, "Ga Ni Ag Ri Tu"},
        {"negative codes", profile(-1, -1, -1, -1, -1, TL::ttl8), std::nullopt, false, ""},
        {"negative bounds are open", profile(-1, -1, -1, 6, 0, TL::ttl8), std::nullopt, false, "Ni Na"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.want, codes(deriveTradeClasses(c.uwp, c.band, c.locked)));
    }
}

// First runs the whole path from a changed profile to a merged list, then tests the merge alone
// with hand-picked lists.
TEST(TradeClass, RederivationKeepsTheClassesThatAreNeverDerived) {
    // An imported capital with a reserve: only the derived categories may change.
    UWP before = profile(8, 6, 7, 8, 5, TechnologyLevel::ttl12);
    std::vector<TradeClass> stored = list("Cx Ga Ph Pa Ri Ht Re Cp");
    UWP after = before;
    // Population falls from 8 to 5 and the world becomes locked. "Ph Pa Ri" drop out and "Ni Ag Pr
    // Lk" come in, while "Cx", "Re" and "Cp" are carried over.
    after.population = 5;
    auto result = rederiveTradeClasses(stored, after, ClimateBand::temperate, true);
    // The new derived codes stand where the old ones began, so "Cx" stays in front of them and "Re
    // Cp" behind.
    EXPECT_EQ("Cx Ga Ni Ag Pr Ht Lk Re Cp", codes(result));

    struct Case {
        const char* name;
        std::string_view current, derived, want;
    };
    // The new block goes where the first derived entry stood, or to the front if there was none.
    // From "Ag Cp Ni Re Lk" the derived Ag, Ni and Lk are removed, "Lo" takes the place of Ag, and
    // Cp and Re keep their order.
    const Case cases[] = {
        {"nothing stored", "", "Ga Ni", "Ga Ni"},
        {"only hand-set classes", "Cx Px", "Ga Ni", "Ga Ni Cx Px"},
        {"derived block replaced in place", "Sa Ag Ni Fo", "Hi In", "Sa Hi In Fo"},
        {"scattered derived entries gather at the first", "Ag Cp Ni Re Lk", "Lo", "Lo Cp Re"},
        {"nothing derived any more", "Ag Cx", "", "Cx"},
        {"stale duplicates dropped, hand-set repeats kept", "Ag Ag Mi Mi", "Ag", "Ag Mi Mi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.want, codes(replaceDerivedTradeClasses(list(c.current), list(c.derived))));
    }
}

TEST(TradeClass, TableOfCodesNamesAndCategories) {
    const auto& all = allTradeClasses();
    ASSERT_EQ(49u, all.size());
    EXPECT_EQ("As", toString(all.front()));
    EXPECT_EQ("Rs", toString(all.back()));
    for (TradeClass c : all) {
        SCOPED_TRACE(toString(c));
        // Going from code to class and back would fail if two classes shared a code.
        EXPECT_EQ(c, parseTradeClass(toString(c)));
    }
    EXPECT_EQ(TradeClass::dataRepository, parseTradeClass("Ab"));
    EXPECT_EQ(std::nullopt, parseTradeClass("ag"));
    EXPECT_EQ("Prison/Exile Camp", longName(TradeClass::prisonCamp));
    EXPECT_EQ("Garden World", longName(TradeClass::garden));
    EXPECT_EQ(TradeClassCategory::climate, category(TradeClass::locked));
    EXPECT_EQ(TradeClassCategory::economic, category(TradeClass::highTechnology));
    EXPECT_EQ(TradeClassCategory::secondary, category(TradeClass::reserve));
    EXPECT_EQ(TradeClassCategory::political, category(TradeClass::colony));
    EXPECT_EQ(TradeClassCategory::special, category(TradeClass::satellite));
    EXPECT_EQ("X", mapSymbol(TradeClass::prisonCamp));
    EXPECT_EQ("R", mapSymbol(TradeClass::reserve));
    EXPECT_EQ("\u0393 red", mapSymbol(TradeClass::researchStation));
    EXPECT_EQ("", mapSymbol(TradeClass::agricultural));
    EXPECT_EQ("Planetary", displayText(TradeClassCategory::planetary));
    EXPECT_EQ("Special", displayText(TradeClassCategory::special));
    // Derived classes all come before the hand-set ones in case order.
    for (std::size_t i = 1; i < all.size(); ++i) {
        // Equal neighbours are allowed because a category spans several classes. What may not
        // happen is a return to an earlier category further down the list.
        EXPECT_LE(category(all[i - 1]), category(all[i]));
    }
}

TEST(TradeClass, JsonListOfCodes) {
    auto classes = list("Ag Ni Cx");
    // Written as an array with one code per line, in list order and not sorted.
    EXPECT_EQ("[\n  \"Ag\",\n  \"Ni\",\n  \"Cx\"\n]", jsonText(classes));
    auto read = readJsonText(jsonText(classes), readTradeClassList);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(classes, *read);
    // One unknown code fails the whole list: the valid ones around it aren't returned, and the
    // error names the culprit.
    auto bad = readJsonText(R"(["Ag", "Zz", "Ni"])", readTradeClassList);
    EXPECT_EQ("Unknown TradeClass raw value: Zz", bad.error());
    EXPECT_FALSE(readJsonText(R"(["Ag", 4])", readTradeClassList));
}

}  // namespace
}  // namespace orv
