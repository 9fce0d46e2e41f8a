/*
 * Checks that a trade market survives the trip to JSON and back, and which texts the reader
 * refuses. Short text fragments are joined into a market's JSON for the reading tests, while one
 * filled-in market is the source for the round trip and for the equality and hash checks. The
 * reading tests go through readTradeMarket and look at either the fields or the error. The round
 * trip writes with sorted keys, reads the text back and compares both the values and the bytes.
 * Cargo offers are also resolved to their trade good by code.
 */
#include "core/trade/TradeGood.h"
#include "core/trade/TradeMarket.h"

#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::jsonText;
using orv::testing::readJsonText;

// Members without the surrounding braces, so that marketText can append more. These two, the
// coordinates and the date with its id, are the ones a market cannot be read without.
constexpr const char* kWhereAndWhen =
    R"("coordinates":{"sectorX":1,"sectorY":-1,"column":5,"row":6},)"
    R"("generatedOn":{"id":"11111111-2222-4333-8444-555555555555","day":29,"year":1105,"hour":12,"minute":0})";

// Wraps the required members and `more` in one object. Callers pass `more` without outer braces or
// a leading comma; the comma is added here, and only when something follows, since JSON allows no
// trailing comma.
std::string marketText(const std::string& more = {}) {
    return "{" + std::string(kWhereAndWhen) + (more.empty() ? "" : "," + more) + "}";
}

// A market with something in every field.
TradeMarket fullMarket() {
    TradeMarket m;
    // Random ids make two calls give unequal markets, so a test that compares must copy one result
    // rather than call again.
    m.id = Uuid::random();
    m.coordinates = {2, -3, 17, 40};
    m.generatedOn.year = 1105;
    m.generatedOn.day = 300;
    m.generatedOn.hour = 7;
    m.generatedOn.minute = 45;
    m.inputs.negotiator = TradeSkillSource::player(Uuid::random());
    m.inputs.steward = TradeSkillSource::outside({1, 0, 2, 3, -1, 10, 2, 0});
    // Negative and unlike the default of 2, so a lost sign or a value that was never read would
    // show.
    m.inputs.supplierBrokerSkill = -1;
    m.inputs.shipDesignID = Uuid::random();
    m.inputs.manualRolls.mail = 12;
    m.inputs.manualRolls.supplier = 2;
    m.blackMarket = true;
    m.supplierAttempts = 2;
    // 14375 here and 14374 below. With the attempt counts different as well, a supplier figure
    // stored under a black market key would break the equality check.
    m.supplierAttemptsMonth = 13 * 1105 + 10;
    m.blackMarketAttempts = 1;
    m.blackMarketAttemptsMonth = 13 * 1105 + 9;
    // Two passenger offers and two cargo offers, each pair unlike, because the equality test swaps
    // them and expects a changed market.
    m.passengerOffers = {{Uuid::random(), {2, -3, 18, 40}, TradeTables::PassageClass::middle, 4, 6500},
                         {Uuid::random(), {2, -3, 15, 1}, TradeTables::PassageClass::low, 1, 700}};
    m.freightLots = {{Uuid::random(), {2, -3, 18, 40}, FreightLot::Size::incidental, 3, 1000}};
    m.mailContainers = 5;
    m.cargoOffers = {{Uuid::random(), 11, 40, 19000, false}, {Uuid::random(), 63, 2, 95000, true}};
    TradeCheck check;
    check.id = Uuid::random();
    check.step = TradeCheck::Step::mail;
    check.dice = 9;
    check.modifier = 3;
    check.target = 12;
    check.label = "Captain";
    m.checks = {check};
    return m;
}

