/*
 * Exercises the session behind the Travellers screen without a window: which records the crew and
 * NPC lists hold, what the pane shows, and how steps and deletions reach the file. The lists are
 * computed from the universe through a cache, so tests change the universe directly and read the
 * lists again. Selection and the editing state together give the pane key. Dialogs and time are
 * scripted: an answer is queued before the call that asks, and a debounced save happens when the
 * scheduler is advanced, so the count of writes tells an immediate save from a waiting one.
 */
#include "TravellerListFixture.h"

#include "core/travellers/editing/TravellerListIndex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::namedTraveller;
using orv::testing::TempFolder;
using orv::testing::TravellerListFixture;
using Kind = TravellerSelection::Kind;
using Content = TravellerPaneKey::Content;
using namespace std::chrono_literals;

TEST(TravellerCrewRule, PlayersAndNpcsWhoseAdventureSaysCrewMember) {
    struct Case {
        const char* adventure;
        bool npc;
        bool crew;
    };
    // A PC is crew whatever its adventure says. An NPC is crew when the adventure contains "crew
    // member" in either case, even inside longer words, as in "Ex-crew membership". The gap must
    // be exactly one space: none, two or a tab don't match.
    const Case cases[] = {
        {"", false, true},
        {"anything at all", false, true},
        {"Crew member", true, true},
        {"hired crew member", true, true},
        {"CREW MEMBER", true, true},
        {"Ex-crew membership", true, true},
        {"crewmember", true, false},
        {"crew  member", true, false},
        {"crew\tmember", true, false},
        {"", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.adventure);
        EXPECT_EQ(isCrew(namedTraveller("A", c.npc, c.adventure, "Regina")), c.crew);
    }
}

TEST(TravellerSort, RawValuesNameTheCases) {
    // Each sort order must survive the trip to its raw value and back. The lookup is exact, so
    // "Name" with a capital and the empty string give no value rather than a default.
    for (TravellerSort sort : kAllTravellerSorts)
        EXPECT_EQ(travellerSortNamed(toString(sort)), sort);
    EXPECT_EQ(toString(TravellerSort::adventure), "adventure");
    EXPECT_FALSE(travellerSortNamed("Name").has_value());
    EXPECT_FALSE(travellerSortNamed("").has_value());
}

TEST_F(TravellerListFixture, TheCrewIsInNameOrderAndNeverFiltered) {
    // Mara and the second Zed are NPCs whose adventure makes them crew. Orin's "crewmember" lacks
    // the space, which leaves him the one NPC in the other list.
    auto& s = open({namedTraveller("alice"), namedTraveller("Zed"), namedTraveller("Mara", true, "Crew Member", "Far"),
                    namedTraveller("Zed", true, "hired crew member"), namedTraveller(""),
                    namedTraveller("Orin", true, "crewmember", "Regina")});
    // Upper case before lower case, an empty name first, equal names in universe order.
    EXPECT_EQ(names(s.crew()), (std::vector<std::string>{"", "Mara", "Zed", "Zed", "alice"}));
    // Both Zeds show the same name, so the npc flag tells them apart: index 2 must be the PC,
    // which comes first in the universe.
    EXPECT_FALSE(stored(s.crew()[2]).npc);
    EXPECT_EQ(names(s.npcs()), std::vector<std::string>{"Orin"});
    s.setSearchText("nobody");
    EXPECT_EQ(s.crew().size(), 5u) << "the search never narrows the crew";
    EXPECT_TRUE(s.npcs().empty());
}

TEST_F(TravellerListFixture, HereKeepsTheNpcsAtTheSelectedCampaignsSystem) {
    // Must come before open(), which builds the campaign state from this list. The second
    // AT-REGINA campaign has another system, so picking the wrong one of the two would leave the
    // list empty.
    campaignsAre({{"AT-REGINA", "Regina"}, {"NO-HEX", std::nullopt}, {"UNNAMED", ""}, {"AT-REGINA", "Efate"}});
    // A location matches when the whole text equals the system's name, ignoring case: "regina" and
    // "REGINA" do. A longer name, a leading space, an empty location and an accented letter don't.
    auto& s = open({namedTraveller("a", true, "", "regina"), namedTraveller("b", true, "", "Regina Highport"),
                    namedTraveller("c", true, "", " Regina"), namedTraveller("d", true, "", ""),
                    namedTraveller("e", true, "", "REGINA"), namedTraveller("f", true, "", "Régina")});
    const std::vector<std::string> everyone{"a", "b", "c", "d", "e", "f"};
    struct Case {
        std::optional<std::string> code;
        std::vector<std::string> here;
    };
    // Without a campaign, a hex or a system name there is no place to compare with, so Here keeps
    // everyone instead of hiding everyone.
    const Case cases[] = {
        {std::nullopt, everyone},
        {"NO-HEX", everyone},
        {"UNNAMED", everyone},
        {"AT-REGINA", {"a", "e"}},  // the first campaign with the code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or("no campaign"));
        campaigns->setSelectedCampaignCode(c.code);
        EXPECT_TRUE(s.showsLocationOnly());
        EXPECT_EQ(s.locationFilterTitle(), "Here");
        EXPECT_EQ(names(s.npcs()), c.here);
    }
    // The loop ended with AT-REGINA selected, so All has a filter to lift, and toggling back must
    // bring the same two NPCs again.
    s.toggleLocationOnly();
    EXPECT_EQ(s.locationFilterTitle(), "All");
    EXPECT_EQ(names(s.npcs()), everyone) << "All ignores the campaign's location";
    s.toggleLocationOnly();
    EXPECT_EQ(names(s.npcs()), (std::vector<std::string>{"a", "e"}));
}

