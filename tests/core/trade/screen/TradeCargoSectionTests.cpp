/*
 * Checks how cargo offers are priced, labelled and ordered on the trade screen, and when a lot may
 * be bought. Cost and expected revenue go in as a prospect and become a percentage, which feeds
 * both the badge text and the colour band, or a figure per ton. The ordering test builds
 * destination worlds and lets the rows choose a headline from them, the best one or the one at the
 * focus. The last test needs the screen fixture, because buying depends on the selected campaign
 * and its ship.
 */
#include "../GenerationWorld.h"
#include "TradeScreenFixture.h"
#include "core/trade/screen/TradeCargoSection.h"

namespace orv::test {
namespace {

CargoProspect prospect(std::int64_t cost, std::int64_t expected) {
    CargoProspect p;
    p.purchaseCost = cost;
    p.expectedRevenue = expected;
    return p;
}

// Text and band both come from the uncut percentage, (expected − cost) / cost. For 1000 and 995
// that is −0.5: the digits are cut to 0, yet the missing plus sign and the loss band still show
// which side of zero it lies on.
TEST(TradeCargoSection, BadgesCutThePercentageTowardZeroAndBandIt) {
    struct Case {
        std::int64_t cost;
        std::int64_t expected;
        const char* badge;
        ProfitBand band;
    } cases[] = {
        {1000, 1099, "+9%", ProfitBand::slim},     // 9.9 %
        {1000, 1100, "+10%", ProfitBand::gain},    // exactly 10 %
        {1000, 995, "0%", ProfitBand::loss},       // −0.5 %: no plus, red
        {1000, 1000, "+0%", ProfitBand::slim},
        {1000, 880, "-12%", ProfitBand::loss},
        {0, 500, "+0%", ProfitBand::slim},         // nothing paid: 0 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.badge);
        const double pct = profitPercentage(prospect(c.cost, c.expected));
        EXPECT_EQ(profitBadgeText(pct), c.badge);
        EXPECT_EQ(profitBand(pct), c.band);
    }
    // Percentages past the 64-bit range do not wrap.
    EXPECT_EQ(profitBadgeText(1e30), "+9223372036854775807%");
}

TEST(TradeCargoSection, ProfitPerTonIsCutTowardZeroAndSigned) {
    // Tons is the field that varies below; it divides the profit, so (7500 − 10000) / 10 gives
    // −250 and 0 tons needs an answer of its own.
    CargoOffer lot{Uuid::random(), 11, 10, 100, false};
    struct Case {
        std::int64_t tons;
        std::int64_t cost;
        std::int64_t expected;
        const char* text;
    } cases[] = {
        {10, 10000, 7500, "-Cr250/ton"},
        {10, 10000, 11205, "+Cr120/ton"},
        {10, 10000, 9995, "+Cr0/ton"},  // −0.5 a ton cuts to 0
        {0, 10000, 20000, "+Cr0/ton"},  // no tons: no figure
        {1, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
         "+Cr9223372036854775807/ton"},
    };
    // In the last case expected − cost is 2^64 − 1, which no signed 64-bit integer holds, so the
    // result must stop at the maximum.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        lot.tons = c.tons;
        EXPECT_EQ(profitPerTonText(profitPerTon(prospect(c.cost, c.expected), lot)), c.text);
    }
    // The minimum has no positive counterpart in 64 bits; negating it to print the digits after
    // the minus sign would overflow.
    EXPECT_EQ(profitPerTonText(std::numeric_limits<std::int64_t>::min()), "-Cr9223372036854775808/ton");
}

TEST(TradeCargoSection, TextsOfALotAndAnEvaluation) {
    EXPECT_EQ(cargoGoodName(CargoOffer{Uuid::random(), 67, 10, 100, false}), "Unknown Good");
    EXPECT_NE(cargoGoodName(CargoOffer{Uuid::random(), 11, 10, 100, false}), "Unknown Good");
    CargoProspect p = prospect(100, 200);
    p.destination.systemName = "Efate";
    p.parsecs = 2;
    p.bestRevenue = 300;
    p.worstRevenue = 50;
    EXPECT_EQ(cargoEvaluationDestination(p, true), "Efate (2 PC)");
    EXPECT_EQ(cargoEvaluationDestination(p, false), "Efate (2 LY)");
    EXPECT_EQ(averageRevenueText(p), "Average Cr200");
    EXPECT_EQ(bestRevenueText(p), "Best Cr300");
    EXPECT_EQ(worstRevenueText(p), "Worst Cr50");
}

TradeDestination destination(std::vector<TradeClass> codes, std::int64_t parsecs) {
    // Position and stored distance come from the same number, so a focus of parsecsAway(1) matches
    // the destination built with 1. The profile is read back from the world's hex form and
    // dereferenced unchecked, so that form must parse.
    TradeWorld w = neutralWorld(parsecsAway(parsecs));
    w.tradeClasses = std::move(codes);
    return {*TradeWorldProfile::fromHex(tradeHex(w)), parsecs};
}

TEST(TradeCargoSection, HeadlinesFollowTheFocusAndOrderTheLots) {
    // Good 11 sells for 200,000 a 10-ton lot at a plain world, 170,000 at an industrial one
    // and 220,000 at a non-industrial one.
    const CargoOffer dear{Uuid::random(), 11, 10, 19000, false};   // cost 190,000
    const CargoOffer cheap{Uuid::random(), 11, 10, 10000, false};  // cost 100,000
    const CargoOffer unknown{Uuid::random(), 67, 10, 100, false};
    // The unknown good stands first so that the cases with candidates must move it to the end, and
    // the one without must leave it there.
    const std::vector<CargoOffer> market = {unknown, dear, cheap};
    CargoProspectInputs inputs;
    inputs.negotiator = neutralSkills();

    struct Case {
        const char* name;
        std::vector<TradeDestination> candidates;
        std::optional<GalacticCoordinates> focus;
        std::vector<Uuid> order;
        std::optional<std::int64_t> dearRevenue;  // of its headline
    } cases[] = {
        {"no candidates: market order, no badges", {}, std::nullopt, {unknown.id, dear.id, cheap.id}, std::nullopt},
        {"the best in range",
         {destination({TradeClass::industrial}, 1), destination({TradeClass::nonIndustrial}, 2)},
         std::nullopt, {cheap.id, dear.id, unknown.id}, 220000},
        {"at the focus",
         {destination({TradeClass::industrial}, 1), destination({TradeClass::nonIndustrial}, 2)},
         parsecsAway(1), {cheap.id, dear.id, unknown.id}, 170000},
        {"a focus on no candidate counts as none",
         {destination({TradeClass::industrial}, 1)}, parsecsAway(5), {cheap.id, dear.id, unknown.id}, 170000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputs.candidates = c.candidates;
        inputs.focus = c.focus;
        const std::vector<CargoOfferRow> rows = cargoOfferRows(market, inputs);
        std::vector<Uuid> order;
        for (const CargoOfferRow& row : rows)
            order.push_back(row.offer.id);
        EXPECT_EQ(order, c.order);
        const auto dearRow = std::find_if(rows.begin(), rows.end(), [&](const CargoOfferRow& r) { return r.offer.id == dear.id; });
        ASSERT_NE(dearRow, rows.end());
        EXPECT_EQ(dearRow->headline ? std::optional(dearRow->headline->expectedRevenue) : std::nullopt, c.dearRevenue);
        for (const CargoOfferRow& row : rows)
            if (row.offer.id == unknown.id) {
                EXPECT_FALSE(row.headline);  // a good the table lacks has no prospects
            }
    }
    // The focus makes the dear lot a loss: red.
    inputs.candidates = {destination({TradeClass::industrial}, 1), destination({TradeClass::nonIndustrial}, 2)};
    inputs.focus = parsecsAway(1);
    // 170,000 − 190,000 is a loss of about 10.5 %, although the other candidate at 220,000 would
    // show a gain of about 15.8 %.
    EXPECT_EQ(profitBand(profitPercentage(*headlineProspect(dear, inputs))), ProfitBand::loss);
}

TEST_F(TradeScreenTest, BuyingCargoNeedsACampaignAndAFreeTon) {
    struct Case {
        const char* name;
        bool campaign;
        std::int64_t tonnage;
        bool canBuy;
    } cases[] = {{"room aboard", true, 400, true}, {"no campaign", false, 400, false}, {"a full hull", true, 10, false}};
    const CargoOffer lot{Uuid::random(), 11, 10, 100, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Uuid ship = savedShip([&](ShipDesign& d) {
            d.tonnage = c.tonnage;
            d.stateroomCount = 4;
        });
        Campaign campaign = campaignAt(kRegina);
        campaign.shipDesignID = ship;
        useCampaigns({campaign}, c.campaign ? std::optional<std::string>("C1") : std::optional<std::string>("NONE"));
        TradeSession& s = show();
        EXPECT_EQ(s.canBuyCargo(), c.canBuy);
        // The button state, the press and the opened offer must agree: a refused press leaves no
        // offer to buy.
        EXPECT_EQ(s.buyCargoOffer(lot), c.canBuy);
        EXPECT_EQ(s.offerToBuy().has_value(), c.canBuy);
    }
}

}  // namespace
}  // namespace orv::test
