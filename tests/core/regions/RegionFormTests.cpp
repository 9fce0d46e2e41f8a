/*
 * Drives the form that creates and edits regions, from composing, moving and removing anchors to
 * saving into a universe. A form built without a region creates one, and a form built from a
 * region edits that one, found again by its id. A successful creation leaves the form blank for
 * the next region, while an edit saved in place keeps its values. When the write fails, the region
 * stays in memory and the form keeps its values, so that saving again updates the same region.
 */
#include "core/regions/editing/RegionForm.h"

#include "support/SavedUniverse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

// The row is fixed at 1, so the column alone tells anchors apart; columnsOf reads it back to show
// their order.
RegionAnchor anchor(std::int64_t column, std::int64_t corner) {
    return {{0, 0, column, 1}, corner};
}

std::vector<std::int64_t> columnsOf(const std::vector<RegionAnchor>& anchors) {
    std::vector<std::int64_t> columns;
    for (const auto& a : anchors)
        columns.push_back(a.hex.column);
    return columns;
}

TEST(RegionFormTest, BlankFormAndTheAnchorComposer) {
    RegionForm form;
    EXPECT_EQ(form.title(), "Region Creation");
    EXPECT_EQ(form.saveTitle(), "Create Region");
    EXPECT_EQ(form.color, FactionColor::white);
    // Corners are stored from 0 and shown from 1, so the blank form's corner 0 reads as corner 1.
    EXPECT_EQ(form.pendingAnchorText(), "00-0000 \u00B7 corner 1");
    EXPECT_EQ(form.shownCorner(), 1);
    EXPECT_EQ(form.labelPositionText(), "Name drawn at the center of the anchors.");
    EXPECT_FALSE(form.canSave());

    // The button adds the pending anchor as it is, as often as it is pressed.
    form.anchorHex = {-1, 2, 5, 12};
    // Setting the shown corner stores one less: the maximum shown, 6, becomes the stored corner 5.
    form.setShownCorner(RegionForm::kShownCornerMaximum);
    EXPECT_EQ(form.corner, 5);
    // A negative sector coordinate is written as a letter, -1 as A, so sector (-1, 2) reads A2.
    // Column 5 and row 12 follow as 0512.
    EXPECT_EQ(form.pendingAnchorText(), "A2-0512 \u00B7 corner 6");
    form.addAnchor();
    EXPECT_FALSE(form.canSave());
    form.addAnchor();
    // The number of anchors decides, not whether they differ: two equal ones are enough, and no
    // name has been entered.
    EXPECT_TRUE(form.canSave());
    EXPECT_EQ(form.anchors, (std::vector<RegionAnchor>{{{-1, 2, 5, 12}, 5}, {{-1, 2, 5, 12}, 5}}));

    SavedUniverse saved;
    HexData hex;
    hex.coordinates = {-1, 2, 5, 12};
    hex.starSystem.name = "Regina";
    saved.universe->setData({hex}, SaveMode::none);
    // The rows take the system name from the universe's hex at the anchor's coordinates, so one
    // has to be stored there first.
    const auto rows = form.anchorRows(*saved.universe);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].number, "2.");
    EXPECT_EQ(rows[1].text, "A2-0512 \u00B7 corner 6");
    EXPECT_EQ(rows[1].systemName, "Regina");

    // Corners from a hand-edited file are shown as stored, counted from 1.
    EXPECT_EQ(RegionForm::anchorText({{0, 0, 1, 1}, -7}), "00-0101 \u00B7 corner -6");
    // One more than INT64_MAX does not fit the type, so the text stays at the maximum instead of
    // wrapping to a negative number.
    EXPECT_EQ(RegionForm::anchorText({{0, 0, 1, 1}, INT64_MAX}), "00-0101 \u00B7 corner 9223372036854775807");
}