TEST_F(TravellerListFixture, TheSearchIsTrimmedAndLooksInNameLocationAndAdventure) {
    // No campaign is selected, so the location filter keeps everyone and the search alone narrows
    // the list. Regis would match "reg" but is a PC, and so never among the NPCs.
    auto& s = open({namedTraveller("Greg", true), namedTraveller("Ana", true, "", "Regina"),
                    namedTraveller("Bo", true, "The REGENT's bill"), namedTraveller("Cy", true, "Salvage", "Efate"),
                    namedTraveller("Dé", true), namedTraveller("Regis")});
    struct Case {
        const char* search;
        std::vector<std::string> found;
    };
    // "reg" finds Ana by location, Bo by "REGENT" in the adventure and Greg inside the name. The
    // search text must lie within one field: "salvage efate" finds nobody, although Cy has one
    // word in each of two fields. Case is ignored for accented letters too, so "DÉ" finds "Dé".
    const Case cases[] = {
        {"  reg \n", {"Ana", "Bo", "Greg"}},
        {"", {"Ana", "Bo", "Cy", "Dé", "Greg"}},
        {" \t ", {"Ana", "Bo", "Cy", "Dé", "Greg"}},
        {"salvage efate", {}},
        {"DÉ", {"Dé"}},
        {"de", {}},  // accents count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        s.setSearchText(c.search);
        EXPECT_EQ(s.searchText(), c.search) << "kept as typed";
        EXPECT_EQ(names(s.npcs()), c.found);
    }
}

