#include "core/campaign/Gamemastering.h"

#include "core/campaign/CampaignTestData.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <limits>
#include <vector>

namespace orv {
namespace {

using testing::TempFolder;

const char* kUniverse1 = "11111111-1111-4111-8111-111111111111";

// A campaign object with its own id and the given code, then `more`.
std::string listed(const std::string& code, const std::string& more = "") {
    return R"({"id": ")" + Uuid::random().toString() + R"(", "name": "Campaign )" + code + R"(", "code": ")" +
           code + R"(", "date": )" + testing::kDateJson + more + "}";
}

Campaign made(std::string code) {
    Campaign c;
    c.code = std::move(code);
    return c;
}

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
                          "[" + listed("A", std::string(R"(, "universeID": ")") + kUniverse1 + "\"") + ", " +
                              listed("B") + "]");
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

TEST(Gamemastering, WritesEveryCampaignBackAsItWasReadWithWhatThisVersionDoesNotKnow) {
    TempFolder appData;
    const std::string legacy = R"(, "players": [{"id": ")" + Uuid::random().toString() +
                               R"(", "name": "Ann", "characterName": ""}])";
    const std::string original = "[" + listed("A", R"(, "zeta": {"b": [1, 2]})" + legacy) + ", " +
                                 listed("B", R"(, "players": [3], "notes": [)" + testing::noteJson() + "]") +
                                 "]";
    TempFolder::write(appData / "OV_campaigns.json", original);
    {
        Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()});
        state.setSelectedCampaignCode("A");
        state.saveCampaigns();
    }
    Gamemastering again(Uuid::random(), {}, AppPaths{{}, appData.path()});
    ASSERT_EQ(again.campaigns().size(), 2u);
    const std::string written = TempFolder::read(appData / "OV_campaigns.json");
    // Unknown members follow the known ones, as they were.
    EXPECT_GT(written.find("zeta"), written.find("lastFeedback"));
    EXPECT_EQ(again.campaigns()[0].unknownKeys,
              (std::vector<std::pair<std::string, std::string>>{{"zeta", R"({"b":[1,2]})"}}));
    // A legacy roster and one in neither form are written back as read, before any conversion.
    ASSERT_TRUE(again.campaigns()[0].legacyPlayers.has_value());
    EXPECT_EQ(again.campaigns()[0].legacyPlayers->front().name, "Ann");
    EXPECT_EQ(again.campaigns()[1].playersAsRead, "[3]");
    EXPECT_EQ(again.campaigns()[1].notes.size(), 1u);
    EXPECT_EQ(TempFolder::read(appData / "OV_selectedCampaignCode.txt"), "A");
    EXPECT_EQ(again.selectedCampaignCode(), "A");

    // Written again unchanged, the file is byte for byte the same.
    again.saveCampaigns();
    EXPECT_EQ(TempFolder::read(appData / "OV_campaigns.json"), written);
}

TEST(Gamemastering, OneUnreadableCampaignMakesTheWholeListUnreadable) {
    TempFolder appData;
    const std::string noDate = R"({"id": ")" + Uuid::random().toString() + R"(", "name": "B", "code": "B"})";
    TempFolder::write(appData / "OV_campaigns.json", "[" + listed("A") + ", " + noDate + "]");
    CapturedLog log;
    Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()}, log);
    EXPECT_TRUE(state.campaigns().empty());
    EXPECT_TRUE(state.setAsidePath().has_value());
}

TEST(Gamemastering, ACampaignWithANumberNoFileCanHoldIsStillWritten) {
    TempFolder appData;
    Campaign c = made("A");
    c.hoursToLocation = std::numeric_limits<double>::quiet_NaN();
    CapturedLog log;
    Gamemastering state(Uuid::random(), {c}, AppPaths{{}, appData.path()}, log);
    EXPECT_EQ(state.campaigns()[0].hoursToLocation, 0);
    state.saveCampaigns();
    EXPECT_FALSE(state.lastError().has_value()) << *state.lastError();
    Gamemastering again(Uuid::random(), {}, AppPaths{{}, appData.path()});
    ASSERT_EQ(again.campaigns().size(), 1u);
    EXPECT_EQ(again.campaigns()[0].id, c.id);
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
    Gamemastering state(Uuid::random(), {made("New")}, AppPaths{{}, appData.path()}, log,
                        [&] { return now; });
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
    Gamemastering state(Uuid::random(), {made("A")}, AppPaths{{}, appData.path()}, log);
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
    Gamemastering state(Uuid::random(), {made("A")}, AppPaths{{}, appData});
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

TEST(Gamemastering, SelectedLocationIsTheHexOfTheSelectedCampaignInItsOwnUniverse) {
    testing::TempFolder appData;
    const std::string universe = "11111111-1111-4111-8111-111111111111";
    const std::string other = "22222222-2222-4222-8222-222222222222";
    const std::string hex = ", \"hex\": " + testing::hexJson();
    const std::string list = "[" + listed("A", R"(, "universeID": ")" + universe + "\"" + hex) + ", " +
                             listed("B", R"(, "universeID": ")" + other + "\"" + hex) + ", " +
                             listed("C", R"(, "universeID": ")" + universe + R"(", "hex": null)") + "]";
    testing::TempFolder::write(appData / "OV_campaigns.json", list);
    Gamemastering state(Uuid::random(), {}, AppPaths{{}, appData.path()});
    ASSERT_EQ(state.campaigns().size(), 3u);

    const Uuid open = *Uuid::parse(universe);
    EXPECT_FALSE(state.selectedLocation(open).has_value());  // nothing selected
    state.setSelectedCampaignCode("A");
    EXPECT_EQ(state.selectedLocation(open), (GalacticCoordinates{-1, 2, 5, 7}));
    state.setSelectedCampaignCode("B");  // set in another universe
    EXPECT_FALSE(state.selectedLocation(open).has_value());
    EXPECT_EQ(state.selectedLocation(*Uuid::parse(other)), (GalacticCoordinates{-1, 2, 5, 7}));
    state.setSelectedCampaignCode("C");  // no hex
    EXPECT_FALSE(state.selectedLocation(open).has_value());
}

}  // namespace
}  // namespace orv
