/*
 * Drives backup export and import through scripted dialogs and background work, then the three
 * confirmation prompts. A path or an answer is queued on the dialog service first, the action is
 * started, and settle() lets the pending work finish before results are read. The asked list
 * records path prompts, alerts and confirmations in one sequence, so its size and indexes show
 * whether an alert followed. The store, the file on disk and the log show the outcome.
 */
#include "core/campaign/screen/CampaignBackupFlow.h"

#include "../sheets/SheetWorld.h"
#include "core/campaign/screen/CampaignAlerts.h"
#include "core/campaign/sheets/NoteRowSession.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

// The flow holds raw pointers into world and dialogs. Members are destroyed in reverse order, so
// flow has to stay declared last to go before the objects it points to.
struct Flow {
    SheetWorld world{SheetWorld::Writes::inBackground};
    testing::ScriptedDialogService dialogs;
    CampaignBackupFlow flow{{world.store.get(), world.manager.get(), &dialogs, world.tasks.get(), &world.log, {}}};
};

TEST(CampaignBackupFlow, ExportsOffTheMainThreadThenImportsTheFileBack) {
    Flow f;
    const Uuid id = f.world.campaign("SPIN");
    (void)f.world.store->edit(id, [](Campaign& c) {
        // The slash can't be part of a file name; the proposed name below has a hyphen in its
        // place.
        c.name = "Spin/ward";
        c.commonCredits = 77;
    });
    f.world.settle();
    const auto file = f.world.root / "out.json";
    // The answer must be queued before the call, because the path prompt is answered inside
    // exportSelected, before any settle().
    f.dialogs.choosePath(file);
    f.flow.exportSelected();
    ASSERT_EQ(f.dialogs.asked.size(), 1u);
    EXPECT_EQ(f.dialogs.asked[0].kind, "save");
    EXPECT_EQ(f.dialogs.asked[0].message, "Spin-ward-backup.json");
    EXPECT_TRUE(f.flow.busy());
    f.world.settle();
    EXPECT_FALSE(f.flow.busy());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(f.dialogs.asked.size(), 1u);  // no alert

    // The campaign has to go first, or the import would be refused because its code is taken.
    ASSERT_TRUE(f.world.store->remove(id));
    f.world.settle();
    f.dialogs.choosePath(file);
    f.flow.importBackup();
    EXPECT_EQ(f.world.store->find(id), nullptr);  // read on a worker first
    f.world.settle();
    ASSERT_NE(f.world.store->find(id), nullptr);
    EXPECT_EQ(f.world.store->selectedCampaign()->commonCredits, 77);
    EXPECT_EQ(f.dialogs.asked.size(), 2u);

    // Again: the campaign is back in the list, so the same file is refused by its code.
    f.dialogs.choosePath(file);
    f.flow.importBackup();
    f.world.settle();
    // One export prompt and two import prompts make three entries, so the refusal is the fourth,
    // at index 3.
    ASSERT_EQ(f.dialogs.asked.size(), 4u);
    EXPECT_EQ(f.dialogs.asked[3].kind, "alert");
    EXPECT_EQ(f.dialogs.asked[3].title, "Import Error");
    EXPECT_EQ(f.dialogs.asked[3].message,
              "A campaign with code 'SPIN' already exists. Please delete or rename the existing campaign first.");
    EXPECT_EQ(f.world.store->campaigns().size(), 1u);
}