TEST_F(TravellerListFixture, NpcsSortByTheChosenFieldEmptyFirstTiesInUniverseOrder) {
    // The ties are d and e, without a location, and b and c, which share both location and
    // adventure. A sort that isn't stable could swap them.
    auto& s = open({namedTraveller("b", true, "Zeta", "Efate"), namedTraveller("a", true, "", "Regina"),
                    namedTraveller("d", true, "alpha", ""), namedTraveller("c", true, "Zeta", "Efate"),
                    namedTraveller("e", true, "Beta", "")});
    EXPECT_EQ(s.sortOrder(), TravellerSort::name);
    EXPECT_EQ(names(s.npcs()), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    s.setSortOrder(TravellerSort::location);
    EXPECT_EQ(names(s.npcs()), (std::vector<std::string>{"d", "e", "b", "c", "a"}));
    s.setSortOrder(TravellerSort::adventure);
    // Upper case sorts before lower case here as in names, so "alpha" comes after "Zeta": empty
    // (a), Beta (e), Zeta (b, c), alpha (d).
    EXPECT_EQ(names(s.npcs()), (std::vector<std::string>{"a", "e", "b", "c", "d"}));
}

TEST_F(TravellerListFixture, TheListsFollowTheUniverseComputingOnlyWhatChanged) {
    Traveller npc = namedTraveller("Nia", true, "Salvage");
    auto& s = open({namedTraveller("Al"), npc, namedTraveller("Bo", true)});
    std::vector<TravellerListSession::Change> told;
    auto connection = s.changed.connect([&](TravellerListSession::Change c) { told.push_back(c); });
    EXPECT_EQ(names(s.npcs()), (std::vector<std::string>{"Bo", "Nia"}));
    // Taken after the lists have been read once, so the first indexing of all three records isn't
    // counted and the difference below is the edit's alone.
    const std::size_t built = cache->entriesBuilt();

    // The new adventure text contains "crew member", which moves Nia from the NPCs to the crew.
    // Both lists change, yet listeners are told once.
    saved.universe->edit<Traveller>(npc.id, [](Traveller& t) { t.adventure = "crew member now"; });
    EXPECT_EQ(names(s.crew()), (std::vector<std::string>{"Al", "Nia"}));
    EXPECT_EQ(names(s.npcs()), std::vector<std::string>{"Bo"});
    EXPECT_EQ(cache->entriesBuilt(), built + 1) << "only the changed Traveller was indexed again";
    EXPECT_EQ(told, std::vector<TravellerListSession::Change>{TravellerListSession::Change::lists});

    // The title has no part in the rows, so this edit reaches the session without a second
    // notification.
    saved.universe->edit<Traveller>(npc.id, [](Traveller& t) { t.title = "Captain"; });
    EXPECT_EQ(told.size(), 1u) << "same rows: nothing to tell";

    saved.universe->setTravellers({}, SaveMode::none);
    EXPECT_FALSE(s.hasTravellers());
    EXPECT_TRUE(s.crew().empty());
}

TEST_F(TravellerListFixture, SelectionTransitions) {
    const Traveller a = namedTraveller("A");
    const Traveller b = namedTraveller("B");
    auto& s = open({a, b});
    EXPECT_FALSE(s.selection().has_value());
    // A default-constructed key stands for the placeholder, the pane shown when nothing is
    // selected.
    EXPECT_EQ(s.paneKey(), TravellerPaneKey{});

    s.select(TravellerSelection::existing(a.id));
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::detail, a.id}));
    s.editSelectedTraveller();
    EXPECT_TRUE(s.isEditingSelectedTraveller());
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::editor, a.id}));
    // Selecting the current row again must not end editing, or a second click on it would close
    // the editor with its unsaved input.
    s.select(TravellerSelection::existing(a.id));  // the same row again keeps the editor
    EXPECT_TRUE(s.isEditingSelectedTraveller());
    s.editingCancelled();
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::detail, a.id}));
    s.editSelectedTraveller();
    s.select(TravellerSelection::existing(b.id));  // another row leaves the editor
    EXPECT_FALSE(s.isEditingSelectedTraveller());
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::detail, b.id}));
    s.editSelectedTraveller();
    s.travellerSaved(b.id);  // the editor's save: its detail view
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::detail, b.id}));

    s.select(TravellerSelection::newTraveller());
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::newTraveller, {}}));
    s.editSelectedTraveller();  // only an existing Traveller is edited
    EXPECT_FALSE(s.isEditingSelectedTraveller());
    // A save reported while a new Traveller is being made moves the selection to the stored
    // record; the package below does the same. Without that, the pane would keep showing the form.
    s.travellerSaved(a.id);  // the new Traveller stored
    EXPECT_EQ(s.selection(), TravellerSelection::existing(a.id));

    s.select(TravellerSelection::package());
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::package, {}}));
    s.packageCancelled();
    EXPECT_FALSE(s.selection().has_value());
    s.select(TravellerSelection::package());
    s.travellerSaved(b.id);
    EXPECT_EQ(s.selection(), TravellerSelection::existing(b.id));

    // A Traveller removed elsewhere: the placeholder, the selection kept.
    saved.universe->remove<Traveller>(b.id);
    EXPECT_EQ(s.paneKey(), TravellerPaneKey{});
    EXPECT_EQ(s.selection(), TravellerSelection::existing(b.id));

    // The id counts in a comparison of existing Travellers alone: two newTraveller selections are
    // equal even when one carries a random id.
    EXPECT_EQ(TravellerSelection::newTraveller(), (TravellerSelection{Kind::newTraveller, Uuid::random()}));
    EXPECT_FALSE(TravellerSelection::existing(a.id) == TravellerSelection::existing(b.id));
}

