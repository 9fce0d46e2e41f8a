// The edit campaign sheet's form: loading, the name check with the campaign itself skipped,
// the universe picker and Save.

#include "core/campaign/sheets/EditCampaignForm.h"

#include "core/campaign/sheets/SheetWorld.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

// Members are initialised in the order they are declared, so world has to stand before the two ids
// it creates. The edited campaign is made first, which is why the tests find it at position 0 on
// disk.
struct EditCampaignFormTest : ::testing::Test {
    SheetWorld world;
    Uuid edited = world.campaign("SPIN");
    Uuid other = world.campaign("CORE", {}, false);

    void SetUp() override {
        world.store->edit(edited, [](Campaign& c) {
            c.name = "Spinward Run";
            c.description = "Old text.";
        });
        world.store->edit(other, [](Campaign& c) { c.name = "Core Route"; });
    }
};

TEST_F(EditCampaignFormTest, LoadsTheCampaignAndChecksTheNameOnce) {
    // Neither the length nor the letter case suits the code field. The form shows it unfiltered,
    // and it does not stand in the way of saving.
    world.store->edit(edited, [](Campaign& c) { c.code = "spin-long"; });  // as stored, whatever it is
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    EXPECT_EQ(form.name(), "Spinward Run");
    EXPECT_EQ(form.code(), "spin-long");
    EXPECT_EQ(form.description, "Old text.");
    // The loaded name equals a stored one, its own, which must not count as taken.
    EXPECT_EQ(form.nameError(), std::nullopt);
    EXPECT_TRUE(form.canSave());
}

TEST_F(EditCampaignFormTest, TheNameCheck) {
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    struct Case {
        std::string typed;
        bool taken;
        bool canSave;
    };
    // Letter case and surrounding blanks, the no-break space included, do not make a taken name
    // free, while the campaign's own name passes in any case. A blank name shows no error and
    // still cannot be saved, so canSave is more than the absence of an error.
    const Case cases[] = {
        {"Spinward Run", false, true},
        {"SPINWARD RUN", false, true},
        {"core route", true, false},
        {" \tCORE ROUTE\u00a0", true, false},
        {"", false, false},
        {"   ", false, false},
        {"Spinward Return", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form.setName(c.typed);
        EXPECT_EQ(form.nameMessage().error, c.taken);
        EXPECT_EQ(form.canSave(), c.canSave);
    }
}

TEST_F(EditCampaignFormTest, SaveWritesTheDraftsOverTheCampaignInOneEdit) {
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    form.setName("  Spinward Marches ");
    form.description = " New\ntext ";
    // Changed elsewhere while the sheet is open: the drafts win.
    world.store->edit(edited, [](Campaign& c) { c.description = "Elsewhere."; });
    // Listens from here on, after the edit made elsewhere, so the one change counted below is the
    // save.
    testing::Changes changes(*world.store);
    ASSERT_TRUE(form.save());
    world.settle();
    const Campaign& c = world.campaignOf(edited);
    EXPECT_EQ(c.name, "Spinward Marches");
    // Only the name is trimmed; the description keeps its blanks and line break as typed.
    EXPECT_EQ(c.description, " New\ntext ");
    EXPECT_EQ(c.code, "SPIN");
    EXPECT_EQ(changes.seen.size(), 1u);
    EXPECT_EQ(world.campaignsOnDisk().at(0).name, "Spinward Marches");
    EXPECT_EQ(world.store->selectedCampaignCode(), "SPIN");
}

TEST_F(EditCampaignFormTest, ACampaignWithoutAUniverseIsSetInTheOpenOne) {
    world.store->edit(edited, [](Campaign& c) { c.universeID.reset(); });
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    // The open universe is offered as the choice, and saving stores it though nobody picked it.
    EXPECT_EQ(form.universe().shownID(), world.universe().id());
    ASSERT_TRUE(form.save());
    EXPECT_EQ(world.campaignOf(edited).universeID, world.universe().id());
}

TEST_F(EditCampaignFormTest, AUniverseNoLongerListedStaysAndOpensNothing) {
    const Uuid gone = Uuid::random();
    world.store->edit(edited, [&](Campaign& c) { c.universeID = gone; });
    const Uuid open = world.universe().id();
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    // The id matches no row, so the picker has no selection and shows the raw id as its
    // placeholder. Saving keeps that id instead of replacing it with the open universe.
    EXPECT_EQ(form.universe().shownRow(), std::nullopt);
    EXPECT_EQ(form.universe().placeholderText(), gone.toString());
    ASSERT_TRUE(form.save());
    world.settle();
    EXPECT_EQ(world.campaignOf(edited).universeID, gone);
    EXPECT_EQ(world.universe().id(), open);
}

TEST_F(EditCampaignFormTest, ChoosingAnotherListedUniverseOpensIt) {
    const Uuid first = world.universe().id();
    world.manager->createUniverse("Second");
    world.settle();
    // Creating a universe also opens it, so its id can be read here. The first one is then opened
    // again, because otherwise choosing the second would change nothing and the test would prove
    // little.
    const Uuid second = world.universe().id();
    world.manager->openUniverse(first);
    world.settle();
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    const auto& rows = form.universe().rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == second)
            form.universe().choose(i);
    // Stops the test if the loop found no row for the second universe; nothing would have been
    // chosen then.
    ASSERT_EQ(form.universe().shownID(), second);
    EXPECT_EQ(form.universe().placeholderText(), "");
    ASSERT_TRUE(form.save());
    world.settle();
    // Saving does two things: it stores the id in the campaign and opens the universe chosen.
    EXPECT_EQ(world.universe().id(), second);
    EXPECT_EQ(world.campaignsOnDisk().at(0).universeID, second);
}

TEST_F(EditCampaignFormTest, WithoutSaveNothingChangesOrIsWritten) {
    const auto before = world.campaignsFile();
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    form.setName("Something Else");
    form.description = "Drafted.";
    // Name, description and universe are drafts held by the form; none of them reaches the store
    // before save().
    form.universe().setSelectedUniverseID(Uuid::random());
    EXPECT_EQ(world.campaignOf(edited).name, "Spinward Run");
    EXPECT_EQ(world.campaignOf(edited).description, "Old text.");
    EXPECT_EQ(world.campaignsFile(), before);
}

TEST_F(EditCampaignFormTest, ACampaignDeletedMeanwhileCannotBeSaved) {
    EditCampaignForm form(*world.store, *world.manager, edited);
    ASSERT_TRUE(form.load());
    world.store->remove(edited);
    // The form loaded while the campaign existed, so canSave() has to look it up again instead of
    // relying on that load.
    EXPECT_FALSE(form.canSave());
    EXPECT_EQ(form.save().error(), EditCampaignForm::kGoneText);
    // Just the other campaign is left: the refused save did not bring the deleted one back.
    EXPECT_EQ(world.store->campaigns().size(), 1u);
    // A form opened for an id that is gone reports it from load().
    EXPECT_FALSE(EditCampaignForm(*world.store, *world.manager, edited).load());
}

}  // namespace
}  // namespace orv
