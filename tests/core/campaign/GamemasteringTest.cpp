#include "core/campaign/Gamemastering.h"

#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

namespace orv {
namespace {

using testing::TempFolder;

const char* kUniverse1 = "11111111-1111-4111-8111-111111111111";

TEST(Gamemastering, LoadsTheListAndKeepsOnlyACodeSomeCampaignCarries) {
    struct Case {
        const char* name;
        const char* code;
        std::optional<std::string> expected;
    } cases[] = {{"known code", "B", "B"}, {"unknown code", "Z", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder appData;
        TempFolder::write(appData / "OV_campaigns.json",
                          std::string(R"([{"code": "A", "universeID": ")") + kUniverse1 +
                              R"(", "players": [1, 2]}, {"code": "B"}])");
        TempFolder::write(appData / "OV_selectedCampaignCode.txt", c.code);
        Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()});
        ASSERT_EQ(state.campaigns().size(), 2u);
        EXPECT_EQ(state.campaigns()[0].code, "A");
        EXPECT_EQ(state.campaigns()[0].universeID, Uuid::parse(kUniverse1));
        EXPECT_EQ(state.campaigns()[1].universeID, std::nullopt);
        EXPECT_EQ(state.selectedCampaignCode(), c.expected);
        EXPECT_FALSE(state.isInitializing());
    }
}

TEST(Gamemastering, WritesEachCampaignBackAsItWasRead) {
    TempFolder appData;
    const std::string original = std::string(R"([{"zeta": 1, "code": "A", "universeID": ")") + kUniverse1 +
                                 R"(", "notes": [{"title": "x"}]}])";
    TempFolder::write(appData / "OV_campaigns.json", original);
    {
        Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()});
        state.setSelectedCampaignCode("A");
        state.saveCampaigns();
    }
    Gamemastering again(Uuid::random(), {}, AppPaths{{}, appData.path()});
    ASSERT_EQ(again.campaigns().size(), 1u);
    const std::string written = TempFolder::read(appData / "OV_campaigns.json");
    // Keys keep their order (the list is not sorted) and unknown members survive.
    EXPECT_LT(written.find("zeta"), written.find("code"));
    EXPECT_NE(written.find("\"title\": \"x\""), std::string::npos);
    EXPECT_EQ(TempFolder::read(appData / "OV_selectedCampaignCode.txt"), "A");
    EXPECT_EQ(again.selectedCampaignCode(), "A");
}

TEST(Gamemastering, AnUnreadableListIsSetAsideNeverOverwritten) {
    TempFolder appData;
    TempFolder::write(appData / "OV_campaigns.json", "[{\"code\": \"A\"");  // truncated
    CapturedLog log;
    Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()}, log);
    EXPECT_TRUE(state.campaigns().empty());
    ASSERT_TRUE(state.setAsidePath().has_value());
    EXPECT_TRUE(log.contains("Couldn't read campaigns at "));
    // Said to the user too, naming the file it was set aside as; a later save does not hide it.
    ASSERT_TRUE(state.lastError().has_value());
    EXPECT_NE(state.lastError()->find(state.setAsidePath()->filename().string()), std::string::npos)
        << *state.lastError();
    EXPECT_EQ(TempFolder::read(*state.setAsidePath()), "[{\"code\": \"A\"");
    state.saveCampaigns();
    EXPECT_EQ(TempFolder::read(*state.setAsidePath()), "[{\"code\": \"A\"");
    EXPECT_EQ(TempFolder::read(appData / "OV_campaigns.json"), "[]");
    EXPECT_TRUE(state.lastError().has_value());
    state.clearLastError();
    EXPECT_FALSE(state.lastError().has_value());
}

// Tests run as root, so a read-only folder cannot make the set-aside fail: something already
// having the set-aside's name does.
TEST(Gamemastering, AListThatCannotBeSetAsideIsNeverWrittenInThisRun) {
    TempFolder appData;
    const std::string unreadable = TempFolder::read(std::filesystem::path(ORV_TESTS_DIR) /
                                                    "core/campaign/fixtures/unreadable-campaigns.json");
    ASSERT_FALSE(unreadable.empty());
    TempFolder::write(appData / "OV_campaigns.json", unreadable);
    const auto now = std::chrono::sys_days{std::chrono::year{2025} / 2 / 3} + std::chrono::hours{9};
    const auto taken = appData / "OV_campaigns.json.unreadable-20250203T090000Z";
    TempFolder::write(taken / "earlier", "kept");
    CapturedLog log;
    Gamemastering state(Uuid::random(), {Campaign{"New", std::nullopt, ""}}, AppPaths{{}, appData.path()},
                        log, [&] { return now; });
    EXPECT_FALSE(state.setAsidePath().has_value());
    ASSERT_TRUE(state.lastError().has_value());
    EXPECT_TRUE(state.lastError()->starts_with("The campaigns file couldn't be read or set aside"))
        << *state.lastError();

    // Every save of the run is refused, and says why again after the message was dismissed.
    state.clearLastError();
    state.setSelectedCampaignCode("New");
    state.saveCampaigns();
    ASSERT_TRUE(state.lastError().has_value());
    EXPECT_TRUE(state.lastError()->starts_with("The campaigns file couldn't be read or set aside"));
    EXPECT_EQ(TempFolder::read(appData / "OV_campaigns.json"), unreadable);
    EXPECT_FALSE(std::filesystem::exists(appData / "OV_selectedCampaignCode.txt"));
    EXPECT_EQ(TempFolder::read(taken / "earlier"), "kept");
    EXPECT_TRUE(log.contains("Not saving campaigns over the unreadable file at "));
}

