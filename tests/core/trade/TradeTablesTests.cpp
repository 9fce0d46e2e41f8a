/*
 * Checks the fixed trade tables at the rows where their answers change and at the extremes of the
 * 64-bit range. Each lookup is a plain function from a number to a result, so the tests are lists
 * of inputs with expected answers. Distances outside the table give no value, while dice results
 * beyond either end take the nearest row. The passage classes are checked for their order and for
 * the exact names they are stored under.
 */
#include "core/trade/TradeTables.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace orv {
namespace {

using TradeTables::PassageClass;

constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

TEST(TradeTables, PassagePricesAndFreightRatesExistFromOneToSixParsecs) {
    struct Case {
        std::int64_t parsecs;
        PassageClass passageClass;
        std::optional<std::int64_t> price;
        std::optional<std::int64_t> rate;
    };
    // The freight rate depends on the distance alone, so rows with the same parsecs repeat it
    // whatever the class. Outside 1 to 6 both lookups answer nullopt instead of borrowing the
    // nearest row.
    const Case cases[] = {
        {1, PassageClass::high, 9000, 1000},
        {1, PassageClass::low, 700, 1000},
        {2, PassageClass::middle, 10000, 1600},
        {3, PassageClass::basic, 5000, 2600},
        {4, PassageClass::low, 3900, 4400},
        {5, PassageClass::high, 60000, 8500},
        {6, PassageClass::low, 27000, 32000},
        {6, PassageClass::high, 210000, 32000},
        {0, PassageClass::high, std::nullopt, std::nullopt},
        {7, PassageClass::low, std::nullopt, std::nullopt},
        {-1, PassageClass::basic, std::nullopt, std::nullopt},
        {kMin, PassageClass::high, std::nullopt, std::nullopt},
        {kMax, PassageClass::high, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.parsecs) + " parsecs, " +
                     std::string(TradeTables::toString(c.passageClass)));
        EXPECT_EQ(TradeTables::passagePrice(c.parsecs, c.passageClass), c.price);
        EXPECT_EQ(TradeTables::freightRate(c.parsecs), c.rate);
    }
}

TEST(TradeTables, PricePercentsAtEveryEdgeOfTheTable) {
    struct Case {
        std::int64_t result;
        std::int64_t purchase;
        std::int64_t sale;
    };
    // A result of −3 or less reads the first row and 25 or more the last. The columns run against
    // each other and meet at 10, where buying and selling both stand at 90 %.
    const Case cases[] = {
        {kMin, 300, 10}, {-50, 300, 10}, {-3, 300, 10}, {-2, 250, 20}, {-1, 200, 30},
        {0, 175, 40},    {8, 100, 80},   {10, 90, 90},  {11, 85, 100}, {18, 50, 140},
        {23, 25, 250},   {24, 20, 300},  {25, 15, 400}, {99, 15, 400}, {kMax, 15, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(TradeTables::modifiedPricePercents(c.result),
                  (TradeTables::PricePercents{c.purchase, c.sale}));
    }
    // Buying never gets dearer and selling never cheaper as the result rises.
    for (std::int64_t r = -4; r <= 26; ++r) {
        EXPECT_LE(TradeTables::modifiedPricePercents(r + 1).purchase,
                  TradeTables::modifiedPricePercents(r).purchase);
        EXPECT_GE(TradeTables::modifiedPricePercents(r + 1).sale, TradeTables::modifiedPricePercents(r).sale);
    }
}

// `dice` is the expected answer. In the traffic band test it holds a modifier instead, which may
// be negative.
struct DiceCase {
    std::int64_t result;
    std::int64_t dice;
};

TEST(TradeTables, PassengerTrafficDiceAtEveryBandEdge) {
    // Rows stand on both sides of a step, such as 6 for two dice and 7 for three. From 16 to 20
    // each result adds a die, and the count stops at ten.
    const DiceCase cases[] = {{kMin, 0}, {1, 0},  {2, 1},   {3, 1},   {4, 2},    {6, 2},  {7, 3},
                              {10, 3},   {11, 4}, {13, 4},  {14, 5},  {15, 5},   {16, 6}, {17, 7},
                              {18, 8},   {19, 9}, {20, 10}, {21, 10}, {kMax, 10}};
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(TradeTables::passengerTrafficDice(c.result), c.dice);
    }
}

TEST(TradeTables, FreightTrafficDiceAtEveryBandEdge) {
    // Close to the passenger table but not the same: a 6 gives three dice here and two there, a 12
    // five here and four there. Both reach ten dice at 20.
    const DiceCase cases[] = {{kMin, 0}, {1, 0},  {2, 1},  {3, 1},   {4, 2},    {5, 2},  {6, 3},
                              {8, 3},    {9, 4},  {11, 4}, {12, 5},  {14, 5},   {15, 6}, {16, 6},
                              {17, 7},   {18, 8}, {19, 9}, {20, 10}, {kMax, 10}};
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(TradeTables::trafficDice(c.result), c.dice);
    }
}

TEST(TradeTables, FreightTrafficBandAtEveryEdge) {
    // The bands mirror each other around zero: −4 to 4 changes nothing, 5 and −5 begin the bands
    // of 1 and −1, and 10 and −10 those of 2 and −2.
    const DiceCase cases[] = {{kMin, -2}, {-10, -2}, {-9, -1}, {-5, -1}, {-4, 0},
                              {4, 0},     {5, 1},    {9, 1},   {10, 2},  {kMax, 2}};
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(TradeTables::freightTrafficBand(c.result), c.dice);
    }
}

TEST(TradeTables, PassageClassesInRollingOrderAndStoredByExactName) {
    const auto& all = TradeTables::allPassageClasses();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], PassageClass::high);
    EXPECT_EQ(all[1], PassageClass::middle);
    EXPECT_EQ(all[2], PassageClass::basic);
    EXPECT_EQ(all[3], PassageClass::low);
    for (const PassageClass c : all) {
        EXPECT_EQ(TradeTables::parsePassageClass(TradeTables::toString(c)), c);
        orv::testing::expectRoundTrip(c, &readPassageClass);
    }
    // Names match exactly, with no trimming and no change of case, and an empty text is no class
    // either.
    for (const char* text : {"Basic", "HIGH", " low", "", "steerage"})
        EXPECT_EQ(TradeTables::parsePassageClass(text), std::nullopt) << text;
    auto capitalised = orv::testing::readJsonText(R"("Basic")", &readPassageClass);
    EXPECT_FALSE(capitalised.ok());
    // The error must quote the refused text, so that a bad value can be found in its file.
    EXPECT_NE(capitalised.error().find("Basic"), std::string::npos) << capitalised.error();
}

}  // namespace
}  // namespace orv
