// The new campaign sheet's form: its messages, its enabling and Create.

#include "core/campaign/sheets/NewCampaignForm.h"

#include "core/campaign/sheets/SheetWorld.h"
#include "core/model/UniverseDate.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

// The two hints are plain messages, not errors (their flag is false), yet Create stays off because
// the name and code are still empty. After appear() the universe picker stands on the open
// universe.
TEST(NewCampaignForm, AFreshSheetShowsTheHintsAndCannotCreate) {
    SheetWorld world;
    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    EXPECT_EQ(form.nameMessage(), (FieldMessage{std::string(campaignsheet::kNameHint), false}));
    EXPECT_EQ(form.codeMessage(), (FieldMessage{std::string(campaignsheet::kCodeHint), false}));
    EXPECT_FALSE(form.canCreate());
    EXPECT_EQ(form.universe().shownID(), world.universe().id());
}

TEST(NewCampaignForm, TheMessagesFollowTheCodeAsItIsTyped) {
    SheetWorld world;
    // This stored code is what the typed "spin" clashes with once it has been raised to upper
    // case.
    world.campaign("SPIN");
    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    // A usable name is set first, so canCreate() below depends on the code alone.
    form.setName("Trailing Edge");
    struct Step {
        std::string typed;
        std::string kept;
        FieldMessage message;
        bool canCreate;
    };
    // The form cleans the code before judging it. "ab-1" loses the hyphen and becomes "AB1", three
    // characters and so too short; "abcdef" is cut to "ABCD" and passes. An empty code brings back
    // the plain hint instead of a length error, but still blocks Create.
    const Step steps[] = {
        {"ab-1", "AB1", {std::string(campaignsheet::kCodeLength), true}, false},
        {"spin", "SPIN", {std::string(campaignsheet::kCodeTaken), true}, false},
        {"SPI", "SPI", {std::string(campaignsheet::kCodeLength), true}, false},
        {"", "", {std::string(campaignsheet::kCodeHint), false}, false},
        {"abcdef", "ABCD", {}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed);
        form.setCode(step.typed);
        EXPECT_EQ(form.code(), step.kept);
        EXPECT_EQ(form.codeMessage(), step.message);
        EXPECT_EQ(form.canCreate(), step.canCreate);
    }
}

TEST(NewCampaignForm, TheNameMustBeFreeAndNotBlank) {
    SheetWorld world;
    const Uuid alpha = world.campaign("ALPH");
    // The stored name is lower case, so "  Alpha " below clashes only if the check ignores both
    // case and outer blanks.
    world.store->edit(alpha, [](Campaign& c) { c.name = "alpha"; });
    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    form.setCode("BETA");
    form.setName(" \t ");
    // A blank name is no error to show, yet it blocks Create, so canCreate() asks for more than
    // the absence of nameError().
    EXPECT_EQ(form.nameError(), std::nullopt);
    EXPECT_FALSE(form.canCreate());
    form.setName("  Alpha ");
    EXPECT_EQ(form.nameMessage(), (FieldMessage{std::string(campaignsheet::kNameTaken), true}));
    EXPECT_FALSE(form.canCreate());
    form.setName("Beta");
    EXPECT_EQ(form.nameMessage(), (FieldMessage{std::string(campaignsheet::kNameHint), false}));
    EXPECT_TRUE(form.canCreate());
}

TEST(NewCampaignForm, WithNoCampaignsAnyNameAndFourCharactersCreate) {
    SheetWorld world;
    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    form.setName("x");
    // Four characters are counted, not bytes: in UTF-8 this code takes 2 + 2 + 2 + 1 = 7 bytes.
    // Raising to upper case must also work beyond ASCII.
    form.setCode("\u00e4\u00f6\u00fc1");
    EXPECT_EQ(form.code(), "\u00c4\u00d6\u00dc1");
    EXPECT_TRUE(form.canCreate());
}

