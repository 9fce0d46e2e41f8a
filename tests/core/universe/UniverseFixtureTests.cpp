// A universe file with every key and most record fields set, written by an earlier version of
// the writer: reading and writing it again must give the same bytes, through every write path.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/JsonReader.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orv {
namespace {

const std::filesystem::path kRichUniverse =
    std::filesystem::path(ORV_TESTS_DIR) / "core/universe/fixtures/rich-universe.json";

std::string fixtureBytes() {
    std::string bytes = testing::TempFolder::read(kRichUniverse);
    EXPECT_FALSE(bytes.empty()) << kRichUniverse;
    return bytes;
}

TEST(UniverseFixture, ReadsAndWritesTheRichUniverseByteForByte) {
    const std::string bytes = fixtureBytes();
    auto decoded = decodeUniverse(bytes);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    auto encoded = encodeUniverse(**decoded);
    ASSERT_TRUE(encoded.ok()) << encoded.error();
    EXPECT_EQ(*encoded, bytes);
}

TEST(UniverseFixture, SavingTheRichUniverseWritesTheSameBytes) {
    testing::TempFolder documents;
    ManualScheduler scheduler;
    CapturedLog log;
    auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
    auto decoded = loadUniverseFile(kRichUniverse);
    ASSERT_TRUE(decoded.ok()) << decoded.error();
    (*decoded)->setStorage(storage);
    ASSERT_TRUE((*decoded)->save().ok());
    EXPECT_EQ(testing::TempFolder::read(storage->universeFileURL((*decoded)->id())), fixtureBytes());
}

// The fixture only proves something for the keys it holds.
TEST(UniverseFixture, HoldsEveryKeyOfTheFormat) {
    auto doc = JsonDocument::parse(fixtureBytes());
    ASSERT_TRUE(doc.ok());
    std::set<std::string> keys;
    for (const auto& [key, value] : doc->root().asObject())
        keys.insert(std::string(key));
    const std::set<std::string> expected = {"schemaVersion",
                                            "id",
                                            "name",
                                            "data",
                                            "factions",
                                            "factionLists",
                                            "travellers",
                                            "rutters",
                                            "nebulae",
                                            "regions",
                                            "starmapLabels",
                                            "hiddenLabelCategories",
                                            "sectors",
                                            "locationShowsSectorCode",
                                            "customRaces",
                                            "tradeMarkets",
                                            "mapViewMode",
                                            "mapShowRutters",
                                            "mapShowRouteDistances",
                                            "mapShowNebulae",
                                            "mapShowRegions",
                                            "mapShowLabels",
                                            "mapShowSurveyedData",
                                            "mapShowVelmaris",
                                            "mapShowSathar",
                                            "mapShowOther",
                                            "selectedFactionIDs",
                                            "mapTransform",
                                            "mapFilterTradeClasses"};
    EXPECT_EQ(keys, expected);
}

}  // namespace
}  // namespace orv
