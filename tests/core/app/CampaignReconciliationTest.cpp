#include "core/app/CampaignReconciliation.h"

#include "core/campaign/Gamemastering.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::TempFolder;

const Uuid u1 = *Uuid::parse("11111111-1111-4111-8111-111111111111");
const Uuid u2 = *Uuid::parse("22222222-2222-4222-8222-222222222222");
const Uuid u3 = *Uuid::parse("33333333-3333-4333-8333-333333333333");

Campaign campaign(std::string code, std::optional<Uuid> universe) {
    Campaign c;
    c.code = std::move(code);
    c.universeID = universe;
    return c;
}

// Campaigns A (universe 1), B and C (universe 2), D (no universe), with sentinel files on disk
// so that a rewrite shows.
struct Reconcile : ::testing::Test {
    TempFolder appData;
    std::unique_ptr<Gamemastering> state;

    void start(std::optional<std::string> selected) {
        state = std::make_unique<Gamemastering>(
            Uuid::random(),
            std::vector<Campaign>{campaign("A", u1), campaign("B", u2), campaign("C", u2),
                                  campaign("D", std::nullopt)},
            AppPaths{{}, appData.path()});
        state->setSelectedCampaignCode(std::move(selected));
        TempFolder::write(appData / "OV_campaigns.json", "sentinel");
        TempFolder::write(appData / "OV_selectedCampaignCode.txt", "sentinel");
    }
    std::string listFile() { return TempFolder::read(appData / "OV_campaigns.json"); }
    bool codeFileExists() { return std::filesystem::exists(appData / "OV_selectedCampaignCode.txt"); }
    std::string codeFile() { return TempFolder::read(appData / "OV_selectedCampaignCode.txt"); }
};

TEST_F(Reconcile, SelectionInTheNewUniverseStaysAndNothingIsWritten) {
    start("C");
    reconcileCampaignWithUniverse(*state, u1, u2);
    EXPECT_EQ(state->selectedCampaignCode(), "C");
    EXPECT_EQ(listFile(), "sentinel");
    EXPECT_EQ(codeFile(), "sentinel");
}

TEST_F(Reconcile, FirstCampaignOfTheNewUniverseIsSelectedAndBothFilesRewritten) {
    struct Case {
        const char* name;
        std::optional<std::string> selected;
    } cases[] = {{"selected elsewhere", "A"},
                 {"unknown code", "Z"},
                 {"no selection", std::nullopt},
                 {"selected has no universe", "D"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.selected);
        reconcileCampaignWithUniverse(*state, u1, u2);
        EXPECT_EQ(state->selectedCampaignCode(), "B");
        EXPECT_NE(listFile().find("\"code\": \"A\""), std::string::npos);
        EXPECT_EQ(codeFile(), "B");
    }
}

TEST_F(Reconcile, UniverseWithoutCampaignsClearsSelectionRemovesCodeFileRewritesList) {
    for (auto selected : {std::optional<std::string>("A"), std::optional<std::string>()}) {
        start(selected);
        int notifications = 0;
        auto conn = state->changed.connect([&](Gamemastering::Change) { ++notifications; });
        reconcileCampaignWithUniverse(*state, u1, u3);
        EXPECT_EQ(state->selectedCampaignCode(), std::nullopt);
        EXPECT_EQ(notifications, selected ? 1 : 0);
        EXPECT_FALSE(codeFileExists());
        EXPECT_NE(listFile(), "sentinel");
    }
}

}  // namespace
}  // namespace orv