TEST(NewCampaignForm, CreateAddsTheCampaignLastSelectsItAndWritesBothFiles) {
    SheetWorld world;
    world.campaign("OLDC");
    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    // The no-break space and the tab must go from the stored name, while the description below
    // keeps its blanks and line breaks as typed.
    form.setName("\u00a0 Trailing Edge \t");
    form.setCode("trl1");
    form.description = "  Far out.\n\nBeyond the rim.  ";
    ASSERT_TRUE(form.create());
    world.settle();

    ASSERT_EQ(world.store->campaigns().size(), 2u);
    // The new campaign goes to the end of the list, after OLDC, so back() is the one just made.
    const Campaign& made = world.store->campaigns().back();
    EXPECT_EQ(made.name, "Trailing Edge");
    EXPECT_EQ(made.code, "TRL1");
    EXPECT_EQ(made.description, "  Far out.\n\nBeyond the rim.  ");
    EXPECT_EQ(made.universeID, world.universe().id());
    // From here on these are starting values that the test never gave the form.
    EXPECT_EQ(timestampString(made.date), "12:00-001-1105");
    EXPECT_TRUE(made.isActive);
    EXPECT_TRUE(made.players.empty());
    EXPECT_EQ(made.commonCredits, 0);
    EXPECT_EQ(made.travelState, TravelState::landed);
    EXPECT_EQ(made.tradeSupplierBrokerSkill, 2);
    EXPECT_EQ(made.maintenanceAccruedMonth, -1);
    EXPECT_EQ(world.store->selectedCampaignCode(), "TRL1");

    // The selected code has a file of its own, so it is checked apart from the campaign list.
    EXPECT_EQ(world.selectedCodeFile(), "TRL1");
    const auto onDisk = world.campaignsOnDisk();
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk.back().code, "TRL1");
    EXPECT_EQ(onDisk.back().description, made.description);
}

TEST(NewCampaignForm, ACampaignInAnotherUniverseOpensItAfterTheFilesAreWritten) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    const Uuid first = world.universe().id();
    // Creating a universe also opens it, which is how its id can be read below. The first one is
    // then reopened, so that the campaign will name a universe other than the open one.
    world.manager->createUniverse("Far Frontier");
    world.settle();
    const Uuid far = world.universe().id();
    world.manager->openUniverse(first);
    world.settle();
    ASSERT_EQ(world.universe().id(), first);

    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    form.setName("Out There");
    form.setCode("FARX");
    const auto& rows = form.universe().rows();
    // The row is looked up by id because choose() takes a position and the order of the rows is
    // not assumed here.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& h) { return h.id == far; });
    ASSERT_NE(row, rows.end());
    form.universe().choose(static_cast<std::size_t>(row - rows.begin()));
    ASSERT_TRUE(form.create());
    world.settle();

    // One create() has to switch the universe, keep the new campaign selected through the switch
    // and record the universe as the last one used.
    EXPECT_EQ(world.universe().id(), far);
    EXPECT_EQ(world.store->selectedCampaign()->code, "FARX");
    EXPECT_EQ(world.selectedCodeFile(), "FARX");
    const auto onDisk = world.campaignsOnDisk();
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].universeID, far);
    EXPECT_EQ(world.settings.string("lastUniverseID"), far.toString());
}

TEST(NewCampaignForm, CreateChecksAgainstACampaignAddedMeanwhile) {
    SheetWorld world;
    NewCampaignForm form(*world.store, *world.manager);
    form.appear();
    form.setName("Twins");
    form.setCode("TWIN");
    // Create was possible at this point, so the refusal below shows that create() checks again
    // instead of relying on an earlier canCreate().
    ASSERT_TRUE(form.canCreate());
    world.campaign("TWIN");  // an import while the sheet is open
    // Read after the import, so an unchanged file means that the refused create() wrote nothing.
    const auto before = world.campaignsFile();
    EXPECT_EQ(form.create().error(), campaignsheet::kCodeTaken);
    EXPECT_EQ(form.codeMessage(), (FieldMessage{std::string(campaignsheet::kCodeTaken), true}));
    EXPECT_EQ(world.store->campaigns().size(), 1u);
    EXPECT_EQ(world.campaignsFile(), before);
}

TEST(NewCampaignForm, NothingIsCreatedBeforeTheCampaignsAreRead) {
    SheetWorld world(SheetWorld::Writes::inBackground);
    // A second store over its own folder. It shares the world's task queue, and as nothing settles
    // before the checks, its campaigns still count as unread.
    Gamemastering reading(Uuid::random(), {}, AppPaths{{}, world.root / "other"}, world.log,
                          GamemasteringThreads{world.tasks.get(), world.manager->writer()});
    NewCampaignForm form(reading, *world.manager);
    form.appear();
    form.setName("Early");
    form.setCode("ERLY");
    EXPECT_FALSE(form.canCreate());
    EXPECT_EQ(form.create().error(), Gamemastering::kNotLoadedText);
    // Work queued for the second store runs while that store still exists; it is destroyed before
    // the world.
    world.settle();
}

}  // namespace
}  // namespace orv
