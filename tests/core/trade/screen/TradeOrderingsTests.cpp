// The orders of the trade screen's lists, each with a stable sort.

#include "core/model/HexSystemNameOrder.h"
#include "core/trade/screen/CrewSuggestion.h"
#include "core/trade/screen/TradeOrderings.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

HexData named(std::string name, std::int64_t column) {
    HexData hex;
    hex.starSystem.name = std::move(name);
    hex.coordinates = {0, 0, column, 1};
    return hex;
}

// Adds the column to each name, so names that compare equal can still be told apart and the stable
// sort's input order shows.
std::vector<std::string> namesInOrder(std::vector<HexData> hexes) {
    std::stable_sort(hexes.begin(), hexes.end(), hexSystemNameOrder);
    std::vector<std::string> names;
    for (const HexData& hex : hexes)
        names.push_back(hex.starSystem.name + "@" + std::to_string(hex.coordinates.column));
    return names;
}

TEST(TradeOrderings, SystemsOrderByTheirLowerCasedNamesByCodePoint) {
    // Set before sorting so the expected order doesn't depend on a locale chosen earlier.
    TextServices::setLocale("en_US");
    EXPECT_EQ(namesInOrder({named("regina", 1), named("Alpha", 2), named("Beta", 3)}),
              (std::vector<std::string>{"Alpha@2", "Beta@3", "regina@1"}));
    // The two names are equal once lowered, so neither goes first and the input order stays.
    EXPECT_EQ(namesInOrder({named("Regina", 1), named("regina", 2)}),
              (std::vector<std::string>{"Regina@1", "regina@2"}));
    // Ä lowers to U+00E4, after every letter a–z; decomposed and composed forms are one name.
    EXPECT_EQ(namesInOrder({named("\u00c4gir", 1), named("zeta", 2), named("A\u0308gir", 3), named("\u00e4gir", 4)}),
              (std::vector<std::string>{"zeta@2", "\u00c4gir@1", "A\u0308gir@3", "\u00e4gir@4"}));
    EXPECT_TRUE(namesInOrder({}).empty());
    EXPECT_EQ(namesInOrder({named("x", 1)}), (std::vector<std::string>{"x@1"}));
    // The positions the menus take are the same order.
    const std::vector<HexData> hexes{named("beta", 1), named("Alpha", 2), named("gamma", 3)};
    // The result holds input positions, not names: Alpha sits at 1, beta at 0 and gamma at 2.
    EXPECT_EQ(hexSystemNameOrdering(hexes), (std::vector<std::size_t>{1, 0, 2}));
}

TEST(TradeOrderings, CandidatesByDistanceThenByNameAsAFileBrowserSortsIt) {
    TextServices::setLocale("en_US");
    auto at = [](std::string name, std::int64_t parsecs) {
        TradeDestination d;
        d.profile.systemName = std::move(name);
        d.parsecs = parsecs;
        return d;
    };
    // Distance decides first, which puts Zed at the front. Among equal distances the digits
    // compare as a number, so 9 comes before 10; comparing characters would put 10 first.
    std::vector<TradeDestination> candidates{at("Alpha 10", 2), at("Alpha 9", 2), at("Zed", 1), at("alpha 9", 2)};
    sortTradeCandidates(candidates);
    std::vector<std::string> names;
    for (const TradeDestination& c : candidates)
        names.push_back(c.profile.systemName);
    EXPECT_EQ(names, (std::vector<std::string>{"Zed", "Alpha 9", "alpha 9", "Alpha 10"}));
    // No element may order before its predecessor, which ties the comparator to the sorted result
    // while still allowing equal neighbours.
    for (std::size_t i = 0; i + 1 < candidates.size(); ++i)
        EXPECT_FALSE(tradeCandidateOrder(candidates[i + 1], candidates[i]));
}

TEST(TradeOrderings, TradeCodesAlphabeticallyByCode) {
    // The set discards the order in which the test lists the classes, so the order of the result
    // comes from orderedTradeCodes.
    auto codes = [](std::set<TradeClass> classes) {
        std::vector<std::string> result;
        for (TradeClass c : orderedTradeCodes(classes))
            result.emplace_back(toString(c));
        return result;
    };
    EXPECT_EQ(codes({TradeClass::rich, TradeClass::agricultural, TradeClass::industrial}),
              (std::vector<std::string>{"Ag", "In", "Ri"}));
    // Lk is made by parsing its code; the dereference needs that parse to succeed.
    EXPECT_EQ(codes({TradeClass::lowTechnology, *parseTradeClass("Lk"), TradeClass::lowPopulation}),
              (std::vector<std::string>{"Lk", "Lo", "Lt"}));
    EXPECT_TRUE(codes({}).empty());
}

TEST(TradeOrderings, PassengerOffersByClassKeepingArrivalOrderWithinOne) {
    using Class = TradeTables::PassageClass;
    std::vector<PassengerOffer> offers;
    for (Class c : {Class::low, Class::high, Class::middle, Class::basic, Class::high}) {
        PassengerOffer offer;
        offer.passageClass = c;
        // count serves as an arrival number here, 0 for low up to 4 for the second high.
        offer.count = static_cast<std::int64_t>(offers.size());
        offers.push_back(offer);
    }
    std::stable_sort(offers.begin(), offers.end(), passageClassOrder);
    std::vector<std::int64_t> arrival;
    for (const PassengerOffer& o : offers)
        arrival.push_back(o.count);
    // High arrived at 1 and 4 and keeps that order; then come middle 2, basic 3 and low 0.
    EXPECT_EQ(arrival, (std::vector<std::int64_t>{1, 4, 2, 3, 0}));
}

TEST(TradeOrderings, CrewSuggestionsByLargerSumKeepingRosterOrder) {
    std::vector<CrewSuggestion> crew(3);
    crew[0].name = "A";
    crew[0].sum = 1;
    crew[1].name = "B";
    crew[1].sum = 3;
    crew[2].name = "C";
    crew[2].sum = 3;
    std::stable_sort(crew.begin(), crew.end(), crewSuggestionOrder);
    // B and C tie at 3 and stay in roster order, ahead of A with 1.
    EXPECT_EQ(crew[0].name + crew[1].name + crew[2].name, "BCA");
}

}  // namespace
}  // namespace orv