TEST(TradeMarket, AMarketOfOnlyItsPlaceAndDateTakesTheDefaults) {
    auto read = readJsonText(marketText(), &readTradeMarket);
    ASSERT_TRUE(read.ok()) << read.error();
    const TradeMarket& m = *read;
    EXPECT_FALSE(m.id.isNil());
    EXPECT_EQ(m.coordinates, (GalacticCoordinates{1, -1, 5, 6}));
    EXPECT_EQ(m.generatedOn.day, 29);
    // Looked at on its own because market equality ignores this id, so no comparison of whole
    // markets would notice it missing.
    EXPECT_EQ(m.generatedOn.id, *Uuid::parse("11111111-2222-4333-8444-555555555555"));
    EXPECT_EQ(m.inputs, TradeInputs{});
    EXPECT_EQ(m.inputs.negotiator, TradeSkillSource::outside(TradeSkillSet::untrained()));
    EXPECT_EQ(m.inputs.steward, TradeSkillSource::outside(TradeSkillSet::untrained()));
    EXPECT_EQ(m.inputs.supplierBrokerSkill, 2);
    EXPECT_EQ(m.inputs.shipDesignID, std::nullopt);
    EXPECT_EQ(m.inputs.manualRolls, TradeManualRolls{});
    EXPECT_FALSE(m.blackMarket);
    EXPECT_EQ(
        m.supplierAttempts + m.supplierAttemptsMonth + m.blackMarketAttempts + m.blackMarketAttemptsMonth, 0);
    EXPECT_TRUE(m.passengerOffers.empty());
    EXPECT_TRUE(m.freightLots.empty());
    EXPECT_EQ(m.mailContainers, 0);
    EXPECT_TRUE(m.cargoOffers.empty());
    EXPECT_TRUE(m.checks.empty());
    // Without an id, each read draws a new one.
    EXPECT_NE(readJsonText(marketText(), &readTradeMarket)->id, m.id);

    // Null reads as absent everywhere it is optional.
    auto nulls = readJsonText(
        marketText(R"("id":null,"inputs":{"supplierBrokerSkill":null,"shipDesignID":null,"negotiator":null},)"
                   R"("blackMarket":null,"mailContainers":null,"checks":null,"cargoOffers":null)"),
        &readTradeMarket);
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    // A null broker skill gives the default 2, not 0, just as if the key were missing.
    EXPECT_EQ(nulls->inputs.supplierBrokerSkill, 2);
    EXPECT_EQ(nulls->inputs.shipDesignID, std::nullopt);
}

TEST(TradeMarket, WhatFailsARead) {
    // Each of the three fragments is one key short of a full entry: the lot lacks its size, the
    // passengers their fare and the cargo its price. A case leaves the gap open or fills it with a
    // bad value.
    const std::string lot =
        R"("id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","destination":{},"tons":5,"creditsPerTon":1000)";
    const std::string passengers =
        R"("id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","destination":{},"passageClass":"high","count":2)";
    const std::string cargo =
        R"("id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","goodD66":11,"tons":5,"illegal":false)";
    struct Case {
        const char* name;
        std::string text;
    };
    // The reader is strict about types: 2.0 is refused as a whole number, 1 as a flag and "2" as a
    // skill, and the enum names must match in case. Null counts as absent only for optional keys,
    // so a null fare fails like a missing one.
    const Case cases[] = {
        {"no date", R"({"coordinates":{}})"},
        {"no place",
         R"({"generatedOn":{"id":"11111111-2222-4333-8444-555555555555","day":1,"year":1,"hour":0,"minute":0}})"},
        {"a date without its id",
         R"({"coordinates":{},"generatedOn":{"day":1,"year":1,"hour":0,"minute":0}})"},
        {"a passenger offer without its fare", marketText(R"("passengerOffers":[{)" + passengers + "}]")},
        {"a passenger offer with a null fare",
         marketText(R"("passengerOffers":[{)" + passengers + R"(,"creditsEach":null}])")},
        {"a capitalised passage class",
         marketText(R"("passengerOffers":[{"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","destination":{},)"
                    R"("passageClass":"High","count":2,"creditsEach":9000}])")},
        {"a lot size in capitals", marketText(R"("freightLots":[{)" + lot + R"(,"size":"Major"}])")},
        {"a lot size unknown", marketText(R"("freightLots":[{)" + lot + R"(,"size":"huge"}])")},
        {"tons not whole",
         marketText(R"("freightLots":[{"id":"0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9","destination":{},)"
                    R"("size":"minor","tons":1.5,"creditsPerTon":1000}])")},
        {"cargo without its price", marketText(R"("cargoOffers":[{)" + cargo + "}]")},
        {"a broker skill as text", marketText(R"("inputs":{"supplierBrokerSkill":"2"})")},
        {"a bad skill source", marketText(R"("inputs":{"steward":{}})")},
        {"a bad ship id", marketText(R"("inputs":{"shipDesignID":"Beowulf"})")},
        {"a check without its id", marketText(R"("checks":[{"dice":7}])")},
        {"offers that are no list", marketText(R"("cargoOffers":{})")},
        {"a flag as a number", marketText(R"("blackMarket":1)")},
        {"mail as a fraction", marketText(R"("mailContainers":2.0)")},
        {"not an object", "[]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = readJsonText(c.text, &readTradeMarket);
        // Any error text passes, so a row should be wrong in one way only. With a second fault it
        // would go on failing even if the reader came to accept the first.
        EXPECT_FALSE(read.ok());
        EXPECT_FALSE(read.error().empty());
    }
}

TEST(TradeMarket, AFullMarketReadsBackEqualAndWritesTheSameBytes) {
    const TradeMarket market = fullMarket();
    // Sorted keys fix the order of the text, so what is written before and after reading can be
    // compared byte for byte.
    const std::string text = jsonText(market, JsonWriter::KeyOrder::Sorted);
    auto back = readJsonText(text, &readTradeMarket);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, market);
    // The comparison above does not cover the date's id.
    EXPECT_EQ(back->generatedOn.id, market.generatedOn.id);
    EXPECT_EQ(jsonText(*back, JsonWriter::KeyOrder::Sorted), text);

    // Inputs without a ship leave the key out.
    TradeInputs noShip = market.inputs;
    // An absent ship is written as no key at all rather than as null, and reads back as no ship.
    noShip.shipDesignID.reset();
    EXPECT_EQ(jsonText(noShip).find("shipDesignID"), std::string::npos);
    orv::testing::expectRoundTrip(noShip, &readTradeInputs);
    orv::testing::expectRoundTrip(TradeInputs{}, &readTradeInputs);
}