TEST(RegionFormTest, DeletingAndMovingAnchorsRenumbersThem) {
    // `positions` and `destination` count from 0. The destination is a gap in the list as it was
    // before the move, so 5 means after the last of five anchors.
    struct Case {
        const char* name;
        std::vector<std::size_t> positions;
        std::size_t destination;
        std::vector<std::int64_t> columns;
    };
    // Take {1} to 3: the gap lies before column 4, and once column 2 has been lifted out it goes
    // in there, giving 1, 3, 2, 4, 5. For {0, 3} to 2, columns 1 and 4 both land before column 3,
    // giving 2, 1, 4, 3, 5.
    const std::vector<Case> moves = {
        {"first to the end", {0}, 5, {2, 3, 4, 5, 1}},
        {"last to the front", {4}, 0, {5, 1, 2, 3, 4}},
        {"down by one", {1}, 3, {1, 3, 2, 4, 5}},
        {"onto its own place", {2}, 2, {1, 2, 3, 4, 5}},
        {"two apart, kept in order", {0, 3}, 2, {2, 1, 4, 3, 5}},
    };
    for (const auto& c : moves) {
        SCOPED_TRACE(c.name);
        RegionForm form;
        // Position p holds column p + 1, which makes the expected orders easy to read.
        for (std::int64_t column = 1; column <= 5; ++column)
            form.anchors.push_back(anchor(column, 0));
        form.moveAnchors(c.positions, c.destination);
        EXPECT_EQ(columnsOf(form.anchors), c.columns);
    }

    RegionForm form;
    for (std::int64_t column = 1; column <= 5; ++column)
        form.anchors.push_back(anchor(column, 0));
    // Positions 1 and 3 hold columns 2 and 4. Position 9 is past the end and is ignored.
    form.removeAnchors({1, 3, 9});
    EXPECT_EQ(columnsOf(form.anchors), (std::vector<std::int64_t>{1, 3, 5}));
    SavedUniverse saved;
    // Numbers come from the place in the list: column 5 was the fifth anchor and is now the third.
    EXPECT_EQ(form.anchorRows(*saved.universe)[2].number, "3.");
    EXPECT_EQ(saved.writes, 0);  // only the form changed
}

TEST(RegionFormTest, CreatingAppendsAndClearsForTheNextRegion) {
    SavedUniverse saved;
    Region existing;
    existing.name = "Existing";
    // Stored without writing, so the single write counted below is the form's own.
    saved.universe->setRegions({existing}, SaveMode::none);

    RegionForm form;
    form.name = "";  // an empty name is saved as it is
    form.color = FactionColor::teal;
    form.closed = true;
    // The same anchor twice meets the minimum of two, and both copies are saved.
    form.anchors = {anchor(1, 0), anchor(1, 0)};
    form.useCustomLabel = true;
    form.labelHex = {0, 0, 4, 4};
    form.anchorHex = {0, 0, 3, 3};
    form.corner = 2;
    ASSERT_TRUE(form.save(*saved.universe));

    ASSERT_EQ(saved.universe->regions().size(), 2u);
    const Region created = saved.universe->regions()[1];
    EXPECT_NE(created.id, existing.id);
    EXPECT_EQ(created.name, "");
    EXPECT_EQ(created.color, FactionColor::teal);
    EXPECT_TRUE(created.closed);
    EXPECT_EQ(created.anchors.size(), 2u);
    // The label hex is saved because useCustomLabel is on.
    EXPECT_EQ(created.labelCoordinates, (GalacticCoordinates{0, 0, 4, 4}));
    EXPECT_EQ(saved.writes, 1);
    // What was written has to read back equal to what is in memory.
    EXPECT_EQ(saved.reread()->regions(), saved.universe->regions());

    // Blank again, still creating.
    EXPECT_FALSE(form.isEditing());
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.color, FactionColor::white);
    EXPECT_FALSE(form.closed);
    EXPECT_TRUE(form.anchors.empty());
    // The anchor being composed is reset as well, both its hex and its corner.
    EXPECT_EQ(form.pendingAnchorText(), "00-0000 \u00B7 corner 1");
    EXPECT_FALSE(form.useCustomLabel);
    EXPECT_EQ(form.labelHex, GalacticCoordinates{});

    form.anchors = {anchor(2, 0), anchor(3, 0)};
    ASSERT_TRUE(form.save(*saved.universe));
    ASSERT_EQ(saved.universe->regions().size(), 3u);
    // The cleared form needs a fresh id. With the old one, this save would replace the region just
    // created instead of adding another.
    EXPECT_NE(saved.universe->regions()[2].id, created.id);
}

