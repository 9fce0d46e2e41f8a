/*
 * Covers the form that creates and edits starmap labels: the texts and preview it shows, its angle
 * in degrees against the stored radians, the list of known categories, and saving. The label
 * method turns the fields into a record under a given id, and save puts such a record into the
 * universe. A saved creation returns the form to its defaults, while an edit replaces the label in
 * its place and keeps what was typed. A failed write keeps the form too, with the change already
 * in memory.
 */
#include "core/regions/editing/StarmapLabelForm.h"

#include "support/SavedUniverse.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

StarmapLabel labelWith(std::string category) {
    StarmapLabel l;
    l.text = "x";
    l.category = std::move(category);
    return l;
}

TEST(StarmapLabelFormTest, BlankFormPreviewAndSaveButton) {
    StarmapLabelForm form;
    EXPECT_EQ(form.title(), "Label Creation");
    EXPECT_EQ(form.saveTitle(), "Create Label");
    EXPECT_EQ(form.sizeText(), "18 pt");
    EXPECT_EQ(form.angleText(), "0\u00B0");
    EXPECT_EQ(form.position, (GalacticCoordinates{0, 0, 1, 1}));

    struct Case {
        std::string text;
        bool canSave;
        std::string preview;
    };
    // Text made up of blanks alone cannot be saved, and the wide space U+2003 counts as a blank.
    // The placeholder stands in only for text that is truly empty; blanks are previewed as typed.
    for (const Case& c : std::vector<Case>{{"", false, "Label"},
                                           {"   ", false, "   "},
                                           {" \n\t\u2003", false, " \n\t\u2003"},
                                           {" Core ", true, " Core "}}) {
        SCOPED_TRACE(c.text);
        form.text = c.text;
        EXPECT_EQ(form.canSave(), c.canSave);
        EXPECT_EQ(form.previewText(), c.preview);
    }

    // The preview is capped at 40 pt; the size itself is not.
    for (const auto& [size, preview, shown] :
         std::vector<std::tuple<double, double, std::string>>{{18, 18, "18 pt"},
                                                              {40, 40, "40 pt"},
                                                              {60, 40, "60 pt"},
                                                              {9.99, 9.99, "9 pt"},
                                                              {1e300, 40, "9223372036854775807 pt"}}) {
        SCOPED_TRACE(shown);
        form.size = size;
        EXPECT_EQ(form.previewSize(), preview);
        // The size is cut to a whole number. 1e300 is beyond any 64-bit integer, and converting it
        // directly would be undefined, so the text stops at the largest one.
        EXPECT_EQ(form.sizeText(), shown);
    }
    form.angleDegrees = -45.7;
    // The fraction is cut towards zero; rounding down would give -46.
    EXPECT_EQ(form.angleText(), "-45\u00B0");
    form.resetAngle();
    EXPECT_EQ(form.angleDegrees, 0);
}

TEST(StarmapLabelFormTest, WholeDegreesReadBackAsSaved) {
    // Every angle the slider can set survives a save and a new editor unchanged.
    SavedUniverse saved;
    StarmapLabelForm form;
    form.text = "Rotated";
    for (int degrees = StarmapLabelForm::kAngleMinimum; degrees <= StarmapLabelForm::kAngleMaximum;
         ++degrees) {
        form.angleDegrees = degrees;
        const StarmapLabel label = form.label(Uuid::random());
        StarmapLabelForm reopened(label);
        // Compared exactly, because going through radians can leave a value just below the whole
        // degree, and the cut text would then show one degree less.
        ASSERT_EQ(reopened.angleDegrees, degrees);
        ASSERT_EQ(reopened.angleText(), std::to_string(degrees) + "\u00B0");
        // Saving again without a change has to give the very same radians, or the angle would
        // drift with each edit.
        ASSERT_EQ(reopened.label(label.id).angle, label.angle);
    }
    // Angles from elsewhere keep their fraction.
    StarmapLabel imported;
    imported.angle = 0.5;
    // Half a radian is about 28.65 degrees, so whole degrees must not be forced on every angle
    // that is read.
    EXPECT_NEAR(StarmapLabelForm(imported).angleDegrees, 28.64788975654116, 1e-12);
}

