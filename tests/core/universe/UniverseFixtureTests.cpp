// Universe files written by earlier versions of the writer: reading and writing them again must
// give the same bytes, through every read and write path.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/JsonReader.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(ORV_TESTS_DIR) / "core/universe/fixtures";
const std::filesystem::path kRichUniverse = kFixtures / "rich-universe.json";

std::string fixtureBytes(const std::filesystem::path& file = kRichUniverse) {
    std::string bytes = testing::TempFolder::read(file);
    EXPECT_FALSE(bytes.empty()) << file;
    return bytes;
}

// Files as earlier versions wrote them: every key of the format, and a dozen generated systems
// (many records of one kind, whose members the records write out of key order).
const std::vector<std::filesystem::path> kWrittenEarlier = {kRichUniverse,
                                                            kFixtures / "generated-systems.json"};

TEST(UniverseFixture, ReadsAndWritesFilesOfEarlierVersionsByteForByte) {
    for (const auto& file : kWrittenEarlier) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = fixtureBytes(file);
        auto decoded = decodeUniverse(bytes);
        ASSERT_TRUE(decoded.ok()) << decoded.error();
        auto encoded = encodeUniverse(**decoded);
        ASSERT_TRUE(encoded.ok()) << encoded.error();
        EXPECT_TRUE(*encoded == bytes);  // not EXPECT_EQ: tens of kilobytes

        // The same through a read from the file, and a save through the storage.
        testing::TempFolder documents;
        ManualScheduler scheduler;
        CapturedLog log;
        auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
        auto loaded = loadUniverseFile(file);
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        (*loaded)->setStorage(storage);
        ASSERT_TRUE((*loaded)->save().ok());
        EXPECT_TRUE(testing::TempFolder::read(storage->universeFileURL((*loaded)->id())) == bytes);
    }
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
