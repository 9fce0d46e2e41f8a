/*
 * Checks the table of trade goods against a second copy held here as text, then the lookup by
 * code, the choice of a modifier and the comparison of goods. The small helpers turn the words of
 * a text row into the typed values that the table holds, and the later tests use them to build
 * their own modifiers and subjects. Rows are paired with goods by position, so both tables must
 * keep the same order.
 */
#include "core/trade/TradeGood.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace orv {
namespace {

// The goods table transcribed a second time, as text, so that a slip in either transcription
// shows as a difference. Modifiers are "code+dm" words; "amber" and "red" are the zones.
struct Row {
    // Two digits from 1 to 6, the first being the tens. Rows rise by this code, with 16 followed
    // by 21.
    std::int64_t d66;
    const char* name;
    // Trade codes parted by spaces, in the order the table lists them. Empty text stands for an
    // empty list, as with the common goods and Exotics.
    const char* availability;
    std::int64_t tonsDice;
    std::int64_t tonsMultiplier;
    std::int64_t basePrice;
    // A sign is needed in every word, since the parser splits there. Empty text gives no
    // modifiers.
    const char* purchase;
    const char* sale;
    // Separate from `banned`: goods 61 to 65 are illegal with no law level given, while 24 has a
    // law level and is not illegal.
    bool illegal;
    // Empty means no such law level, which is not the same as 0.
    std::optional<std::int64_t> banned;
    const char* examples;
};

// One row for each of the 36 codes, in the order of `TradeGood::all()`. When a good changes there,
// change its row here by hand; copying it over would carry along the slip that this table is meant
// to show.
const Row kRows[] = {
    {11,
     "Common Electronics",
     "",
     2,
     10,
     20000,
     "In+2 Ht+3 Ri+1",
     "Ni+2 Lt+1 Po+1",
     false,
     {},
     "Simple electronics including basic computers up to TL10"},
    {12,
     "Common Industrial Goods",
     "",
     2,
     10,
     10000,
     "Na+2 In+5",
     "Ni+3 Ag+2",
     false,
     {},
     "Machine components and spare parts for common machinery"},
    {13,
     "Common Manufactured Goods",
     "",
     2,
     10,
     20000,
     "Na+2 In+5",
     "Ni+3 Hi+2",
     false,
     {},
     "Household appliances, clothing and so forth"},
    {14,
     "Common Raw Materials",
     "",
     2,
     20,
     5000,
     "Ag+3 Ga+2",
     "In+2 Po+2",
     false,
     {},
     "Metal, plastics, chemicals and other basic materials"},
    {15,
     "Common Consumables",
     "",
     2,
     20,
     500,
     "Ag+3 Wa+2 Ga+1 As-4",
     "As+1 Fl+1 Ic+1 Hi+1",
     false,
     {},
     "Food, drink and other agricultural products"},
    {16, "Common Ore", "", 2, 20, 1000, "As+4", "In+3 Ni+1", false, {}, "Ore bearing common metals"},
    {21,
     "Advanced Electronics",
     "In Ht",
     1,
     5,
     100000,
     "In+2 Ht+3",
     "Ni+1 Ri+2 As+3",
     false,
     {},
     "Advanced sensors, computers and other electronics up to TL15"},
    {22,
     "Advanced Machine Parts",
     "In Ht",
     1,
     5,
     75000,
     "In+2 Ht+1",
     "As+2 Ni+1",
     false,
     {},
     "Machine components and spare parts, including gravitic components"},
    {23,
     "Advanced Manufactured Goods",
     "In Ht",
     1,
     5,
     100000,
     "In+1",
     "Hi+1 Ri+2",
     false,
     {},
     "Devices and clothing incorporating advanced technologies"},
    {24, "Advanced Weapons", "In Ht", 1, 5, 150000, "Ht+2", "Po+1 amber+2 red+4", false, 3,
     "Firearms, explosives, ammunition, artillery and other military-grade weaponry"},
    {25,
     "Advanced Vehicles",
     "In Ht",
     1,
     5,
     180000,
     "Ht+2",
     "As+2 Ri+2",
     false,
     {},
     "Air/rafts, spacecraft, grav tanks and other vehicles up to TL15"},
    {26,
     "Biochemicals",
     "Ag Wa",
     1,
     5,
     50000,
     "Ag+1 Wa+2",
     "In+2",
     false,
     {},
     "Biofuels, organic chemicals, extracts"},
    {31,
     "Crystals & Gems",
     "As De Ic",
     1,
     5,
     20000,
     "As+2 De+1 Ic+1",
     "In+3 Ri+2",
     false,
     {},
     "Diamonds, synthetic or natural gemstones"},
    {32,
     "Cybernetics",
     "Ht",
     1,
     1,
     250000,
     "Ht+1",
     "As+1 Ic+1 Ri+2",
     false,
     {},
     "Cybernetic components, replacement limbs"},
    {33,
     "Live Animals",
     "Ag Ga",
     1,
     10,
     10000,
     "Ag+2",
     "Lo+3",
     false,
     {},
     "Riding animals, beasts of burden, exotic pets"},
    {34,
     "Luxury Consumables",
     "Ag Ga Wa",
     1,
     10,
     20000,
     "Ag+2 Wa+1",
     "Ri+2 Hi+2",
     false,
     {},
     "Rare foods, fine liquors"},
    {35,
     "Luxury Goods",
     "Hi",
     1,
     1,
     200000,
     "Hi+1",
     "Ri+4",
     false,
     {},
     "Rare or extremely high-quality manufactured goods"},
    {36,
     "Medical Supplies",
     "Ht Hi",
     1,
     5,
     50000,
     "Ht+2",
     "In+2 Po+1 Ri+1",
     false,
     {},
     "Diagnostic equipment, basic drugs, cloning technology"},
    {41,
     "Petrochemicals",
     "De Fl Ic Wa",
     1,
     10,
     10000,
     "De+2",
     "In+2 Ag+1 Lt+2",
     false,
     {},
     "Oil, liquid fuels"},
    {42,
     "Pharmaceuticals",
     "As De Hi Wa",
     1,
     1,
     100000,
     "As+2 Hi+1",
     "Ri+2 Lt+1",
     false,
     {},
     "Drugs, medical supplies, anagathics, fast or slow drugs"},
    {43, "Polymers", "In", 1, 10, 7000, "In+1", "Ri+2 Ni+1", false, {}, "Plastics and other synthetics"},
    {44,
     "Precious Metals",
     "As De Ic Fl",
     1,
     1,
     50000,
     "As+3 De+1 Ic+2",
     "Ri+3 In+2 Ht+1",
     false,
     {},
     "Gold, silver, platinum, rare elements"},
    {45,
     "Radioactives",
     "As De Lo",
     1,
     1,
     1000000,
     "As+2 Lo+2",
     "In+3 Ht+1 Ni-2 Ag-3",
     false,
     {},
     "Uranium, plutonium, unobtanium, rare elements"},
    {46,
     "Robots",
     "In",
     1,
     5,
     400000,
     "In+1",
     "Ag+2 Ht+1",
     false,
     {},
     "Industrial and personal robots and drones"},
    {51,
     "Spices",
     "Ga De Wa",
     1,
     10,
     6000,
     "De+2",
     "Hi+2 Ri+3 Po+3",
     false,
     {},
     "Preservatives, luxury food additives, natural drugs"},
    {52, "Textiles", "Ag Ni", 1, 20, 3000, "Ag+7", "Hi+3 Na+2", false, {}, "Clothing and fabrics"},
    {53,
     "Uncommon Ore",
     "As Ic",
     1,
     20,
     5000,
     "As+4",
     "In+3 Ni+1",
     false,
     {},
     "Ore containing precious or valuable metals"},
    {54,
     "Uncommon Raw Materials",
     "Ag De Wa",
     1,
     10,
     20000,
     "Ag+2 Wa+1",
     "In+2 Ht+1",
     false,
     {},
     "Valuable metals like titanium, rare elements"},
    {55,
     "Wood",
     "Ag Ga",
     1,
     20,
     1000,
     "Ag+6",
     "Ri+2 In+1",
     false,
     {},
     "Hard or beautiful woods and plant extracts"},
    {56,
     "Vehicles",
     "In Ht",
     1,
     10,
     15000,
     "In+2 Ht+1",
     "Ni+2 Hi+1",
     false,
     {},
     "Wheeled, tracked and other vehicles from TL10 or lower"},
    {61,
     "Illegal Biochemicals",
     "Ag Wa",
     1,
     5,
     50000,
     "Wa+2",
     "In+6",
     true,
     {},
     "Dangerous chemicals, extracts from endangered species"},
    {62,
     "Cybernetics, Illegal",
     "Ht",
     1,
     1,
     250000,
     "Ht+1",
     "As+4 Ic+4 Ri+8 amber+6 red+6",
     true,
     {},
     "Combat cybernetics, illegal enhancements"},
    {63,
     "Drugs, Illegal",
     "As De Hi Wa",
     1,
     1,
     100000,
     "As+1 De+1 Ga+1 Wa+1",
     "Ri+6 Hi+6",
     true,
     {},
     "Addictive drugs, combat drugs"},
    {64,
     "Luxuries, Illegal",
     "Ag Ga Wa",
     1,
     1,
     50000,
     "Ag+2 Wa+1",
     "Ri+6 Hi+4",
     true,
     {},
     "Debauched or addictive luxuries"},
    {65,
     "Weapons, Illegal",
     "In Ht",
     1,
     5,
     150000,
     "Ht+2",
     "Po+6 amber+8 red+10",
     true,
     {},
     "Weapons of mass destruction, naval weapons"},
    {66,
     "Exotics",
     "",
     0,
     0,
     0,
     "",
     "",
     false,
     {},
     "Alien relics, prototype technology, unique plant or animal life, priceless treasures"},
};

// Splits at white space of any length, so empty text gives an empty list and not one empty word.
std::vector<std::string> words(const char* text) {
    std::istringstream in(text);
    std::vector<std::string> list;
    for (std::string word; in >> word;)
        list.push_back(word);
    return list;
}

TradeClass code(const std::string& text) {
    auto parsed = parseTradeClass(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    return parsed.value_or(TradeClass::asteroid);
}

// Keeps the entries in the order of the text and does not merge repeats; the order has no effect
// on comparing, as a later test shows.
TradeModifiers modifiers(const char* text) {
    TradeModifiers result;
    for (const std::string& word : words(text)) {
        // The sign stays with the number, and `stoll` reads either one: "As-4" becomes "As" and
        // -4, "In+5" becomes "In" and 5. A word without a sign makes the second `substr` throw
        // `std::out_of_range`, which ends the test.
        const auto sign = word.find_first_of("+-");
        const std::string subject = word.substr(0, sign);
        const std::int64_t dm = std::stoll(word.substr(sign));
        // The zones are tried first because they are not trade codes: `code` would report "amber"
        // as a failure. It is called only when neither zone matches.
        const TradeModifierSubject key = subject == "amber" ? TradeModifierSubject::amber()
                                         : subject == "red" ? TradeModifierSubject::red()
                                                            : TradeModifierSubject::code(code(subject));
        result.entries.emplace_back(key, dm);
    }
    return result;
}

// Stands for the trade codes of a world in the modifier tests. Zones are not covered, so those
// tests build their sets directly.
std::set<TradeModifierSubject> subjects(std::initializer_list<TradeClass> codes) {
    std::set<TradeModifierSubject> set;
    for (const TradeClass c : codes)
        set.insert(TradeModifierSubject::code(c));
    return set;
}

TEST(TradeGood, TheTableMatchesASecondTranscription) {
    const auto& all = TradeGood::all();
    // Has to be fatal: the loop takes its range from `all` and uses the same index in `kRows`.
    ASSERT_EQ(all.size(), std::size(kRows));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Row& row = kRows[i];
        const TradeGood& good = all[i];
        // Adds the code of the row to each failure message, since the index alone would not tell
        // which good is wrong.
        SCOPED_TRACE(row.d66);
        EXPECT_EQ(good.d66, row.d66);
        EXPECT_EQ(good.name, row.name);
        // Compared as a list, so the order of the codes counts here, unlike that of the modifiers
        // below.
        std::vector<TradeClass> availability;
        for (const std::string& w : words(row.availability))
            availability.push_back(code(w));
        EXPECT_EQ(good.availability, availability);
        EXPECT_EQ(good.tonsDice, row.tonsDice);
        EXPECT_EQ(good.tonsMultiplier, row.tonsMultiplier);
        EXPECT_EQ(good.basePrice, row.basePrice);
        EXPECT_EQ(good.purchaseDMs, modifiers(row.purchase));
        EXPECT_EQ(good.saleDMs, modifiers(row.sale));
        EXPECT_EQ(good.illegal, row.illegal);
        // Compares two optionals: a missing level equals only another missing level, so a 0 in its
        // place would show up.
        EXPECT_EQ(good.bannedAtLawLevel, row.banned);
        EXPECT_EQ(good.examples, row.examples);
        EXPECT_EQ(good.id(), row.d66);
    }
}

TEST(TradeGood, LookupByCode) {
    // Compares addresses: the lookup gives a pointer into the shared table, not to a copy.
    EXPECT_EQ(findTradeGood(11), &TradeGood::all().front());
    ASSERT_NE(findTradeGood(66), nullptr);
    EXPECT_EQ(findTradeGood(66)->name, "Exotics");
    // Codes that two dice cannot give: a second digit of 7 or 0, a first digit of 7, zero and a
    // negative. Each yields null, not the nearest good.
    for (const std::int64_t missing : {17, 60, 0, 67, -11, 70})
        EXPECT_EQ(findTradeGood(missing), nullptr) << missing;
    // In a list of one's own: the first match.
    std::vector<TradeGood> list = {TradeGood::all()[1], TradeGood::all()[1]};
    // Both entries have code 12. The new name makes them differ while the code still matches
    // twice, and the address shows which one was found.
    list[1].name = "second";
    EXPECT_EQ(findTradeGood(list, 12), &list[0]);
    // Good 11 is in the standard table but not in this list, so the search may not fall back to
    // the standard one.
    EXPECT_EQ(findTradeGood(list, 11), nullptr);
}

TEST(TradeGood, TheLargestMatchingModifierCountsEvenWhenNegative) {
    const TradeGood& consumables = *findTradeGood(15);
    // Of Ag+3 and As-4 the larger counts alone: the result is 3, not their sum of -1.
    EXPECT_EQ(consumables.purchaseDMs.largestFor(subjects({TradeClass::agricultural, TradeClass::asteroid})),
              3);
    // With As-4 as the only match the answer is -4. A search for the largest that started from 0
    // would wrongly give 0; zero is the answer only when nothing matches, as in the two cases
    // after this.
    EXPECT_EQ(consumables.purchaseDMs.largestFor(subjects({TradeClass::asteroid})), -4);
    EXPECT_EQ(consumables.purchaseDMs.largestFor(subjects({TradeClass::industrial})), 0);
    EXPECT_EQ(consumables.purchaseDMs.largestFor({}), 0);
    const TradeGood& radioactives = *findTradeGood(45);
    // Ni-2 and Ag-3 both match, and the larger of two negatives is -2.
    EXPECT_EQ(
        radioactives.saleDMs.largestFor(subjects({TradeClass::nonIndustrial, TradeClass::agricultural})), -2);

    // A zone is a subject like any trade code, but each zone matches only its own entry: for good
    // 65 red gives 10 and amber gives 8, with no carry-over from one to the other.
    const std::set<TradeModifierSubject> red = {TradeModifierSubject::red()};
    const std::set<TradeModifierSubject> amber = {TradeModifierSubject::amber()};
    EXPECT_EQ(findTradeGood(65)->saleDMs.largestFor(red), 10);
    EXPECT_EQ(findTradeGood(24)->saleDMs.largestFor(red), 4);
    EXPECT_EQ(findTradeGood(65)->saleDMs.largestFor(amber), 8);
    EXPECT_EQ(findTradeGood(24)->saleDMs.largestFor(amber), 2);
}

TEST(TradeGood, ModifiersCompareAndHashAsUnorderedMaps) {
    // The same three entries in opposite order. Equal values must hash alike, so the hash may not
    // depend on the order either.
    const TradeModifiers forward = modifiers("In+2 Ht+3 amber+1");
    const TradeModifiers backward = modifiers("amber+1 Ht+3 In+2");
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(std::hash<TradeModifiers>{}(forward), std::hash<TradeModifiers>{}(backward));
    // One difference at a time: another subject with the same modifier, an entry missing, and the
    // same subject with another modifier.
    EXPECT_NE(forward, modifiers("In+2 Ht+3 red+1"));
    EXPECT_NE(forward, modifiers("In+2 Ht+3"));
    EXPECT_NE(forward, modifiers("In+2 Ht+4 amber+1"));
    EXPECT_NE(TradeModifierSubject::code(TradeClass::agricultural),
              TradeModifierSubject::code(TradeClass::asteroid));
    // Goods differ in any field; equal goods hash alike.
    TradeGood copy = TradeGood::all()[3];
    EXPECT_EQ(copy, TradeGood::all()[3]);
    EXPECT_EQ(std::hash<TradeGood>{}(copy), std::hash<TradeGood>{}(TradeGood::all()[3]));
    // This good has no law level, so setting 0 changes it: a ban at law level 0 is not the same as
    // no ban.
    copy.bannedAtLawLevel = 0;
    EXPECT_NE(copy, TradeGood::all()[3]);
    // The set drops equal goods, so a count of 36 shows that no two goods in the table are the
    // same. It also puts the hash and the equality to work together.
    std::unordered_set<TradeGood> distinct(TradeGood::all().begin(), TradeGood::all().end());
    EXPECT_EQ(distinct.size(), 36u);
}

}  // namespace
}  // namespace orv
