/*
 * Tests the backup functions directly, without dialogs: the proposed file name, writing a backup,
 * reading it and importing the result into the store. Reading and importing are separate steps, so
 * a file may be refused for its contents or, later, for a code or id that the list already holds.
 * A successful import appends the campaign and selects it; a refused one must leave the list, the
 * selection and the saved file as they were.
 */
#include "core/campaign/screen/CampaignBackupTransfer.h"

#include "../sheets/SheetWorld.h"
#include "core/campaign/CampaignBackup.h"
#include "core/campaign/CampaignTestData.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

TEST(CampaignBackupTransfer, TheProposedNameIsOnePlainFile) {
    Campaign c;
    c.name = "Spinward";
    EXPECT_EQ(proposedBackupFileName(&c), "Spinward-backup.json");
    // A slash becomes a hyphen, so the name can't point into another folder.
    c.name = "Run/Two";
    EXPECT_EQ(proposedBackupFileName(&c), "Run-Two-backup.json");
    // Nothing is left of a name made of dots, so just the suffix remains. A null campaign gets the
    // word "Campaign" instead.
    c.name = "..";
    EXPECT_EQ(proposedBackupFileName(&c), "-backup.json");
    EXPECT_EQ(proposedBackupFileName(nullptr), "Campaign-backup.json");
}

TEST(CampaignBackupTransfer, ExportThenDeleteThenImportGivesTheCampaignBack) {
    SheetWorld world;
    const Uuid ysolde = world.traveller("Ysolde");
    const Uuid id = world.campaign("SPIN", {{"Ann", ysolde}});
    world.campaign("OTHER", {}, false);
    (void)world.store->edit(id, [](Campaign& c) {
        c.commonCredits = 12345;
        CampaignNote n;
        n.title = "Arrival";
        c.notes.push_back(n);
    });
    // Copied before the removal, so the imported campaign can be compared with it field by field.
    const Campaign original = world.campaignOf(id);
    const auto file = world.root / "Spinward-backup.json";
    ASSERT_TRUE(writeCampaignBackup(&original, file, world.log));
    EXPECT_TRUE(world.log.contains("Campaign exported to: " + file.string()));

    // Importing it while it is still there is refused by its code.
    auto read = readImportedBackup(file);
    ASSERT_TRUE(read) << read.error();
    // The parsed backup is passed without being moved from, so the same value can be imported
    // again below.
    EXPECT_EQ(importCampaign(*world.store, world.manager.get(), *read).error(),
              "A campaign with code 'SPIN' already exists. Please delete or rename the existing campaign first.");

    ASSERT_TRUE(world.store->remove(id));
    // The selection has moved to OTHER, so finding SPIN selected later shows that the import
    // itself selected it.
    EXPECT_EQ(world.store->selectedCampaignCode(), "OTHER");
    ASSERT_TRUE(importCampaign(*world.store, world.manager.get(), *read));
    const Campaign* back = world.store->find(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->code, "SPIN");
    EXPECT_EQ(back->players, original.players);
    EXPECT_EQ(back->commonCredits, 12345);
    ASSERT_EQ(back->notes.size(), 1u);
    EXPECT_EQ(back->notes[0], original.notes[0]);
    EXPECT_EQ(world.store->selectedCampaignCode(), "SPIN");
    EXPECT_EQ(world.selectedCodeFile(), "SPIN");
    EXPECT_EQ(world.campaignsOnDisk().size(), 2u);
    EXPECT_EQ(world.store->campaigns().back().id, id);  // appended

    // With no campaign the write fails with a logged message and must not leave an empty file
    // behind.
    EXPECT_FALSE(writeCampaignBackup(nullptr, world.root / "none.json", world.log));
    EXPECT_TRUE(world.log.contains("Export failed: The file couldn't be saved."));
    EXPECT_FALSE(std::filesystem::exists(world.root / "none.json"));
}

