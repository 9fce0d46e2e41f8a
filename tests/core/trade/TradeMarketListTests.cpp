#include "core/trade/TradeMarketList.h"

#include "core/util/JsonWriter.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::readJsonText;

TradeMarket marketAt(GalacticCoordinates at, std::int64_t mail = 0) {
    TradeMarket m;
    m.id = Uuid::random();
    m.coordinates = at;
    m.mailContainers = mail;
    return m;
}

std::string sortedText(const TradeMarketList& list) {
    return orv::testing::jsonText(list, JsonWriter::KeyOrder::Sorted);
}

const std::string kGood =
    R"({"coordinates":{"sectorX":0,"sectorY":0,"column":2,"row":2},"mailContainers":3,)"
    R"("generatedOn":{"id":"11111111-2222-4333-8444-555555555555","day":1,"year":1105,"hour":0,"minute":0}})";
// Readable coordinates, no date: kept, at its hex.
const std::string kBadAtHex = R"({"zeta":[1,2.5],"coordinates":{"row":4,"column":3},"checks":"x"})";

TEST(TradeMarketList, EachEntryIsReadOnItsOwnAndWhatFailsIsKeptInPlace) {
    const std::string text = "[" + kBadAtHex + "," + kGood + R"(,5,{"coordinates":{"row":"x"}}])";
    auto list = readJsonText(text, &readTradeMarketList);
    ASSERT_TRUE(list.ok());
    ASSERT_EQ(list->entries().size(), 4u);
    ASSERT_EQ(list->markets().size(), 1u);
    EXPECT_EQ(list->markets().front()->mailContainers, 3);
    EXPECT_EQ(list->at({0, 0, 2, 2}), list->markets().front());
    // What did not read is never shown, even where its coordinates read.
    EXPECT_EQ(list->at({0, 0, 3, 4}), nullptr);
    const auto& kept = std::get<TradeMarketList::Unreadable>(list->entries()[0]);
    EXPECT_EQ(kept.coordinates, (GalacticCoordinates{0, 0, 3, 4}));
    // Kept as the universe's writer would put it, keys sorted.
    EXPECT_EQ(kept.json,
              "{\n  \"checks\": \"x\",\n  \"coordinates\": {\n    \"column\": 3,\n    \"row\": 4\n  },\n"
              "  \"zeta\": [\n    1,\n    2.5\n  ]\n}");
    EXPECT_EQ(std::get<TradeMarketList::Unreadable>(list->entries()[2]).coordinates, std::nullopt);
    EXPECT_EQ(std::get<TradeMarketList::Unreadable>(list->entries()[3]).coordinates, std::nullopt);

    // Written back in place and unchanged; read again, the same list and the same bytes.
    const std::string written = sortedText(*list);
    auto again = readJsonText(written, &readTradeMarketList);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *list);
    EXPECT_EQ(sortedText(*again), written);
    EXPECT_NE(written.find("\"zeta\": [\n"), std::string::npos) << written;
}

TEST(TradeMarketList, AMarketStoredOrRemovedAtAHexTakesWhatWasKeptThere) {
    auto read = readJsonText("[" + kBadAtHex + "," + kGood + ",5]", &readTradeMarketList);
    ASSERT_TRUE(read.ok());
    TradeMarketList list = *read;

    TradeMarketList removed = list;
    EXPECT_TRUE(removed.remove({0, 0, 3, 4}));
    EXPECT_EQ(removed.entries().size(), 2u);
    EXPECT_FALSE(removed.remove({0, 0, 3, 4}));
    EXPECT_FALSE(removed.remove({9, 9, 9, 9}));

    const TradeMarket fresh = marketAt({0, 0, 3, 4}, 1);
    EXPECT_TRUE(list.upsert(fresh));
    ASSERT_EQ(list.entries().size(), 3u);
    EXPECT_TRUE(std::holds_alternative<TradeMarket>(list.entries()[0]));
    EXPECT_TRUE(std::holds_alternative<TradeMarketList::Unreadable>(list.entries()[1]));  // the 5, at no hex
    EXPECT_EQ(*list.at({0, 0, 3, 4}), fresh);
    // The same market again, already last and alone at its hex, changes nothing.
    EXPECT_FALSE(list.upsert(fresh));
    // Another one replaces it and goes last.
    const TradeMarket other = marketAt({0, 0, 2, 2}, 9);
    EXPECT_TRUE(list.upsert(other));
    ASSERT_EQ(list.markets().size(), 2u);
    EXPECT_EQ(*list.markets().back(), other);
    EXPECT_TRUE(list.upsert(fresh));  // not last any more
    EXPECT_EQ(*list.markets().back(), fresh);
}

// A save's snapshot copies the list: the copy holds the very markets, not copies of them, and
// what the list stores or removes afterwards never reaches it.
TEST(TradeMarketList, ACopySharesTheMarketsAndKeepsThemAsTheyWere) {
    TradeMarketList list({marketAt({0, 0, 1, 1}, 1), marketAt({0, 0, 2, 2}, 2)});
    const TradeMarketList copy = list;
    ASSERT_EQ(copy.markets().size(), 2u);
    EXPECT_EQ(copy.markets()[0], list.markets()[0]);
    EXPECT_EQ(copy.markets()[1], list.markets()[1]);

    EXPECT_TRUE(list.upsert(marketAt({0, 0, 1, 1}, 7)));
    EXPECT_TRUE(list.remove({0, 0, 2, 2}));
    ASSERT_EQ(copy.markets().size(), 2u);
    EXPECT_EQ(copy.at({0, 0, 1, 1})->mailContainers, 1);
    EXPECT_EQ(copy.at({0, 0, 2, 2})->mailContainers, 2);
    EXPECT_EQ(list.at({0, 0, 1, 1})->mailContainers, 7);
}

TEST(TradeMarketList, AValueThatIsNoListIsKeptUntilAMarketIsStored) {
    for (const std::string value : {R"({"coordinates":{"row":3}})", R"("none")", "7", "{}"}) {
        SCOPED_TRACE(value);
        auto read = readJsonText(value, &readTradeMarketList);
        ASSERT_TRUE(read.ok());
        TradeMarketList list = *read;
        EXPECT_TRUE(list.keepsWholeValue());
        EXPECT_TRUE(list.markets().empty());
        EXPECT_EQ(list.at({0, 0, 0, 3}), nullptr);
        EXPECT_FALSE(list.remove({0, 0, 0, 3}));
        auto parsed = JsonDocument::parse(value);
        ASSERT_TRUE(parsed.ok());
        JsonWriter asRead(JsonWriter::KeyOrder::Sorted);
        asRead.value(parsed->root());
        EXPECT_EQ(sortedText(list), *asRead.finish());

        ASSERT_TRUE(list.upsert(marketAt({0, 0, 0, 3})));
        EXPECT_FALSE(list.keepsWholeValue());
        EXPECT_EQ(list.entries().size(), 1u);
        auto back = readJsonText(sortedText(list), &readTradeMarketList);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(*back, list);
    }
}

}  // namespace
}  // namespace orv