TEST(CampaignBackupFlow, FailuresAreShownAndCancelsSayNothing) {
    Flow f;
    f.world.campaign("SPIN");
    // An empty path stands for a cancelled prompt. Two prompts and no alert give a count of two.
    f.dialogs.choosePath(std::nullopt);
    f.flow.exportSelected();
    f.dialogs.choosePath(std::nullopt);
    f.flow.importBackup();
    f.world.settle();
    EXPECT_EQ(f.dialogs.asked.size(), 2u);

    // The parent folder doesn't exist, so the write fails. The prompt becomes entry 2 and the
    // alert entry 3.
    f.dialogs.choosePath(f.world.root / "no folder" / "out.json");
    f.flow.exportSelected();
    f.world.settle();
    ASSERT_EQ(f.dialogs.asked.size(), 4u);
    EXPECT_EQ(f.dialogs.asked[3].title, "Export Failed");
    EXPECT_FALSE(f.dialogs.asked[3].message.empty());
    EXPECT_TRUE(f.world.log.contains("Export failed: "));

    testing::TempFolder::write(f.world.root / "bad.json", "not json");
    f.dialogs.choosePath(f.world.root / "bad.json");
    f.flow.importBackup();
    f.world.settle();
    ASSERT_EQ(f.dialogs.asked.size(), 6u);
    EXPECT_EQ(f.dialogs.asked[5].title, "Import Error");
    EXPECT_TRUE(f.dialogs.asked[5].message.starts_with("Failed to import campaign: ")) << f.dialogs.asked[5].message;
}

TEST(CampaignBackupFlow, AResultForAScreenThatWentIsDropped) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    testing::ScriptedDialogService dialogs;
    world.campaign("SPIN");
    const auto file = world.root / "out.json";
    {
        // The flow lives in an inner scope and dies with its export still pending, while the world
        // and dialogs outlive it. After settle() no file may have appeared.
        CampaignBackupFlow flow({world.store.get(), world.manager.get(), &dialogs, world.tasks.get(), &world.log, {}});
        dialogs.choosePath(file);
        flow.exportSelected();
    }
    world.settle();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(CampaignConfirmations, OnlyTheDestructiveButtonActs) {
    SheetWorld world;
    const Uuid ysolde = world.traveller("Ysolde");
    const Uuid id = world.campaign("ROS", {{"Ann", ysolde}});
    CampaignNote note;
    note.title = "Arrival";
    (void)world.store->edit(id, [&](Campaign& c) { c.notes.push_back(note); });
    testing::ScriptedDialogService dialogs;
    SharedNoteIDs ids;
    std::optional<Uuid> expanded;
    // This is a copy, so it can still be passed to the prompt whatever happens to the stored
    // entry.
    const CampaignPlayer entry = world.campaignOf(id).players[0];

    // Three refusals are queued, one for each prompt below, and each call must return false and
    // change nothing.
    dialogs.confirmWith(false).confirmWith(false).confirmWith(false);
    EXPECT_FALSE(confirmNoteDeletion(dialogs, *world.store, note, ids));
    EXPECT_FALSE(confirmPlayerRemoval(dialogs, *world.store, entry, expanded));
    EXPECT_FALSE(confirmCampaignDeletion(dialogs, *world.store));
    EXPECT_EQ(world.campaignOf(id).notes.size(), 1u);
    EXPECT_EQ(world.campaignOf(id).players.size(), 1u);

    // The campaign goes last: the note and the player are removed from the selected campaign, so
    // it must still be there for them.
    dialogs.confirmWith(true).confirmWith(true).confirmWith(true);
    EXPECT_TRUE(confirmNoteDeletion(dialogs, *world.store, note, ids));
    EXPECT_TRUE(confirmPlayerRemoval(dialogs, *world.store, entry, expanded));
    EXPECT_TRUE(confirmCampaignDeletion(dialogs, *world.store));
    EXPECT_TRUE(world.store->campaigns().empty());
    // Refused prompts are recorded too, which makes three refused and three accepted. The loop
    // below reads the refused ones.
    ASSERT_EQ(dialogs.asked.size(), 6u);
    const std::string titles[] = {"Delete Note", "Remove Player", "Delete Campaign"};
    const std::string buttons[] = {"Delete", "Remove", "Delete"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dialogs.asked[i].title, titles[i]);
        EXPECT_EQ(dialogs.asked[i].button, buttons[i]);
        EXPECT_TRUE(dialogs.asked[i].destructive);
    }
    EXPECT_EQ(dialogs.asked[2].message, "Are you sure you want to delete Campaign ROS? This action cannot be undone.");
}

}  // namespace
}  // namespace orv
