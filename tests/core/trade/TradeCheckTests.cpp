/*
 * Pins down the text, JSON, equality and hash of a trade check, and the JSON, equality and hash of
 * the set of typed rolls. The `check` helper fills in the numbers of a check, and the tests
 * compare its summary, read it from JSON or send it through a round trip. Reading is tested from
 * both sides: what may be left out or null, and what has to be refused with an error. The tests
 * share no state, so their order does not matter.
 */
#include "core/trade/TradeCheck.h"
#include "core/trade/TradeManualRolls.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <unordered_set>

namespace orv {
namespace {

using orv::testing::jsonText;
using orv::testing::readJsonText;

// The ends of the 64-bit range, where one more step would overflow; the summary cases use them to
// make the sums saturate.
constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
constexpr auto kMax = std::numeric_limits<std::int64_t>::max();

// Step, source and label keep their defaults. The id is new on each call, so two checks made from
// the same numbers are still unequal; copy one to get an equal pair.
TradeCheck check(std::int64_t diceCount, std::int64_t dice, std::int64_t modifier,
                 std::optional<std::int64_t> target) {
    TradeCheck c;
    c.id = Uuid::random();
    c.diceCount = diceCount;
    c.dice = dice;
    c.modifier = modifier;
    c.target = target;
    return c;
}

TEST(TradeCheck, Summaries) {
    struct Case {
        TradeCheck check;
        std::string text;
    };
    // Effect is the total less the target, and zero already succeeds: 7 +1 = 8 against 8 gives +0,
    // while 9 +2 = 11 against 12 gives -1. The modifier and the Effect keep their sign even at
    // zero. In the last rows both steps saturate: the lowest value less 1 stays the lowest, and
    // the highest total less the lowest target stops at the highest value.
    const Case cases[] = {
        {check(2, 7, -1, std::nullopt), "2D 7 -1 = 6"},
        {check(3, 10, 0, std::nullopt), "3D 10 +0 = 10"},
        {check(2, 7, 1, 8), "2D 7 +1 = 8 vs 8+ \u2192 success, Effect +0"},
        {check(2, 6, 1, 8), "2D 6 +1 = 7 vs 8+ \u2192 failure, Effect -1"},
        {check(2, 9, 2, 12), "2D 9 +2 = 11 vs 12+ \u2192 failure, Effect -1"},
        {check(2, 8, 4, 12), "2D 8 +4 = 12 vs 12+ \u2192 success, Effect +0"},
        // What a typed roll or a file may hold: sums saturate, and the text says so.
        {check(2, kMax, 5, std::nullopt), "2D " + std::to_string(kMax) + " +5 = " + std::to_string(kMax)},
        {check(2, kMin, -1, 8), "2D " + std::to_string(kMin) + " -1 = " + std::to_string(kMin) +
                                    " vs 8+ \u2192 failure, Effect " + std::to_string(kMin)},
        {check(2, kMax, 0, kMin), "2D " + std::to_string(kMax) + " +0 = " + std::to_string(kMax) + " vs " +
                                      std::to_string(kMin) + "+ \u2192 success, Effect +" +
                                      std::to_string(kMax)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.check.summary(), c.text);
    }
    EXPECT_TRUE(check(2, 8, 4, 12).succeeded());
    EXPECT_FALSE(check(2, 9, 2, 12).succeeded());
    // With no target there is nothing to meet, so even 12 on two dice is not a success.
    EXPECT_FALSE(check(2, 12, 0, std::nullopt).succeeded());
}

// Only the id is required. A missing key and a null one both give the default, so the two reads
// must equal the same expected check.
TEST(TradeCheck, JsonDefaultsEverythingButTheId) {
    auto minimal = readJsonText(R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9"})", &readTradeCheck);
    ASSERT_TRUE(minimal.ok()) << minimal.error();
    TradeCheck expected;
    expected.id = *Uuid::parse("0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9");
    EXPECT_EQ(*minimal, expected);
    EXPECT_EQ(minimal->step, TradeCheck::Step::supplier);
    EXPECT_EQ(minimal->source, TradeCheck::Source::rolled);
    EXPECT_EQ(minimal->diceCount, 2);
    EXPECT_EQ(minimal->target, std::nullopt);
    EXPECT_EQ(minimal->label, "");

    auto nulls = readJsonText(R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","step":null,"source":null,)"
                              R"("diceCount":null,"dice":null,"modifier":null,"target":null,"label":null})",
                              &readTradeCheck);
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    EXPECT_EQ(*nulls, expected);

    // In turn: the id missing, null and malformed, a step in the wrong case, an unknown source,
    // then a fraction, a text and a number where another type belongs. None of them may fall back
    // to a default.
    for (const char* bad : {R"({})", R"({"id":null})", R"({"id":"1"})",
                            R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","step":"Supplier"})",
                            R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","source":"typed"})",
                            R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","dice":1.5})",
                            R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","target":"8"})",
                            R"({"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","label":3})"}) {
        auto read = readJsonText(bad, &readTradeCheck);
        EXPECT_FALSE(read.ok()) << bad;
        EXPECT_FALSE(read.error().empty()) << bad;
    }
}

// Each step is tried without a target and then with one, since the key is left out of the text in
// the first case and has to survive in the second.
TEST(TradeCheck, EveryStepRoundTripsAndATargetIsWrittenOnlyWhenThere) {
    for (const TradeCheck::Step step : allTradeCheckSteps()) {
        TradeCheck c = check(2, 6, -2, std::nullopt);
        c.step = step;
        c.source = TradeCheck::Source::entered;
        c.label = "Marc \u00e9";
        EXPECT_EQ(parseTradeCheckStep(toString(step)), step);
        const std::string text = jsonText(c);
        // The search covers the whole text, so a label or step name with this word in it would
        // fail here too.
        EXPECT_EQ(text.find("target"), std::string::npos) << text;
        orv::testing::expectRoundTrip(c, &readTradeCheck);
        c.target = 8;
        orv::testing::expectRoundTrip(c, &readTradeCheck);
    }
    // The loop sees only the steps in the list; the fixed count shows when one is dropped from it
    // or added. The literal names below catch a renaming that `toString` and the parser share,
    // which a round trip would let through.
    EXPECT_EQ(allTradeCheckSteps().size(), 15u);
    EXPECT_EQ(toString(TradeCheck::Step::blackMarketSupplier), "blackMarketSupplier");
    EXPECT_EQ(toString(TradeCheck::Step::freight), "freight");
}

TEST(TradeCheck, EqualityAndHashTakeTheId) {
    const TradeCheck a = check(2, 7, 1, 8);
    TradeCheck b = a;
    EXPECT_EQ(std::hash<TradeCheck>{}(a), std::hash<TradeCheck>{}(b));
    b.id = Uuid::random();
    EXPECT_NE(a, b);
    // Starts again from an equal copy, so that the target is the only difference left.
    b = a;
    b.target.reset();
    EXPECT_NE(a, b);
}

TEST(TradeManualRolls, OnlyTheTypedStepsAreWritten) {
    TradeManualRolls rolls;
    EXPECT_EQ(jsonText(rolls), "{}");
    rolls.mail = 11;
    // Sorted keys and a single member make the exact text predictable.
    EXPECT_EQ(jsonText(rolls, JsonWriter::KeyOrder::Sorted), "{\n  \"mail\": 11\n}");
    orv::testing::expectRoundTrip(rolls, &readTradeManualRolls);

    // Filled by position, from `passengerHigh` = 2 to `blackMarketSupplier` = -40, so reordering
    // the fields breaks the two lookups below. The -40 also shows that a typed value need not be
    // one that dice can give.
    TradeManualRolls all{2, 3, 4, 5, 6, 7, 8, 9, 10, -40};
    orv::testing::expectRoundTrip(all, &readTradeManualRolls);
    const auto written = JsonDocument::parse(jsonText(all));
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written->root().asObject().size(), 10u);
    EXPECT_EQ(written->root().asObject().requireInt("blackMarketSupplier"), -40);
    EXPECT_EQ(written->root().asObject().requireInt("passengerHigh"), 2);

    auto empty = readJsonText("{}", &readTradeManualRolls);
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(*empty, TradeManualRolls{});
    // Null counts as not typed, and an unknown key is ignored whatever its type.
    auto nulls = readJsonText(R"({"mail":null,"supplier":null,"unknown":"x"})", &readTradeManualRolls);
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    EXPECT_EQ(*nulls, TradeManualRolls{});
    for (const char* bad : {R"({"mail":"11"})", R"({"supplier":8.5})", R"({"freightMajor":true})", "[]"})
        EXPECT_FALSE(readJsonText(bad, &readTradeManualRolls).ok()) << bad;

    // A typed 0 is a value, not the lack of one. The hash has to tell them apart here as well, so
    // it may not treat an empty field as 0.
    TradeManualRolls zero;
    zero.mail = 0;
    EXPECT_NE(zero, TradeManualRolls{});
    EXPECT_NE(std::hash<TradeManualRolls>{}(zero), std::hash<TradeManualRolls>{}(TradeManualRolls{}));
}

}  // namespace
}  // namespace orv
