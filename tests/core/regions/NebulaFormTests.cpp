/*
 * Checks the form that creates or edits a nebula, from typing hexes to the saved file. A hex goes
 * from typedHex into the hexes list through addHex, and save then hands the record to the
 * universe. A form built without a nebula appends a new one and clears itself; a form built from a
 * nebula replaces that one and keeps its values. Saving needs at least one hex.
 */
#include "core/regions/editing/NebulaForm.h"

#include "support/SavedUniverse.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

TEST(NebulaFormTest, AddHexNeverRepeatsAHex) {
    SavedUniverse saved;
    NebulaForm form;
    EXPECT_EQ(form.title(), "Nebula Creation");
    EXPECT_EQ(form.saveTitle(), "Create Nebula");
    EXPECT_EQ(form.caption(), "00-0000");
    EXPECT_FALSE(form.canSave());
    EXPECT_TRUE(form.canAddHex());

    form.addHex();
    EXPECT_FALSE(form.canAddHex());
    // addHex does its own check for a repeat, so calling it while canAddHex is false changes
    // nothing.
    form.addHex();
    EXPECT_EQ(form.hexes, (std::vector<GalacticCoordinates>{{0, 0, 0, 0}}));
    EXPECT_TRUE(form.canSave());

    // A hex differing in any one number is another hex.
    for (const GalacticCoordinates& other :
         std::vector<GalacticCoordinates>{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}) {
        form.typedHex = other;
        EXPECT_TRUE(form.canAddHex());
        form.addHex();
    }
    EXPECT_EQ(form.hexes.size(), 5u);
    EXPECT_EQ(form.typedHex, (GalacticCoordinates{0, 0, 0, 1}));  // the fields keep their values

    HexData hex;
    // Same place as the third hex added in the loop, which is row 3 because row 0 holds the first
    // hex. Column 1 and row 0 read "0100".
    hex.coordinates = {0, 0, 1, 0};
    saved.universe->setData({hex}, SaveMode::none);
    const auto rows = form.hexRows(*saved.universe);
    EXPECT_EQ(rows[0].text, "00-0000");
    EXPECT_EQ(rows[0].systemName, "Unknown");
    EXPECT_EQ(rows[3].text, "00-0100");
    EXPECT_EQ(rows[3].systemName, "Unnamed System");
}

TEST(NebulaFormTest, TheTwoDeletes) {
    Nebula fromFile;
    const GalacticCoordinates a{0, 0, 1, 1}, b{0, 0, 2, 2};
    // addHex can't produce this repeat, but a nebula read from a file may contain one.
    fromFile.hexes = {a, b, a};
    {
        NebulaForm form(fromFile);
        form.removeHexOfRow(2);  // a row's own delete removes every entry of its hex
        EXPECT_EQ(form.hexes, std::vector<GalacticCoordinates>{b});
        // Rows are renumbered after a delete, so b is now row 0.
        form.removeHexOfRow(0);
        EXPECT_TRUE(form.hexes.empty());
        EXPECT_FALSE(form.canSave());
    }
    // Starts again from the same nebula; the first form changed only its own copy of the hexes.
    NebulaForm form(fromFile);
    form.removeHexes({2});  // the list's delete removes the rows acted on
    EXPECT_EQ(form.hexes, (std::vector<GalacticCoordinates>{a, b}));
}

TEST(NebulaFormTest, CreateAppendsAndClearsEditKeepsItsPlace) {
    SavedUniverse saved;
    Nebula first;
    // Stored without a write, so it doesn't count in the total at the end. It also makes the
    // created nebula land at index 1.
    saved.universe->setNebulae({first}, SaveMode::none);

    NebulaForm form;
    form.type = NebulaType::dark;
    // Added ahead of a lower position, to show that the list isn't sorted.
    form.typedHex = {0, 0, 3, 4};
    form.addHex();
    form.typedHex = {0, 0, 1, 1};
    form.addHex();
    ASSERT_TRUE(form.save(*saved.universe));
    ASSERT_EQ(saved.universe->nebulae().size(), 2u);
    // A copy, since the later edit changes the stored entry and the old id is still needed for
    // comparison.
    const Nebula created = saved.universe->nebulae()[1];
    EXPECT_EQ(created.name, "");
    EXPECT_EQ(created.type, NebulaType::dark);
    EXPECT_EQ(created.hexes, (std::vector<GalacticCoordinates>{{0, 0, 3, 4}, {0, 0, 1, 1}}));
    // After creating, the form is back at its defaults, so the next save would make another
    // nebula.
    EXPECT_EQ(form.type, NebulaType::emission);
    EXPECT_TRUE(form.hexes.empty());
    EXPECT_EQ(form.typedHex, GalacticCoordinates{});
    EXPECT_FALSE(form.isEditing());
    // The hexes keep their order through the file.
    EXPECT_EQ(saved.reread()->nebulae(), saved.universe->nebulae());

    NebulaForm edit(created);
    EXPECT_EQ(edit.title(), "Edit Nebula");
    EXPECT_EQ(edit.typedHex, GalacticCoordinates{});
    edit.name = "Veil";
    ASSERT_TRUE(edit.save(*saved.universe));
    ASSERT_EQ(saved.universe->nebulae().size(), 2u);
    // The same id at the same index shows that the edit replaced the entry instead of appending.
    EXPECT_EQ(saved.universe->nebulae()[1].id, created.id);
    EXPECT_EQ(saved.universe->nebulae()[1].name, "Veil");
    EXPECT_EQ(edit.name, "Veil");
    // One write for the creation and one for the edit.
    EXPECT_EQ(saved.writes, 2);
}

}  // namespace
}  // namespace orv