TEST(StarmapLabelFormTest, ExistingCategoriesAreDistinctAndSortedIgnoringCase) {
    TextServices::setLocale("en_US");
    SavedUniverse saved;
    EXPECT_TRUE(StarmapLabelForm::existingCategories(*saved.universe).empty());
    // Five labels give three categories: the empty one is left out and the second Spinward is
    // merged. Two spellings that differ in case stay separate.
    saved.universe->setStarmapLabels({labelWith("Spinward"), labelWith("borders"), labelWith(""),
                                      labelWith("Borders"), labelWith("Spinward")},
                                     SaveMode::none);
    const auto categories = StarmapLabelForm::existingCategories(*saved.universe);
    ASSERT_EQ(categories.size(), 3u);
    // The two spellings of borders come first, in either order.
    EXPECT_EQ(TextServices::lowercased(categories[0]), "borders");
    EXPECT_EQ(TextServices::lowercased(categories[1]), "borders");
    EXPECT_NE(categories[0], categories[1]);
    EXPECT_EQ(categories[2], "Spinward");
}

TEST(StarmapLabelFormTest, CreatingTrimsTheCategoryAndClearsTheForm) {
    SavedUniverse saved;
    StarmapLabelForm form;
    // The spaces around the text are part of it and are kept, unlike those around the category
    // below.
    form.text = " Core ";
    form.size = 60;
    form.color = FactionColor::gold;
    form.angleDegrees = 90;
    form.category = "  Borders ";
    form.position = {-2, 1, 12, 30};
    ASSERT_TRUE(form.save(*saved.universe));

    ASSERT_EQ(saved.universe->starmapLabels().size(), 1u);
    const StarmapLabel created = saved.universe->starmapLabels()[0];
    EXPECT_EQ(created.text, " Core ");
    EXPECT_EQ(created.size, 60);
    EXPECT_EQ(created.color, FactionColor::gold);
    // The form's 90 degrees are stored as π/2 radians.
    EXPECT_DOUBLE_EQ(created.angle, std::numbers::pi / 2);
    EXPECT_EQ(created.category, "Borders");
    EXPECT_EQ(created.position, (GalacticCoordinates{-2, 1, 12, 30}));
    EXPECT_EQ(saved.writes, 1);
    // The list shows the trimmed name, so stray spaces do not make a second category.
    EXPECT_EQ(StarmapLabelForm::existingCategories(*saved.universe), std::vector<std::string>{"Borders"});

    EXPECT_EQ(form.text, "");
    EXPECT_EQ(form.category, "");
    EXPECT_EQ(form.size, 18);
    EXPECT_EQ(form.color, FactionColor::white);
    EXPECT_EQ(form.angleDegrees, 0);
    // The default position is column 1, row 1, not the all-zero coordinates of a region form.
    EXPECT_EQ(form.position, (GalacticCoordinates{0, 0, 1, 1}));
    EXPECT_FALSE(form.isEditing());
}

TEST(StarmapLabelFormTest, EditingReplacesInPlaceAndKeepsWhatWasTyped) {
    SavedUniverse saved;
    // Labels on both sides show that the edit stays at index 1.
    StarmapLabel before, edited, after;
    edited.text = "Old";
    edited.size = 14.6;  // outside the slider's steps, kept unless the user moves it
    saved.universe->setStarmapLabels({before, edited, after}, SaveMode::none);

    StarmapLabelForm form(edited);
    EXPECT_EQ(form.title(), "Edit Label");
    EXPECT_EQ(form.saveTitle(), "Save Changes");
    form.text = "New";
    form.category = " Trimmed ";
    ASSERT_TRUE(form.save(*saved.universe));
    ASSERT_EQ(saved.universe->starmapLabels().size(), 3u);
    const StarmapLabel stored = saved.universe->starmapLabels()[1];
    EXPECT_EQ(stored.id, edited.id);
    EXPECT_EQ(stored.text, "New");
    // The size goes through the form uncut, although its text shows whole points.
    EXPECT_EQ(stored.size, 14.6);
    EXPECT_EQ(stored.category, "Trimmed");
    EXPECT_EQ(form.category, " Trimmed ");  // the field keeps its spaces
    EXPECT_EQ(saved.writes, 1);

    // A failed write keeps the form and says why; the change stays in memory.
    saved.breakWrites();
    form.text = "Newer";
    EXPECT_FALSE(form.save(*saved.universe));
    EXPECT_EQ(form.text, "Newer");
    EXPECT_FALSE(form.saveMessage().empty());
    EXPECT_EQ(saved.universe->starmapLabels()[1].text, "Newer");
    // The failed save replaced the label in memory and did not append one.
    EXPECT_EQ(saved.universe->starmapLabels().size(), 3u);
}

}  // namespace
}  // namespace orv