TEST(RegionFormTest, EditingReplacesInPlaceAndKeepsTheValues) {
    SavedUniverse saved;
    // The edited region sits between two others, so index 1 shows that it was replaced where it
    // was; removed and appended, it would be at index 2.
    Region first, edited, last;
    edited.name = "Edited";
    edited.anchors = {anchor(1, 0), anchor(2, 3)};
    edited.labelCoordinates = GalacticCoordinates{1, -1, 7, 8};
    saved.universe->setRegions({first, edited, last}, SaveMode::none);

    RegionForm form(edited);
    EXPECT_EQ(form.title(), "Edit Region");
    EXPECT_EQ(form.saveTitle(), "Save Changes");
    // A stored label position switches the custom label on and fills in its hex.
    EXPECT_TRUE(form.useCustomLabel);
    EXPECT_EQ(form.labelHex, (GalacticCoordinates{1, -1, 7, 8}));
    EXPECT_EQ(form.labelPositionText(), "Name drawn at 1A-0708");
    EXPECT_EQ(form.anchorHex, GalacticCoordinates{});  // the composer does not start on an anchor

    form.name = "Renamed";
    form.useCustomLabel = false;  // the label hex stays in the form but is not saved
    ASSERT_TRUE(form.save(*saved.universe));
    ASSERT_EQ(saved.universe->regions().size(), 3u);
    const Region stored = saved.universe->regions()[1];
    EXPECT_EQ(stored.id, edited.id);
    EXPECT_EQ(stored.name, "Renamed");
    EXPECT_FALSE(stored.labelCoordinates.has_value());
    EXPECT_EQ(saved.writes, 1);
    EXPECT_EQ(form.name, "Renamed");
    EXPECT_EQ(form.labelHex, (GalacticCoordinates{1, -1, 7, 8}));
    // The form now edits the region as saved, so it matches the stored one, including the label
    // position that was dropped.
    EXPECT_EQ(form.editingRegion(), stored);

    // Gone from the universe meanwhile: appended under its id, the form cleared but still editing.
    saved.universe->setRegions({first}, SaveMode::none);
    form.name = "Back";
    ASSERT_TRUE(form.save(*saved.universe));
    ASSERT_EQ(saved.universe->regions().size(), 2u);
    EXPECT_EQ(saved.universe->regions()[1].id, edited.id);
    EXPECT_EQ(saved.universe->regions()[1].name, "Back");
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.title(), "Edit Region");
    form.anchors = {anchor(5, 0), anchor(6, 0)};
    ASSERT_TRUE(form.save(*saved.universe));
    EXPECT_EQ(saved.universe->regions().size(), 2u);  // a further save replaces the appended one
    EXPECT_EQ(saved.universe->regions()[1].anchors, form.anchors);
}

TEST(RegionFormTest, AFailedWriteKeepsTheFormAndDoesNotCreateTwice) {
    SavedUniverse saved;
    // Writes fail from here until mendWrites, while changes in memory still take place.
    saved.breakWrites();
    RegionForm form;
    form.name = "Spinward Marches";
    form.anchors = {anchor(1, 0), anchor(2, 0)};
    const Status first = form.save(*saved.universe);
    EXPECT_FALSE(first);
    EXPECT_FALSE(form.saveMessage().empty());
    // The form keeps the returned error's text as its message.
    EXPECT_EQ(form.saveMessage(), first.error());
    // Kept in memory, and in the form.
    ASSERT_EQ(saved.universe->regions().size(), 1u);
    EXPECT_EQ(form.name, "Spinward Marches");
    EXPECT_EQ(form.anchors.size(), 2u);

    // Saving again, changed or not, updates that one region; once written, the form clears.
    form.name = "Spinward Marches 2";
    // The form has to remember the id given on the first try; with a new id on each try, the
    // universe would gain a copy each time.
    EXPECT_FALSE(form.save(*saved.universe));
    EXPECT_EQ(saved.universe->regions().size(), 1u);
    saved.mendWrites();
    EXPECT_TRUE(form.save(*saved.universe));
    ASSERT_EQ(saved.universe->regions().size(), 1u);
    EXPECT_EQ(saved.universe->regions()[0].name, "Spinward Marches 2");
    // A successful write also clears the message left by the failed ones.
    EXPECT_EQ(form.saveMessage(), "");
    EXPECT_EQ(form.name, "");

    // The next creation is a region of its own.
    form.anchors = {anchor(3, 0), anchor(4, 0)};
    EXPECT_TRUE(form.save(*saved.universe));
    EXPECT_EQ(saved.universe->regions().size(), 2u);
}

}  // namespace
}  // namespace orv