TEST(CampaignBackupTransfer, BadBackupsAreRefusedInOrderWithTheListUnchanged) {
    SheetWorld world;
    // SPIN supplies the taken code and id. KEEP is added after it and is the selection that failed
    // imports must preserve.
    const Uuid taken = world.campaign("SPIN");
    world.campaign("KEEP");
    const auto folder = world.root / "in";
    std::filesystem::create_directories(folder);

    // A free code with a taken id reaches the id check. The next campaign clashes on both, which
    // shows that the code is checked first.
    Campaign sameId = testing::made("FRESH");
    sameId.id = taken;
    Campaign sameCodeAndId = testing::made("SPIN");
    sameCodeAndId.id = taken;
    const Campaign spinCopy = testing::made("SPIN");
    // This is a campaign in the form the saved list uses, which the backup reader must refuse.
    const std::string listObject = testing::campaignJson(R"(, "created": "2024-05-06T07:08:09Z")");
    struct Case {
        const char* name;
        std::string bytes;
        std::string error;  // the whole message, or its start when it ends in "…"
    };
    const Case cases[] = {
        {"empty", "", "Failed to import campaign: The data isn't valid JSON…"},
        {"not JSON", "{campaign", "Failed to import campaign: The data isn't valid JSON…"},
        {"a required key missing", R"({"name": "A", "code": "A"})", "Failed to import campaign: …"},
        {"an object of the list", listObject, "Failed to import campaign: …"},
        {"the code taken", *encodeCampaignBackup(&spinCopy),
         "A campaign with code 'SPIN' already exists. Please delete or rename the existing campaign first."},
        {"code and id taken: the code is told", *encodeCampaignBackup(&sameCodeAndId),
         "A campaign with code 'SPIN' already exists. Please delete or rename the existing campaign first."},
        {"the id taken", *encodeCampaignBackup(&sameId),
         "A campaign with the same id already exists (code 'FRESH'). Please delete it first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = folder / (std::string(c.name) + ".json");
        testing::TempFolder::write(file, c.bytes);
        const auto listBefore = world.campaignsFile();
        // The lambda folds reading and importing into one Status, so a refusal at either step is
        // compared in the same way.
        Status outcome = [&]() -> Status {
            auto read = readImportedBackup(file);
            if (!read)
                return fail(read.error());
            return importCampaign(*world.store, world.manager.get(), std::move(*read));
        }();
        ASSERT_FALSE(outcome);
        // The ellipsis takes three bytes in UTF-8, so cutting three characters off the end leaves
        // the prefix to compare: "Failed to import campaign: …" checks just the part up to the
        // space.
        if (c.error.ends_with("…"))
            EXPECT_TRUE(outcome.error().starts_with(c.error.substr(0, c.error.size() - 3))) << outcome.error();
        else
            EXPECT_EQ(outcome.error(), c.error);
        EXPECT_EQ(world.store->campaigns().size(), 2u);
        EXPECT_EQ(world.store->selectedCampaignCode(), "KEEP");
        // Comparing the file's content also catches a rewrite that leaves the count and the
        // selection alone.
        EXPECT_EQ(world.campaignsFile(), listBefore);
    }
    // Letter case tells codes apart.
    auto spin = testing::made("spin");
    // SPIN is still in the list, so this succeeds only if "spin" counts as a different code.
    ASSERT_TRUE(importCampaign(*world.store, world.manager.get(), spin));
    EXPECT_EQ(world.store->selectedCampaignCode(), "spin");
}

TEST(CampaignBackupTransfer, AnImportOfAnUnknownUniverseIsSelectedAndTheOpenOneStays) {
    SheetWorld world;
    const Uuid open = world.universe().id();
    // The random universe id doesn't match the open universe. The import must still succeed and
    // select FAR without switching universes.
    ASSERT_TRUE(importCampaign(*world.store, world.manager.get(), testing::made("FAR", Uuid::random())));
    world.settle();
    EXPECT_EQ(world.store->selectedCampaignCode(), "FAR");
    EXPECT_EQ(world.universe().id(), open);
}

}  // namespace
}  // namespace orv
