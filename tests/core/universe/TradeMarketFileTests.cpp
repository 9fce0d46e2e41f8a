// Trade markets in the universe file: each entry reads on its own, and what an earlier version
// kept of entries that are no market is written back as it was.

#include "core/universe/UniverseFile.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

const std::filesystem::path kTests(ORV_TESTS_DIR);

std::string encode(const VelmariUniverse& u) {
    auto bytes = encodeUniverse(u);
    EXPECT_TRUE(bytes.ok()) << bytes.error();
    return bytes.ok() ? *bytes : std::string();
}

// Each element of the "tradeMarkets" array of a JSON text, in one spelling whatever its key
// order; the whole value as the one element when it is no array.
std::vector<std::string> marketTexts(const std::string& text) {
    auto doc = JsonDocument::parse(text);
    EXPECT_TRUE(doc.ok()) << doc.error();
    if (!doc)
        return {};
    auto member = doc->root().asObject().find("tradeMarkets");
    EXPECT_TRUE(member.has_value());
    if (!member)
        return {};
    const auto canonical = [](const JsonValue& v) {
        JsonWriter w(JsonWriter::KeyOrder::Sorted);
        w.value(v);
        return *w.finish();
    };
    if (!member->isArray())
        return {canonical(*member)};
    std::vector<std::string> texts;
    for (const JsonValue element : member->asArray())
        texts.push_back(canonical(element));
    return texts;
}

TEST(TradeMarketFile, FilesOfTheEarlierVersionKeepWhatDoesNotReadAndSaveBackTheSame) {
    const std::filesystem::path files[] = {
        kTests / "core/universe/fixtures/unreadable-trade-markets.json",
        kTests / "core/universe/fixtures/rich-universe.json",
        kTests / "../fuzz/seeds/universe_reader/bad_markets.json",
        kTests / "../fuzz/seeds/universe_reader/unreadable_markets.json",
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string original = testing::TempFolder::read(file);
        ASSERT_FALSE(original.empty());
        for (auto read : {decodeUniverse(original), decodeUniverseDocument(original)}) {
            ASSERT_TRUE(read.ok()) << read.error();
            const std::string saved = encode(**read);
            EXPECT_EQ(marketTexts(saved), marketTexts(original));
            auto again = decodeUniverse(saved);
            ASSERT_TRUE(again.ok()) << again.error();
            EXPECT_EQ((*again)->tradeMarkets(), (*read)->tradeMarkets());
            EXPECT_TRUE(encode(**again) == saved);
        }
    }

    auto kept = decodeUniverse(testing::TempFolder::read(files[0]));
    ASSERT_TRUE(kept.ok());
    const TradeMarketList& markets = (*kept)->tradeMarkets();
    ASSERT_EQ(markets.entries().size(), 3u);
    EXPECT_TRUE(markets.markets().empty());
    // Never shown, though its coordinates read; gone with a market stored at its hex.
    const GalacticCoordinates hex{1, 2, 3, 4};
    EXPECT_EQ((*kept)->tradeMarketAt(hex), nullptr);
    EXPECT_EQ(std::get<TradeMarketList::Unreadable>(markets.entries()[0]).coordinates, hex);
    TradeMarket market;
    market.id = Uuid::random();
    market.coordinates = hex;
    (*kept)->upsertTradeMarket(market);
    ASSERT_EQ((*kept)->tradeMarkets().entries().size(), 3u);
    EXPECT_EQ(*(*kept)->tradeMarketAt(hex), market);

    // A value that is no list goes back as it was, and the rest of the universe reads.
    for (const std::string value : {R"({"coordinates":{}})", R"("none")", "7"}) {
        SCOPED_TRACE(value);
        const std::string text = R"({"name":"Kept","tradeMarkets":)" + value + "}";
        auto result = decodeUniverse(text);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ((*result)->name(), "Kept");
        EXPECT_EQ((*result)->tradeMarketAt({}), nullptr);
        EXPECT_EQ(marketTexts(encode(**result)), marketTexts(text));
    }
}

TEST(TradeMarketFile, OneBadMarketCostsNoneOfTheOthers) {
    const std::string good =
        R"({"id":"7A7A7A7A-1111-4222-8333-444455556666","coordinates":{"sectorX":0,"sectorY":0,"column":3,"row":10},)"
        R"("generatedOn":{"id":"7A7A7A7A-1111-4222-8333-444455550001","day":29,"year":1105,"hour":12,"minute":30},)"
        R"("mailContainers":4,"cargoOffers":[{"id":"7A7A7A7A-1111-4222-8333-444455550005","goodD66":21,"tons":15,)"
        R"("purchasePricePerTon":95000,"illegal":false}]})";
    // A passenger offer without its fare, at another hex.
    const std::string bad =
        R"({"coordinates":{"sectorX":0,"sectorY":0,"column":4,"row":10},)"
        R"("generatedOn":{"id":"7A7A7A7A-1111-4222-8333-444455550001","day":29,"year":1105,"hour":12,"minute":30},)"
        R"("passengerOffers":[{"id":"7A7A7A7A-1111-4222-8333-444455550003","destination":{},"passageClass":"low",)"
        R"("count":1}]})";
    const std::string text = R"({"name":"Two markets","tradeMarkets":[)" + bad + "," + good + "]}";
    auto read = decodeUniverse(text);
    ASSERT_TRUE(read.ok()) << read.error();
    VelmariUniverse& u = **read;
    EXPECT_EQ(u.name(), "Two markets");
    const TradeMarket* shown = u.tradeMarketAt({0, 0, 3, 10});
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->mailContainers, 4);
    ASSERT_EQ(shown->cargoOffers.size(), 1u);
    EXPECT_EQ(shown->cargoOffers[0].purchasePricePerTon, 95000);
    EXPECT_EQ(u.tradeMarketAt({0, 0, 4, 10}), nullptr);
    ASSERT_EQ(u.tradeMarkets().markets().size(), 1u);
    ASSERT_EQ(marketTexts(encode(u)).size(), 2u);
    EXPECT_EQ(marketTexts(encode(u))[0], marketTexts(text)[0]);

    // Booking from the good market keeps the bad one in its place.
    TradeMarket booked = *shown;
    booked.mailContainers = 0;
    u.upsertTradeMarket(booked);
    auto after = decodeUniverse(encode(u));
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(marketTexts(encode(**after))[0], marketTexts(text)[0]);
    EXPECT_EQ((*after)->tradeMarketAt({0, 0, 3, 10})->mailContainers, 0);
    // Discarding the market at the bad one's hex takes it away.
    u.removeTradeMarket({0, 0, 4, 10});
    EXPECT_EQ(marketTexts(encode(u)).size(), 1u);
}

}  // namespace
}  // namespace orv