TEST_F(TravellerListFixture, DeletingAsksFirstAndRemovesThePortraitAndTheRecord) {
    Traveller a = namedTraveller("Jamison");
    a.pictureName = "A.png";
    Traveller b = namedTraveller("");
    b.pictureName = "B.png";
    Traveller twin = namedTraveller("Twin");
    // Deletion goes by id, so the request for Jamison below must take this record along, leaving C
    // as the whole crew.
    twin.id = a.id;  // a second record with the same id goes too
    TempFolder::write(portraits().folder() / "A.png", "a");
    TempFolder::write(portraits().folder() / "B.png", "b");
    auto& s = open({a, b, twin, namedTraveller("C")});
    s.select(TravellerSelection::existing(a.id));

    // The answer is queued before the request because requestDelete() asks during the call.
    dialogs.confirmWith(false);
    s.requestDelete(b.id);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Delete Traveller");
    // An empty name would leave bare quotes in the question, so "this Traveller" takes its place.
    EXPECT_EQ(dialogs.asked[0].message, "Delete \"this Traveller\"? This can't be undone.");
    EXPECT_EQ(dialogs.asked[0].button, "Delete");
    EXPECT_TRUE(dialogs.asked[0].destructive);
    EXPECT_EQ(saved.universe->travellers().size(), 4u) << "Cancel keeps the Traveller";
    EXPECT_TRUE(std::filesystem::exists(portraits().folder() / "B.png")) << "and its portrait";
    EXPECT_EQ(saved.writes, 0);

    dialogs.confirmWith(true);
    s.requestDelete(b.id);  // another than the selected one
    EXPECT_EQ(saved.writes, 1) << "saved at once";
    EXPECT_FALSE(std::filesystem::exists(portraits().folder() / "B.png"));
    // Deleting a row other than the selected one must leave the selection and the pane as they
    // were.
    EXPECT_EQ(s.selection(), TravellerSelection::existing(a.id));
    EXPECT_EQ(s.paneKey(), (TravellerPaneKey{Content::detail, a.id}));

    dialogs.confirmWith(true);
    s.requestDelete(a.id);
    EXPECT_EQ(dialogs.asked.back().message, "Delete \"Jamison\"? This can't be undone.");
    EXPECT_EQ(names(s.crew()), std::vector<std::string>{"C"});
    // A deletion made through the session clears the selection, unlike a removal made directly in
    // the universe, which keeps it and shows the placeholder.
    EXPECT_FALSE(s.selection().has_value());
    EXPECT_FALSE(std::filesystem::exists(portraits().folder() / "A.png"));
    EXPECT_EQ(saved.writes, 2);
    // Both confirmations and the refusal were used, so no question was skipped.
    EXPECT_TRUE(dialogs.scriptUsedUp());

    // A portrait already gone: the record still goes and is saved.
    Traveller c = stored(s.crew()[0]);
    c.pictureName = "gone.png";
    // Deletes without a question, since the script has no answers left. The missing picture name
    // comes from the record passed in: c is a local copy, and the stored record doesn't have that
    // name.
    s.deleteTraveller(c);
    EXPECT_TRUE(saved.universe->travellers().empty());
    EXPECT_EQ(saved.writes, 3);
}

TEST_F(TravellerListFixture, TheBindingWritesOneCurrentValueInPlaceAndSavesAfterTheDebounce) {
    Traveller a = namedTraveller("A");
    auto& s = open({a, namedTraveller("B")});
    // The binding is made once and used to the end of the test, even after its record is deleted,
    // so it must look the record up by id on each use.
    const TravellerBinding binding = s.binding(a.id);

    // A change made elsewhere meanwhile survives: only the value stepped is written.
    saved.universe->edit<Traveller>(a.id, [](Traveller& t) { t.notes = "edited elsewhere"; }, SaveMode::none);
    EXPECT_TRUE(binding.setCurrentValue(Characteristic::dex, 5));
    EXPECT_EQ(stored(a.id).currentDEX, 5) << "in the universe at once";
    EXPECT_EQ(stored(a.id).notes, "edited elsewhere");
    EXPECT_EQ(binding.read().currentDEX, 5);
    // Still zero: the edit above used SaveMode::none, and the step is waiting for its debounce.
    EXPECT_EQ(saved.writes, 0);
    saved.scheduler.advance(300ms);
    EXPECT_TRUE(binding.setCurrentValue(Characteristic::dex, 4));
    saved.scheduler.advance(300ms);
    EXPECT_EQ(saved.writes, 0) << "a later step restarts the wait";
    // The steps fall at 0 and 300 ms. At 600 ms the first is long due but the second has waited
    // just 300 ms, so nothing is written; at 700 ms, 400 ms after the second step, a single save
    // holds the last value, 4.
    saved.scheduler.advance(100ms);
    EXPECT_EQ(saved.writes, 1);
    EXPECT_EQ(stored(a.id, true).currentDEX, 4);

    // A delete within the wait saves at once and leaves no debounced save behind.
    EXPECT_TRUE(binding.setCurrentValue(Characteristic::str, 2));
    dialogs.confirmWith(true);
    s.requestDelete(a.id);
    EXPECT_EQ(saved.writes, 2);
    // An empty queue shows that the waiting save was cancelled, not merely overtaken by the
    // delete's own save.
    EXPECT_EQ(saved.scheduler.pendingCount(), 0u);
    ASSERT_NE(saved.reread(), nullptr);
    EXPECT_EQ(saved.reread()->travellers().size(), 1u);

    // The record has gone: a blank one with its id is read, and a write is dropped.
    EXPECT_FALSE(binding.setCurrentValue(Characteristic::str, 1));
    // Reading must stay possible after the delete, since a view may still hold the binding. The
    // result is a default record (species "Human", current STR 7) under the old id, and it isn't
    // added to the universe.
    const Traveller blank = binding.read();
    EXPECT_EQ(blank.id, a.id);
    EXPECT_EQ(blank.name, "");
    EXPECT_EQ(blank.species, "Human");
    EXPECT_EQ(blank.currentSTR, 7);
    // Longer than the debounce: a refused write must not have scheduled a save either.
    saved.scheduler.advance(1s);
    EXPECT_EQ(saved.writes, 2);
}

}  // namespace
}  // namespace orv
