/*
 * Drives RutterForm against a saved universe: its titles and codes, then saving by creation, by
 * editing and after failures. The form holds the values being typed, and save turns them into a
 * rutter in the universe and writes it out. What happens next depends on the outcome: a creation
 * clears the form, an edit keeps it open, and a failed write keeps both the values and the id for
 * another try. Tests read the universe, the count of writes and the file read back to tell these
 * apart.
 */
#include "core/travel/tools/RutterForm.h"

#include "core/universe/VelmariUniverse.h"
#include "support/SavedUniverse.h"
#include "TravelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

// Gives each test a fresh universe with two factions and no rutters. Set-up changes use
// SaveMode::none, so that the write counts concern the form's own saves.
class RutterFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        alpha.name = "Alpha";
        beta.name = "beta";
        // Stored with beta first, so that a list of choices starting with Alpha shows sorting and
        // not storage order.
        u.setFactions({beta, alpha}, SaveMode::none);
    }
    // Replaces the universe's data with a single system whose main world has tech level 12, which
    // turns the word Rutters in the form's titles into Routes.
    void useTravellerScale() {
        WorldData main = testing::body("Regina", Orbits::starOrbit3);
        main.mainWorld = true;
        main.uwp.techLevel = TechnologyLevel::ttl12;
        u.setData({testing::hexOf({0, 0, 19, 10}, "Regina", {testing::star("A", Orbits::starOrbit0, {main})})},
                  SaveMode::none);
    }

    SavedUniverse saved;
    // Refers into saved, which must therefore stay declared before it: members are initialised in
    // order of declaration.
    VelmariUniverse& u = *saved.universe;
    Faction alpha, beta;
};

TEST_F(RutterFormTest, ANewFormAndItsTitles) {
    RutterForm form;
    EXPECT_FALSE(form.factionID);
    EXPECT_FALSE(form.mainTradeRoute);
    EXPECT_EQ(displayText(form.age), "Recent (< 1 month)");
    EXPECT_EQ(form.startCode(), "00-0000");
    EXPECT_EQ(form.endCode(), "00-0000");
    EXPECT_FALSE(form.canSave());
    EXPECT_EQ(form.title(u), "Rutters Creation");
    EXPECT_EQ(form.saveTitle(), "Create Rutter");
    const auto choices = RutterForm::factionChoices(u);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].title, "Alpha");
    EXPECT_EQ(choices[1].title, "beta");
    EXPECT_TRUE(RutterForm::offersForm(u));
    SavedUniverse bare;
    // A universe without factions does not offer the form.
    EXPECT_FALSE(RutterForm::offersForm(*bare.universe));

    Rutter stored;
    stored.factionID = beta.id;
    // Shown as A2-0304: sector -1 becomes A, sector 2 stays a digit, then column and row are
    // padded to two digits.
    stored.start = {-1, 2, 3, 4};
    stored.end = {0, 0, 99, 1};
    stored.age = RutterAge::fivePlus;
    stored.mainTradeRoute = true;
    const RutterForm editing(stored);
    EXPECT_EQ(editing.title(u), "Edit Rutters");
    EXPECT_EQ(editing.saveTitle(), "Save Changes");
    EXPECT_EQ(editing.startCode(), "A2-0304");
    EXPECT_EQ(editing.rutter(stored.id), stored);

    // Both forms already exist, so the new titles show that title reads the universe at each call.
    // The save titles do not change.
    useTravellerScale();
    EXPECT_EQ(form.title(u), "Routes Creation");
    EXPECT_EQ(editing.title(u), "Edit Routes");
    EXPECT_EQ(form.saveTitle(), "Create Rutter");
}

TEST_F(RutterFormTest, CreatingAppendsWritesAndClears) {
    // An earlier rutter in the list makes the new one land at index 1, which shows that creation
    // appends.
    u.insert(Rutter{}, SaveMode::none);
    RutterForm form;
    form.factionID = alpha.id;
    form.start = {0, 0, 99, 3};  // kept as typed: nothing checks the column
    form.end = {-26, 26, 1, 1};
    form.mainTradeRoute = true;
    form.age = RutterAge::oneToFive;
    const int before = saved.writes;
    EXPECT_TRUE(form.save(u).ok());
    EXPECT_EQ(saved.writes, before + 1);
    ASSERT_EQ(u.rutters().size(), 2u);
    const Rutter& created = u.rutters()[1];
    EXPECT_EQ(created.factionID, alpha.id);
    EXPECT_EQ(created.start, (GalacticCoordinates{0, 0, 99, 3}));
    EXPECT_EQ(created.end, (GalacticCoordinates{-26, 26, 1, 1}));
    EXPECT_TRUE(created.mainTradeRoute);
    EXPECT_EQ(created.age, RutterAge::oneToFive);
    EXPECT_FALSE(created.legacyFaction);
    EXPECT_EQ(saved.reread()->rutters()[1], created);
    // Cleared for the next one, still a creation form.
    EXPECT_FALSE(form.isEditing());
    EXPECT_FALSE(form.factionID);
    EXPECT_EQ(form.start, GalacticCoordinates{});
    EXPECT_EQ(form.age, RutterAge::recent);
    EXPECT_FALSE(form.mainTradeRoute);
}