TEST(TradeMarket, EqualityAndHash) {
    const TradeMarket a = fullMarket();
    // A copy that differs just in the date's id, which neither equality nor the hash takes into
    // account.
    TradeMarket b = a;
    b.generatedOn.id = Uuid::random();
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<TradeMarket>{}(a), std::hash<TradeMarket>{}(b));

    struct Change {
        const char* name;
        void (*apply)(TradeMarket&);
    };
    // Each edit must really alter what fullMarket sets: the first cargo offer starts out legal,
    // the first lot incidental and the mail at 5. The two swaps count as changes because the order
    // of offers is part of a market's value.
    const Change changes[] = {
        {"cargo reordered", [](TradeMarket& m) { std::swap(m.cargoOffers[0], m.cargoOffers[1]); }},
        {"passengers reordered",
         [](TradeMarket& m) { std::swap(m.passengerOffers[0], m.passengerOffers[1]); }},
        {"a minute later", [](TradeMarket& m) { m.generatedOn.minute += 1; }},
        {"another id", [](TradeMarket& m) { m.id = Uuid::random(); }},
        {"no ship", [](TradeMarket& m) { m.inputs.shipDesignID.reset(); }},
        {"a roll typed", [](TradeMarket& m) { m.inputs.manualRolls.freightMinor = 7; }},
        {"a check's label", [](TradeMarket& m) { m.checks[0].label += "!"; }},
        {"a lot's size", [](TradeMarket& m) { m.freightLots[0].size = FreightLot::Size::minor; }},
        {"a destination", [](TradeMarket& m) { m.passengerOffers[0].destination.row += 1; }},
        {"illegal", [](TradeMarket& m) { m.cargoOffers[0].illegal = true; }},
        {"mail", [](TradeMarket& m) { m.mailContainers = 0; }},
        {"month", [](TradeMarket& m) { m.blackMarketAttemptsMonth += 13; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // A fresh copy each time, so that one edit cannot hide behind another.
        TradeMarket changed = a;
        c.apply(changed);
        EXPECT_NE(changed, a);
        // Stricter than std::hash demands, since unequal values may share a hash. It catches a
        // field that equality compares but the hash leaves out.
        EXPECT_NE(std::hash<TradeMarket>{}(changed), std::hash<TradeMarket>{}(a));
    }
}

// tradeGood gives a pointer into the shared table, hence the comparison of addresses, and null for
// a code that has no good. goodD66 is a plain integer that can hold such a code, so callers have
// to check.
TEST(TradeMarket, ACargoOffersGoodIsLookedUpByCode) {
    CargoOffer offer;
    offer.goodD66 = 11;
    EXPECT_EQ(offer.tradeGood(), &TradeGood::all().front());
    for (const std::int64_t code : {0, 67, 70}) {
        offer.goodD66 = code;
        EXPECT_EQ(offer.tradeGood(), nullptr) << code;
    }
}

}  // namespace
}  // namespace orv
