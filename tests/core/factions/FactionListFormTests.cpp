/*
 * Checks the form that builds a faction list by ticking factions, and the rows and deletion that
 * go with stored lists. A FactionListForm keeps a name and a set of ticked ids; rows shows the
 * universe's factions sorted by name, while save stores the ticked ids in the universe's own
 * order. Creating clears the form, and editing replaces the list that has the same id. The fixture
 * stores three factions out of name order, so the two orders can be told apart.
 */
#include "core/factions/editing/FactionEdits.h"
#include "core/factions/editing/FactionListForm.h"
#include "core/factions/editing/FactionListRows.h"

#include "support/SavedUniverse.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

Faction named(std::string name, std::string shortName = {}) {
    Faction f;
    f.name = std::move(name);
    f.short_ = std::move(shortName);
    return f;
}

FactionList listOf(std::string name, std::vector<Uuid> ids) {
    FactionList list;
    list.name = std::move(name);
    list.factionIDs = std::move(ids);
    return list;
}

class FactionListFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextServices::setLocale("en_US");
        // Members are initialised before SetUp runs, so the factions exist here and their ids
        // match the stored copies. Beta is stored ahead of Alpha, which several expectations below
        // rely on.
        universe.setFactions({beta, alpha, gamma}, SaveMode::none);
    }
    SavedUniverse saved;
    VelmariUniverse& universe = *saved.universe;
    Faction beta = named("beta", "B");
    Faction alpha = named("Alpha");
    Faction gamma = named("gamma");
};

TEST_F(FactionListFormTest, ANewFormAndItsNameRule) {
    FactionListForm form;
    EXPECT_EQ(form.title(), "Faction List Creation");
    EXPECT_EQ(form.saveTitle(), "Create List");
    EXPECT_EQ(form.selectedText(), "0 selected");
    struct Case {
        std::string name;
        bool canSave;
    };
    // Spaces and tabs alone do not make a name, yet a line break does. The faction form is laxer
    // and takes a single space.
    for (const Case& c : std::vector<Case>{
             {"", false}, {"   ", false}, {" \t ", false}, {"a", true}, {"  a\t", true}, {"\n", true}}) {
        form.name = c.name;
        EXPECT_EQ(form.canSave(), c.canSave) << '"' << c.name << '"';
    }
}

TEST_F(FactionListFormTest, RowsByNameAndSavedInTheUniversesOrder) {
    FactionListForm form;
    const auto rows = form.rows(universe);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Alpha");
    EXPECT_EQ(rows[1].name, "beta");
    EXPECT_EQ(rows[1].shortName, "B");
    EXPECT_EQ(rows[2].name, "gamma");

    // Gamma is ticked before Alpha but saved after it, because the saved order follows the
    // universe's factions. Beta, ticked and then unticked, leaves no trace.
    form.setTicked(gamma.id, true);
    form.setTicked(alpha.id, true);
    form.setTicked(beta.id, true);
    form.setTicked(beta.id, false);
    EXPECT_EQ(form.selectedText(), "2 selected");
    EXPECT_TRUE(form.rows(universe)[0].ticked);
    EXPECT_FALSE(form.rows(universe)[1].ticked);
    form.name = " Core ";
    ASSERT_TRUE(form.save(universe));

    ASSERT_EQ(universe.factionLists().size(), 1u);
    // This reference is used just up to the next save, which grows the list and may move its
    // elements.
    const FactionList& stored = universe.factionLists()[0];
    EXPECT_EQ(stored.name, " Core ");  // as typed
    EXPECT_EQ(stored.factionIDs, (std::vector<Uuid>{alpha.id, gamma.id}));
    EXPECT_EQ(saved.reread()->factionLists(), universe.factionLists());
    // Creation clears the form and stays in creation mode.
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.selectedText(), "0 selected");
    EXPECT_FALSE(form.isEditing());

    // Where the universe's order and the names' order differ, the universe's holds: beta is
    // stored before Alpha, whichever was ticked first.
    form.setTicked(alpha.id, true);
    form.setTicked(beta.id, true);
    form.name = "Mixed";
    ASSERT_TRUE(form.save(universe));
    ASSERT_EQ(universe.factionLists().size(), 2u);
    EXPECT_EQ(universe.factionLists()[1].factionIDs, (std::vector<Uuid>{beta.id, alpha.id}));

    universe.setFactions({named(""), named("x")}, SaveMode::none);
    EXPECT_EQ(form.rows(universe)[0].name, "Unnamed Faction");
    // The temporary universe lives until the end of the full expression, so rows can still read
    // it.
    EXPECT_TRUE(FactionListForm().rows(*VelmariUniverse::make()).empty());
}