TEST_F(RutterFormTest, EditingReplacesInPlaceAndKeepsTheValues) {
    Rutter first, second;
    first.factionID = second.factionID = alpha.id;
    u.setRutters({first, second}, SaveMode::none);
    RutterForm form(first);
    form.factionID = beta.id;
    form.end = {1, 1, 5, 5};
    EXPECT_TRUE(form.save(u).ok());
    ASSERT_EQ(u.rutters().size(), 2u);
    EXPECT_EQ(u.rutters()[0].id, first.id);  // same id, same place
    EXPECT_EQ(u.rutters()[0].factionID, beta.id);
    EXPECT_EQ(u.rutters()[0].end, (GalacticCoordinates{1, 1, 5, 5}));
    EXPECT_TRUE(form.isEditing());
    // The form's own copy follows the save, so further edits start from the stored values.
    EXPECT_EQ(form.editingRutter()->end, (GalacticCoordinates{1, 1, 5, 5}));
    EXPECT_EQ(form.factionID, beta.id);
}

// With its rutter gone, the edit has nothing to replace. It is appended under the old id, and the
// form then leaves editing, since staying would make the next save overwrite that rutter.
TEST_F(RutterFormTest, AnEditedRutterDeletedMeanwhileIsAppendedOnceThenTheFormCreates) {
    Rutter first, other;
    first.factionID = other.factionID = alpha.id;
    u.setRutters({first, other}, SaveMode::none);
    RutterForm form(first);
    u.remove<Rutter>(first.id, SaveMode::none);
    form.age = RutterAge::lessThanOne;
    EXPECT_TRUE(form.save(u).ok());
    ASSERT_EQ(u.rutters().size(), 2u);
    EXPECT_EQ(u.rutters()[1].id, first.id);  // under its id, at the end
    EXPECT_EQ(u.rutters()[1].age, RutterAge::lessThanOne);
    EXPECT_FALSE(form.isEditing());
    EXPECT_EQ(form.title(u), "Rutters Creation");
    EXPECT_EQ(form.saveTitle(), "Create Rutter");
    // The next save creates another rutter rather than overwriting the one put back.
    form.factionID = beta.id;
    EXPECT_TRUE(form.save(u).ok());
    ASSERT_EQ(u.rutters().size(), 3u);
    EXPECT_EQ(u.rutters()[1].age, RutterAge::lessThanOne);
    EXPECT_NE(u.rutters()[2].id, first.id);
}

// An ok status does not mean that something was stored: without its faction the save does nothing,
// reports no error and keeps the typed values for another choice.
TEST_F(RutterFormTest, AGoneFactionSavesNothing) {
    RutterForm form;
    form.factionID = alpha.id;
    u.remove<Faction>(alpha.id, SaveMode::none);
    const int before = saved.writes;
    EXPECT_TRUE(form.save(u).ok());
    EXPECT_TRUE(u.rutters().empty());
    EXPECT_EQ(saved.writes, before);
    EXPECT_EQ(form.factionID, alpha.id);  // the form is left as it was
    EXPECT_TRUE(form.saveMessage().empty());
    form.factionID = beta.id;
    EXPECT_TRUE(form.save(u).ok());
    EXPECT_EQ(u.rutters().size(), 1u);
}

// The rutter enters memory before the write fails. The retry has to reuse its id, or the same
// rutter would be in the list twice.
TEST_F(RutterFormTest, AFailedCreationKeepsTheFormAndItsIdForTheRetry) {
    RutterForm form;
    form.factionID = alpha.id;
    form.start = {0, 0, 7, 7};
    saved.breakWrites();
    const Status failed = form.save(u);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(form.saveMessage().empty());
    EXPECT_EQ(form.saveMessage(), failed.error());
    EXPECT_EQ(form.factionID, alpha.id);
    EXPECT_EQ(form.start, (GalacticCoordinates{0, 0, 7, 7}));
    EXPECT_EQ(u.rutters().size(), 1u);  // in memory meanwhile

    saved.mendWrites();
    EXPECT_TRUE(form.save(u).ok());
    EXPECT_TRUE(form.saveMessage().empty());
    EXPECT_EQ(u.rutters().size(), 1u);
    EXPECT_EQ(saved.reread()->rutters().size(), 1u);
    EXPECT_FALSE(form.factionID);
}

}  // namespace
}  // namespace orv
