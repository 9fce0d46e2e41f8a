/*
 * Checks which campaign is selected after a change of universe, and what that writes to disk. The
 * fixture tests call the reconciling function on campaigns already in memory and detect writes by
 * sentinel files. The last test goes through CampaignReconciler with a store that still has to
 * read its campaigns, and drives that read by hand, so that changes reported too early can be seen
 * to wait.
 */
#include "core/app/CampaignReconciliation.h"

#include "core/campaign/Gamemastering.h"
#include "core/util/ManualTaskRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::TempFolder;

const Uuid u1 = *Uuid::parse("11111111-1111-4111-8111-111111111111");
const Uuid u2 = *Uuid::parse("22222222-2222-4222-8222-222222222222");
const Uuid u3 = *Uuid::parse("33333333-3333-4333-8333-333333333333");
// No campaign list is given this universe's record; campaign E merely refers to it.
const Uuid gone = *Uuid::parse("44444444-4444-4444-8444-444444444444");  // a deleted universe

Campaign campaign(std::string code, std::optional<Uuid> universe) {
    Campaign c;
    c.code = std::move(code);
    c.universeID = universe;
    return c;
}

// Campaigns E (a deleted universe), A (universe 1), B and C (universe 2), D (no universe), with
// sentinel files on disk so that a rewrite shows.
struct Reconcile : ::testing::Test {
    TempFolder appData;
    CapturedLog log;
    std::unique_ptr<Gamemastering> state;

    // The selection is set before the sentinels are written, so whatever setting it may write is
    // overwritten. From then on, a file that differs from "sentinel" was changed by the
    // reconciliation.
    void start(std::optional<std::string> selected) {
        state = std::make_unique<Gamemastering>(
            Uuid::random(),
            std::vector<Campaign>{campaign("E", gone), campaign("A", u1), campaign("B", u2), campaign("C", u2),
                                  campaign("D", std::nullopt)},
            AppPaths{{}, appData.path()}, log);
        state->setSelectedCampaignCode(std::move(selected));
        TempFolder::write(appData / "OV_campaigns.json", "sentinel");
        TempFolder::write(appData / "OV_selectedCampaignCode.txt", "sentinel");
    }
    std::string listFile() { return TempFolder::read(appData / "OV_campaigns.json"); }
    bool codeFileExists() { return std::filesystem::exists(appData / "OV_selectedCampaignCode.txt"); }
    std::string codeFile() { return TempFolder::read(appData / "OV_selectedCampaignCode.txt"); }
};

// C is the second campaign of universe 2. Had the selection been replaced by the first one there,
// it would read "B", so this tells keeping apart from choosing anew.
TEST_F(Reconcile, SelectionInTheNewUniverseStaysAndNothingIsWritten) {
    start("C");
    reconcileCampaignWithUniverse(*state, u1, u2);
    EXPECT_EQ(state->selectedCampaignCode(), "C");
    EXPECT_EQ(listFile(), "sentinel");
    EXPECT_EQ(codeFile(), "sentinel");
}

// Whatever was selected before, a selection outside universe 2 gives way to B, the first campaign
// listed for it. C comes later in the list and is passed over.
TEST_F(Reconcile, FirstCampaignOfTheNewUniverseIsSelectedAndBothFilesRewrittenInOneWrite) {
    struct Case {
        const char* name;
        std::optional<std::string> selected;
    } cases[] = {{"selected elsewhere", "A"},
                 {"unknown code", "Z"},
                 {"no selection", std::nullopt},
                 {"selected has no universe", "D"},
                 {"selected in a deleted universe", "E"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.selected);
        int writes = 0;
        // Connected after start(), so that only saves made by the reconciliation count. The
        // connection ends with each round, before the next start() replaces the state it listens
        // to.
        ScopedConnection counted = state->saved.connect([&](const CampaignSaveOutcome&) { ++writes; });
        reconcileCampaignWithUniverse(*state, u1, u2);
        EXPECT_EQ(state->selectedCampaignCode(), "B");
        // Finding campaign A in the file shows that the whole list was written, not just the
        // campaigns of the new universe.
        EXPECT_NE(listFile().find("\"code\": \"A\""), std::string::npos);
        EXPECT_EQ(codeFile(), "B");
        EXPECT_EQ(writes, 1);
    }
}