TEST_F(FactionListFormTest, EditingKeepsTheListsPlaceAndDropsGoneFactions) {
    const Uuid gone = Uuid::random();
    const FactionList first = listOf("First", {});
    // One id is repeated and one belongs to no faction; neither the repeat nor the gone id is
    // written back, because the saved ids are those of the universe's factions, once each. With
    // beta ticked there are three ticks, beta, gamma and the gone one, but two ids stored.
    const FactionList edited = listOf("Edited", {gamma.id, gone, gamma.id});
    universe.setFactionLists({first, edited}, SaveMode::none);

    FactionListForm form(edited);
    EXPECT_EQ(form.title(), "Edit Faction List");
    EXPECT_EQ(form.saveTitle(), "Save Changes");
    EXPECT_EQ(form.selectedText(), "2 selected");  // a repeat counts once; a gone faction counts
    form.setTicked(beta.id, true);
    ASSERT_TRUE(form.save(universe));

    ASSERT_EQ(universe.factionLists().size(), 2u);
    const FactionList& stored = universe.factionLists()[1];
    EXPECT_EQ(stored.id, edited.id);
    EXPECT_EQ(stored.factionIDs, (std::vector<Uuid>{beta.id, gamma.id}));
    EXPECT_EQ(form.editingList(), stored);
    EXPECT_EQ(form.name, "Edited");
    EXPECT_EQ(form.selectedText(), "3 selected");  // the ticks are not cut down to what was saved

    // The list deleted meanwhile: saving appends it under its id and clears the form.
    ASSERT_TRUE(FactionEdits::deleteFactionLists(universe, {edited.id}).result());
    ASSERT_TRUE(form.save(universe));
    ASSERT_EQ(universe.factionLists().size(), 2u);
    EXPECT_EQ(universe.factionLists()[1].id, edited.id);
    // The faction form behaves differently here: it stays filled when its deleted record is put
    // back. This form is emptied but still counts as editing.
    EXPECT_EQ(form.name, "");
    EXPECT_TRUE(form.isEditing());
}

TEST_F(FactionListFormTest, AFailedWriteKeepsTheForm) {
    saved.breakWrites();
    FactionListForm form;
    form.name = "Pending";
    form.setTicked(alpha.id, true);
    EXPECT_FALSE(form.save(universe));
    EXPECT_FALSE(form.saveMessage().empty());
    EXPECT_EQ(form.name, "Pending");
    saved.mendWrites();
    ASSERT_TRUE(form.save(universe));
    EXPECT_EQ(universe.factionLists().size(), 1u);  // the retry replaced the unwritten list
    EXPECT_EQ(saved.reread()->factionLists().size(), 1u);
}

TEST_F(FactionListFormTest, ListRowsAndDeletion) {
    EXPECT_TRUE(FactionListRows::rows(universe).empty());
    const FactionList one = listOf("", {Uuid::random()});  // the id of a faction that is gone counts
    const FactionList none = listOf("Empty", {});
    const FactionList two = listOf("Two", {alpha.id, beta.id});
    universe.setFactionLists({one, none, two}, SaveMode::none);

    const auto rows = FactionListRows::rows(universe);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, "Unnamed List");
    EXPECT_EQ(rows[0].subtitle, "1 faction");
    EXPECT_EQ(rows[1].subtitle, "0 factions");
    EXPECT_EQ(rows[2].title, "Two");  // stored order, not sorted
    EXPECT_EQ(rows[2].subtitle, "2 factions");
    EXPECT_FALSE(rows[0].swatch);

    // An id that matches no list is passed over, and the known ones in the same call are still
    // deleted: three lists less two leave the empty one.
    ASSERT_TRUE(FactionEdits::deleteFactionLists(universe, {one.id, two.id, Uuid::random()}).result());
    ASSERT_EQ(universe.factionLists().size(), 1u);
    EXPECT_EQ(universe.factionLists()[0].id, none.id);
    EXPECT_EQ(universe.factions().size(), 3u);  // the factions they named stay
    EXPECT_EQ(saved.reread()->factionLists().size(), 1u);
}

}  // namespace
}  // namespace orv