TEST(Gamemastering, AFailedSaveIsTheLastErrorUntilASaveSucceeds) {
    TempFolder appData;
    CapturedLog log;
    Gamemastering state(Uuid::random(), {Campaign{"A", std::nullopt, ""}}, AppPaths{{}, appData.path()}, log);
    EXPECT_FALSE(state.lastError().has_value());
    std::vector<Gamemastering::Change> changes;
    auto c = state.changed.connect([&](Gamemastering::Change change) { changes.push_back(change); });

    // A folder where the list belongs: the write cannot replace it.
    std::filesystem::create_directories(appData / "OV_campaigns.json/blocked");
    state.saveCampaigns();
    ASSERT_TRUE(state.lastError().has_value());
    EXPECT_TRUE(state.lastError()->starts_with("Couldn't save the campaigns: ")) << *state.lastError();
    EXPECT_TRUE(log.contains("Failed to save campaigns at "));
    EXPECT_EQ(changes, std::vector<Gamemastering::Change>{Gamemastering::Change::lastError});

    std::filesystem::remove_all(appData / "OV_campaigns.json");
    state.saveCampaigns();
    EXPECT_FALSE(state.lastError().has_value());
    EXPECT_EQ(changes.size(), 2u);
}

TEST(Gamemastering, SavingCreatesTheFolderAndNoSelectionRemovesTheCodeFile) {
    TempFolder root;
    const auto appData = root / "nested/app";
    Gamemastering state(Uuid::random(), {Campaign{"A", std::nullopt, ""}}, AppPaths{{}, appData});
    int notifications = 0;
    auto c = state.changed.connect([&](Gamemastering::Change) { ++notifications; });
    state.setSelectedCampaignCode("A");
    state.setSelectedCampaignCode("A");
    EXPECT_EQ(notifications, 1);
    state.saveCampaigns();
    EXPECT_TRUE(std::filesystem::exists(appData / "OV_selectedCampaignCode.txt"));
    EXPECT_NE(TempFolder::read(appData / "OV_campaigns.json").find("\"code\": \"A\""), std::string::npos);
    state.setSelectedCampaignCode(std::nullopt);
    state.saveSelectedCampaignCode();
    EXPECT_FALSE(std::filesystem::exists(appData / "OV_selectedCampaignCode.txt"));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(Gamemastering, SelectedLocationIsReadLenientlyAndOnlyForItsOwnUniverse) {
    testing::TempFolder appData;
    const std::string universe = "11111111-1111-4111-8111-111111111111";
    const std::string other = "22222222-2222-4222-8222-222222222222";
    const std::string hex = R"("hex": {"id": "x", "coordinates": {"sectorX": -1, "sectorY": 2, "column": 5, "row": 7}})";
    const std::string list = std::string("[") +
                             R"({"code": "A", "universeID": ")" + universe + R"(", )" + hex + "}," +
                             R"({"code": "B", "universeID": ")" + other + R"(", )" + hex + "}," +
                             R"({"code": "C", "universeID": ")" + universe + R"(", "hex": null},)" +
                             R"({"code": "D", "universeID": ")" + universe + R"(", "hex": {"coordinates": {"row": "7"}}},)" +
                             R"({"code": "E", "universeID": ")" + universe + R"(", "hex": [1]}])";
    testing::TempFolder::write(appData / "OV_campaigns.json", list);
    Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()});
    ASSERT_EQ(state.campaigns().size(), 5u);
    EXPECT_EQ(state.campaigns()[0].location, (GalacticCoordinates{-1, 2, 5, 7}));
    for (std::size_t i = 2; i < 5; ++i)
        EXPECT_FALSE(state.campaigns()[i].location.has_value()) << i;

    const Uuid open = *Uuid::parse(universe);
    EXPECT_FALSE(state.selectedLocation(open).has_value());  // nothing selected
    state.setSelectedCampaignCode("A");
    EXPECT_EQ(state.selectedLocation(open), (GalacticCoordinates{-1, 2, 5, 7}));
    state.setSelectedCampaignCode("B");  // set in another universe
    EXPECT_FALSE(state.selectedLocation(open).has_value());
    EXPECT_EQ(state.selectedLocation(*Uuid::parse(other)), (GalacticCoordinates{-1, 2, 5, 7}));

    // The stand-in writes each campaign back as read, location and all.
    state.saveCampaigns();
    const std::string written = testing::TempFolder::read(appData / "OV_campaigns.json");
    EXPECT_NE(written.find("\"row\": \"7\""), std::string::npos);
}

TEST(Gamemastering, TheLocationsSystemNameIsReadLeniently) {
    testing::TempFolder appData;
    const std::string list = R"([
        {"code": "A", "hex": {"starSystem": {"name": "Regina", "stars": "unread"}}},
        {"code": "B", "hex": {"starSystem": {"name": ""}}},
        {"code": "C", "hex": {"starSystem": {"name": 7}}},
        {"code": "D", "hex": {"starSystem": "Regina"}},
        {"code": "E", "hex": {"coordinates": {"sectorX": 0, "sectorY": 0, "column": 1, "row": 1}}},
        {"code": "F", "hex": null}])";
    testing::TempFolder::write(appData / "OV_campaigns.json", list);
    Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()});
    ASSERT_EQ(state.campaigns().size(), 6u) << "a system name it cannot read never makes the list unreadable";
    const std::optional<std::string> expected[] = {"Regina", "", std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(state.campaigns()[i].systemName, expected[i]) << state.campaigns()[i].code;
}

}  // namespace
}  // namespace orv