// Universe 3 has no campaign in the fixture, so nothing can be selected there.
TEST_F(Reconcile, UniverseWithoutCampaignsClearsSelectionRemovesCodeFileRewritesList) {
    for (auto selected : {std::optional<std::string>("A"), std::optional<std::string>()}) {
        start(selected);
        int notifications = 0;
        auto conn = state->changed.connect([&](const CampaignChange&) { ++notifications; });
        reconcileCampaignWithUniverse(*state, u1, u3);
        EXPECT_EQ(state->selectedCampaignCode(), std::nullopt);
        // Going from "A" to nothing is one change. Starting with no selection there is nothing to
        // announce, yet both files are still brought up to date.
        EXPECT_EQ(notifications, selected ? 1 : 0);
        EXPECT_FALSE(codeFileExists());
        EXPECT_NE(listFile(), "sentinel");
    }
}

TEST(CampaignReconciler, AChangeOfUniverseBeforeTheCampaignsAreReadWaitsForThem) {
    TempFolder appData;
    // Campaign A belongs to universe 1 and B to universe 3; none belongs to universe 2.
    const std::string list =
        R"([{"id": ")" + Uuid::random().toString() + R"(", "name": "A", "code": "A", "universeID": ")" + u1.toString() +
        R"(", "date": {"id": ")" + Uuid::random().toString() + R"(", "day": 1, "year": 1105, "hour": 0, "minute": 0}},
            {"id": ")" + Uuid::random().toString() + R"(", "name": "B", "code": "B", "universeID": ")" + u3.toString() +
        R"(", "date": {"id": ")" + Uuid::random().toString() + R"(", "day": 1, "year": 1105, "hour": 0, "minute": 0}}])";
    // Only where the changes end matters. From 1 to 2 and back ends in universe 1, where A stays
    // selected; from 1 to 2 to 3 ends in universe 3, where B is the only choice.
    struct Case {
        const char* name;
        std::vector<std::pair<Uuid, Uuid>> changes;
        std::optional<std::string> selected;
    } cases[] = {
        {"one change", {{u1, u3}}, "B"},
        {"there and back", {{u1, u2}, {u2, u1}}, "A"},
        {"two changes", {{u1, u2}, {u2, u3}}, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder::write(appData / "OV_campaigns.json", list);
        TempFolder::write(appData / "OV_selectedCampaignCode.txt", "A");
        ManualScheduler scheduler;
        CapturedLog log;
        ManualTaskRunner tasks(scheduler, log);
        // Given a task runner, the store starts out unloaded and reads its files in a queued task.
        Gamemastering store(Uuid::random(), {}, AppPaths{{}, appData.path()}, log, {&tasks, nullptr});
        CampaignReconciler reconciler(store);
        for (const auto& [from, to] : c.changes)
            reconciler.universeChanged(from, to);
        EXPECT_FALSE(store.loaded());
        EXPECT_EQ(TempFolder::read(appData / "OV_selectedCampaignCode.txt"), "A");  // nothing written before
        // Loading takes two steps: the queued task runs, then what it posted to the scheduler is
        // carried out. The store is expected to be loaded only after both.
        ASSERT_TRUE(tasks.runNext());
        scheduler.runPosted();
        ASSERT_TRUE(store.loaded());
        EXPECT_EQ(store.selectedCampaignCode(), c.selected);
        EXPECT_EQ(TempFolder::read(appData / "OV_selectedCampaignCode.txt"), *c.selected);
        // Later changes are carried out at once.
        reconciler.universeChanged(*store.selectedCampaign()->universeID, u2);
        // Universe 2 has no campaign in this list, so the selection is cleared without another
        // task being run.
        EXPECT_EQ(store.selectedCampaignCode(), std::nullopt);
    }
}

}  // namespace
}  // namespace orv
