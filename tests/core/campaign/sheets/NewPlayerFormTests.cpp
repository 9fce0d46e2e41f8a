// The new player sheet's form: the name check against the roster, the Travellers offered, the
// enabling of Add and what Add writes.

#include "core/campaign/sheets/NewPlayerForm.h"

#include "core/campaign/sheets/SheetWorld.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

TEST(NewPlayerForm, ANameOnTheRosterInAnyCaseOrBlanksIsTaken) {
    SheetWorld world;
    const Uuid t = world.traveller("Kira");
    // Both slots name the same Traveller, which does not matter here: the cases vary the player's
    // name only.
    world.campaign("SPIN", {{"Alice", t}, {" Bj\u00f6rn ", t}});
    NewPlayerForm form(*world.store, *world.manager);
    form.reset();
    // With a Traveller chosen, canAdd() below turns on the name alone. This one is already on the
    // roster and is accepted all the same, so keeping such Travellers out is left to the list that
    // is offered.
    form.selection = TravellerChoice::existing(t);
    struct Case {
        std::string typed;
        bool taken;
        bool canAdd;
    };
    // Names are compared without case and outer blanks, and in a normalised form: "o" followed by
    // U+0308 must equal the stored single character. Blank and empty names show the plain hint,
    // not an error, but still block Add.
    const Case cases[] = {
        {"alice", true, false},
        {"ALICE", true, false},
        {"  Alice\u00a0\t", true, false},
        {"Alicia", false, true},
        {"bjo\u0308rn", true, false},  // decomposed, against a stored name with blanks
        {"Alice\n", false, true},     // a line break is not trimmed
        {"   ", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form.setPlayerName(c.typed);
        const FieldMessage expected = c.taken ? FieldMessage{std::string(NewPlayerForm::kNameTaken), true}
                                              : FieldMessage{std::string(NewPlayerForm::kNameHint), false};
        EXPECT_EQ(form.nameMessage(), expected);
        EXPECT_EQ(form.canAdd(), c.canAdd);
    }
}

TEST(NewPlayerForm, TheTravellerChoiceDecidesWhetherAddIsPossible) {
    SheetWorld world;
    const Uuid t = world.traveller("Kira");
    world.campaign("SPIN");
    NewPlayerForm form(*world.store, *world.manager);
    form.reset();
    // A free name is set first, so the Traveller choice alone decides canAdd() below.
    form.setPlayerName("Alice");
    struct Case {
        const char* name;
        TravellerChoice choice;
        std::string newName;
        bool canAdd;
    };
    // The new Traveller's name counts only when a new one is to be created. "Zara" does not help
    // while nothing is chosen, and an existing Traveller needs no name. Blanks count as no name.
    const Case cases[] = {
        {"nothing chosen", TravellerChoice::none(), "Zara", false},
        {"an existing Traveller", TravellerChoice::existing(t), "", true},
        {"a new one without a name", TravellerChoice::created(), "", false},
        {"a new one named with blanks", TravellerChoice::created(), " \t", false},
        {"a new one named", TravellerChoice::created(), "Zara", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both are plain fields without a setter, so canAdd() has to work out its answer from them
        // at each call.
        form.selection = c.choice;
        form.newTravellerName = c.newName;
        EXPECT_EQ(form.canAdd(), c.canAdd);
    }
}

TEST(NewPlayerForm, OffersTheTravellersNotOnThisRosterInCodePointOrder) {
    SheetWorld world;
    const Uuid bob = world.traveller("bob");
    const Uuid carl = world.traveller("Carl");
    const Uuid unnamed = world.traveller("");
    const Uuid onRoster = world.traveller("Anna");
    const Uuid elsewhere = world.traveller("Dana");
    const Uuid zed = world.traveller("Zed");
    // The last argument leaves this campaign unselected. Dana is on its roster and must still be
    // offered, since only the selected campaign's roster takes Travellers off the list.
    world.campaign("OTHR", {{"Pat", elsewhere}}, false);
    world.campaign("SPIN", {{"Sam", onRoster}});
    NewPlayerForm form(*world.store, *world.manager);
    const std::vector<NewPlayerForm::Offered> expected{
        {unnamed, std::string(NewPlayerForm::kUnnamed)}, {carl, "Carl"}, {elsewhere, "Dana"}, {zed, "Zed"}, {bob, "bob"}};
    EXPECT_EQ(form.availableTravellers(), expected);
}

TEST(NewPlayerForm, NothingIsOfferedWhenEveryTravellerIsOnTheRoster) {
    SheetWorld world;
    NewPlayerForm form(*world.store, *world.manager);
    // No Traveller and no campaign exist yet, and the list is simply empty. The same form is asked
    // again below without a reset, so the list must be built from the current data at each call.
    EXPECT_TRUE(form.availableTravellers().empty());
    const Uuid t = world.traveller("Kira");
    world.campaign("SPIN", {{"Alice", t}});
    EXPECT_TRUE(form.availableTravellers().empty());
}

TEST(NewPlayerForm, AddingANewTravellerWritesItAndThenTheRosterEntry) {
    SheetWorld world;
    const Uuid existing = world.traveller("Kira");
    const Uuid campaign = world.campaign("SPIN", {{"Alice", existing}});
    NewPlayerForm form(*world.store, *world.manager);
    form.reset();
    // The blanks are ignored when names are compared but stored as typed, for the player and for
    // the Traveller alike. A new campaign's name, by contrast, is trimmed.
    form.setPlayerName("  Bob ");
    form.selection = TravellerChoice::created();
    form.newTravellerName = " Zara ";
    ASSERT_TRUE(form.canAdd());
    ASSERT_TRUE(form.add());
    world.settle();

    const auto& travellers = world.universe().travellers();
    ASSERT_EQ(travellers.size(), 2u);
    // The new Traveller is appended, so it stands after Kira.
    const Traveller& zara = travellers.back();
    EXPECT_EQ(zara.name, " Zara ");
    EXPECT_EQ(zara.species, "Human");
    EXPECT_EQ(zara.age, 18);
    // The six characteristics and their current values all start at 7, so a new Traveller begins
    // with nothing lost.
    for (std::int64_t v : {zara.str, zara.dex, zara.end, zara.int_, zara.edu, zara.soc, zara.currentSTR,
                           zara.currentDEX, zara.currentEND, zara.currentINT, zara.currentEDU, zara.currentSOC})
        EXPECT_EQ(v, 7);
    EXPECT_EQ(zara.psi, 0);
    EXPECT_EQ(zara.currentPSI, 0);
    EXPECT_EQ(zara.cash, 0);
    EXPECT_EQ(zara.bank, 0);
    EXPECT_FALSE(zara.npc);
    EXPECT_TRUE(zara.training.name.empty());
    // The training entry needs an id of its own even while its name is empty.
    EXPECT_NE(zara.training.id, Uuid{});

    const Campaign& c = world.campaignOf(campaign);
    ASSERT_EQ(c.players.size(), 2u);
    const CampaignPlayer& entry = c.players.back();
    EXPECT_EQ(entry.playerName, "  Bob ");
    EXPECT_EQ(entry.travellerID, zara.id);
    // -1 means that no month has been set yet; fillUnsetMarkers() later replaces it with the
    // campaign's current month.
    EXPECT_EQ(entry.pensionAccruedMonth, -1);
    EXPECT_EQ(entry.monthlyPaymentAccruedMonth, -1);
    EXPECT_EQ(entry.livingExpensesAccruedMonth, -1);
    EXPECT_EQ(entry.salaryAccruedMonth, -1);

    // Both files hold it.
    const auto onDisk = world.universeOnDisk(world.universe().id());
    // The roster entry refers to the Traveller by id across two files. If only the campaign were
    // written, the entry would name a Traveller that cannot be found after a restart.
    ASSERT_TRUE(onDisk);
    EXPECT_NE(onDisk->find<Traveller>(zara.id), nullptr);
    EXPECT_EQ(world.campaignsOnDisk().at(0).players.back().travellerID, zara.id);
}

TEST(NewPlayerForm, AddingAnExistingTravellerLeavesTheUniverseUnwritten) {
    SheetWorld world;
    const Uuid kira = world.traveller("Kira");
    const Uuid campaign = world.campaign("SPIN");
    // Both baselines are taken after the set-up, so that making Kira and the campaign does not
    // count.
    const auto universeBefore = world.universeFileText(world.universe().id());
    const int savesBefore = world.universeSaves;
    NewPlayerForm form(*world.store, *world.manager);
    form.reset();
    form.setPlayerName("Alice");
    form.selection = TravellerChoice::existing(kira);
    ASSERT_TRUE(form.add());
    world.settle();
    // The count catches a save that rewrites the same content, which comparing the text below
    // would miss.
    EXPECT_EQ(world.universeSaves, savesBefore);
    EXPECT_EQ(world.universeFileText(world.universe().id()), universeBefore);
    EXPECT_EQ(world.universe().travellers().size(), 1u);
    EXPECT_EQ(world.campaignOf(campaign).players.at(0).travellerID, kira);
    EXPECT_EQ(world.campaignsOnDisk().at(0).players.size(), 1u);
}

TEST(NewPlayerForm, WithoutASelectedCampaignOrAChoiceAddChangesNothing) {
    SheetWorld world;
    const Uuid kira = world.traveller("Kira");
    // Made but not selected, so the first add() has a name and a Traveller but no roster to put
    // them on.
    const Uuid campaign = world.campaign("SPIN", {}, false);
    NewPlayerForm form(*world.store, *world.manager);
    form.reset();
    form.setPlayerName("Alice");
    form.selection = TravellerChoice::existing(kira);
    EXPECT_FALSE(form.add());
    // Now the campaign is there and the choice is taken away, so each refusal has a single cause.
    world.store->setSelectedCampaignCode("SPIN");
    form.selection = TravellerChoice::none();
    EXPECT_FALSE(form.add());
    EXPECT_TRUE(world.campaignOf(campaign).players.empty());
}

TEST(NewPlayerForm, ACampaignSetInAnotherUniverseTakesNoPlayersHere) {
    SheetWorld world;
    const Uuid kira = world.traveller("Kira");
    const Uuid campaign = world.campaign("SPIN");
    // A random id matches no universe here, so the campaign counts as belonging elsewhere although
    // it is selected.
    world.store->edit(campaign, [](Campaign& c) { c.universeID = Uuid::random(); });
    NewPlayerForm form(*world.store, *world.manager);
    form.reset();
    form.setPlayerName("Alice");
    form.selection = TravellerChoice::existing(kira);
    EXPECT_TRUE(form.campaignElsewhere());
    // The name itself is free; the hint about the other universe takes the place of the usual one
    // and is not marked as an error.
    EXPECT_EQ(form.nameMessage(), (FieldMessage{std::string(NewPlayerForm::kElsewhereHint), false}));
    EXPECT_FALSE(form.canAdd());
    // add() refuses by itself, so a caller that skips canAdd() still changes nothing.
    EXPECT_FALSE(form.add());
    EXPECT_TRUE(world.campaignOf(campaign).players.empty());
    // A campaign naming no universe takes players from the open one.
    world.store->edit(campaign, [](Campaign& c) { c.universeID.reset(); });
    EXPECT_TRUE(form.canAdd());
}

TEST(NewPlayerForm, ResetClearsEveryField) {
    SheetWorld world;
    const Uuid kira = world.traveller("Kira");
    world.campaign("SPIN", {{"Alice", kira}});
    NewPlayerForm form(*world.store, *world.manager);
    // "alice" clashes with the roster's "Alice", so there is a name error for reset() to clear
    // along with the fields.
    form.setPlayerName("alice");
    form.selection = TravellerChoice::created();
    form.newTravellerName = "Zara";
    form.reset();
    EXPECT_EQ(form.playerName(), "");
    EXPECT_EQ(form.selection, TravellerChoice::none());
    EXPECT_EQ(form.newTravellerName, "");
    EXPECT_EQ(form.nameError(), std::nullopt);
}

}  // namespace
}  // namespace orv
