/*
 * Drives the editor class that serves the six row lists of a Traveller form. An editor describes
 * its fields by index, title and kind, so the same test code can fill and check each list without
 * knowing its item type. Typed values stay in the editor until save() either appends a new row or
 * updates the one whose id is being edited. That id, not a position, ties an edit to its row,
 * which the deletion and reset tests rely on.
 */
#include "core/travellers/editing/TravellerRowEditor.h"

#include "core/travellers/editing/TravellerForm.h"
#include "core/universe/VelmariUniverse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using List = TravellerForm::List;
using Kind = TravellerRowEditor::Field::Kind;

struct ListCase {
    List list;
    std::string heading;
    std::string emptyText;
    std::vector<std::string> titles;
};

// Resources have two fields where the others have three, and weapons and armour have no number at
// all, so the loops below go by fields().size() and by kind.
const ListCase kCases[] = {
    {List::skills, "Skills", "No skills", {"Skill", "Speciality", "Rank"}},
    {List::weapons, "Weapons", "No weapons", {"Name", "Details", "Damage"}},
    {List::armour, "Armour", "No armour", {"Name", "Details", "Protection"}},
    {List::equipment, "Equipment", "No equipment", {"Name", "Effect", "Price"}},
    {List::augments, "Augments", "No augments", {"Name", "Effect", "Price"}},
    {List::resources, "Resources", "No resources", {"Name", "Value"}},
};

struct TravellerRowEditorTest : ::testing::Test {
    // Declared before the form because members are initialized in this order and the form takes
    // the universe. The portrait folder need not exist, as no test here touches a picture.
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
    TravellerForm form{universe, TravellerPortraits("/nonexistent")};

    // Fills every field of the editor from `name`: the name itself, the other texts from it, and
    // each number from `number`.
    static void fill(TravellerRowEditor& editor, const std::string& name, std::int64_t number) {
        for (std::size_t f = 0; f < editor.fields().size(); ++f) {
            if (editor.fields()[f].kind == Kind::text)
                editor.setText(f, f == 0 ? name : name + " " + editor.fields()[f].title);
            else
                editor.setNumber(f, number);
        }
    }
    static std::vector<Uuid> ids(const TravellerRowEditor& editor) {
        std::vector<Uuid> out;
        for (std::size_t i = 0; i < editor.size(); ++i)
            out.push_back(editor.row(i).id);
        return out;
    }
    static std::vector<std::string> labels(const TravellerRowEditor& editor) {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < editor.size(); ++i)
            out.push_back(editor.row(i).label);
        return out;
    }
    // An editor is clear when no id is under edit, it offers Add, and its values are empty. Both
    // text() and number() are asked of each field, whatever its kind; the one that does not apply
    // gives an empty string or 0.
    static void expectCleared(const TravellerRowEditor& editor) {
        EXPECT_FALSE(editor.isEditing());
        EXPECT_EQ(editor.saveTitle(), "Add");
        for (std::size_t f = 0; f < editor.fields().size(); ++f) {
            EXPECT_EQ(editor.text(f), "") << f;
            EXPECT_EQ(editor.number(f), 0) << f;
        }
    }
};

TEST_F(TravellerRowEditorTest, EachListAddsUpdatesAndCancelsByID) {
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.heading);
        TravellerRowEditor& editor = form.rows(c.list);
        EXPECT_EQ(editor.heading(), c.heading);
        EXPECT_EQ(editor.emptyText(), c.emptyText);
        std::vector<std::string> titles;
        for (const auto& field : editor.fields())
            titles.push_back(field.title);
        EXPECT_EQ(titles, c.titles);
        EXPECT_TRUE(editor.empty());
        expectCleared(editor);
        EXPECT_FALSE(editor.canSave());
        editor.setText(0, " ");
        EXPECT_TRUE(editor.canSave()) << "a name of spaces is a name";

        // Two items of one name are two rows, appended in order, each with an id of its own.
        fill(editor, "Twin", 2);
        editor.save();
        expectCleared(editor);
        fill(editor, "Twin", 3);
        editor.save();
        fill(editor, "Third", 4);
        editor.save();
        ASSERT_EQ(editor.size(), 3u);
        const std::vector<Uuid> added = ids(editor);
        EXPECT_NE(added[0], added[1]);
        // Only the start is compared, because a skill's label carries its speciality and rank
        // after the name.
        EXPECT_EQ(editor.row(0).label.substr(0, 4), "Twin");

        // A click loads the item; a click on another drops what was typed for the first.
        editor.startEditing(added[1]);
        EXPECT_TRUE(editor.isEdited(1));
        EXPECT_FALSE(editor.isEdited(0));
        EXPECT_EQ(editor.saveTitle(), "Update");
        EXPECT_EQ(editor.text(0), "Twin");
        editor.setText(0, "Changed, never saved");
        editor.startEditing(added[0]);
        EXPECT_EQ(editor.text(0), "Twin");
        // Field 1 is text except for resources, where it is the number and its text is empty.
        EXPECT_EQ(editor.text(1), editor.fields()[1].kind == Kind::text ? "Twin " + c.titles[1] : "");
        editor.setText(0, "");
        EXPECT_FALSE(editor.canSave()) << "clearing the name disables Update";
        fill(editor, "Renamed", 5);
        editor.save();
        expectCleared(editor);
        EXPECT_EQ(ids(editor), added) << "Update keeps the id and the place";
        EXPECT_EQ(editor.row(0).label.substr(0, 7), "Renamed");
        // The text typed for the second row and then dropped never reached the list.
        EXPECT_EQ(editor.row(1).label.substr(0, 4), "Twin");

        // Cancel clears the editor and leaves the list.
        const std::vector<std::string> before = labels(editor);
        editor.startEditing(added[2]);
        editor.setText(0, "Abandoned");
        editor.reset();
        expectCleared(editor);
        EXPECT_EQ(labels(editor), before);

        // An id that is no longer in the list loads nothing.
        editor.startEditing(Uuid::random());
        EXPECT_FALSE(editor.isEditing());
    }
}

TEST_F(TravellerRowEditorTest, DeletingKeepsAnEditOfAnotherRowAndClearsItsOwn) {
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.heading);
        TravellerRowEditor& editor = form.rows(c.list);
        for (const char* name : {"A", "B", "C"}) {
            fill(editor, name, 1);
            editor.save();
        }
        const std::vector<Uuid> added = ids(editor);
        editor.startEditing(added[2]);
        editor.setText(0, "C typed");
        // Removing A shifts C from position 2 to 1 while it is under edit. An edit tied to the
        // position would now point at the wrong row.
        editor.remove(added[0]);
        EXPECT_EQ(ids(editor), (std::vector<Uuid>{added[1], added[2]}));
        EXPECT_EQ(editor.editingID(), added[2]) << "an edit of another row goes on";
        EXPECT_EQ(editor.text(0), "C typed");
        // Removing the edited row has to drop the edit too; otherwise a later save would bring the
        // row back under its old id.
        editor.remove(added[2]);
        expectCleared(editor);
        editor.remove(added[1]);
        EXPECT_TRUE(editor.empty());
    }
}

TEST_F(TravellerRowEditorTest, AnUpdateAfterTheFormsResetAppendsUnderTheOldID) {
    for (const ListCase& c : kCases) {
        SCOPED_TRACE(c.heading);
        TravellerRowEditor& editor = form.rows(c.list);
        fill(editor, "Kept", 1);
        editor.save();
        fill(editor, "Edited", 1);
        editor.save();
        const Uuid edited = editor.row(1).id;
        editor.startEditing(edited);
        // resetForm() empties the lists but not the editors, so this editor now holds an id with
        // no row.
        form.resetForm();
        EXPECT_TRUE(editor.empty());
        EXPECT_EQ(editor.editingID(), edited) << "the reset leaves the editors as they were";
        EXPECT_EQ(editor.text(0), "Edited");
        // Finding no row with that id, the save appends one, so the text under edit is kept rather
        // than lost.
        editor.save();
        ASSERT_EQ(editor.size(), 1u);
        EXPECT_EQ(editor.row(0).id, edited);
    }
}

TEST_F(TravellerRowEditorTest, RowLabelsAndDetails) {
    struct Case {
        List list;
        std::vector<std::string> texts;
        std::int64_t number;
        std::string label;
        std::string detail;
    };
    // A skill's label is the name, the speciality in brackets unless empty, and the rank. Nothing
    // is trimmed: a name of two spaces gives three before the bracket, the third being the
    // separator. A price shows only above zero and without digit grouping, as in Cr1234567, while
    // a resource's value shows even at 0 or below.
    const Case cases[] = {
        {List::skills, {"Pilot", "Spacecraft"}, 2, "Pilot (Spacecraft) 2", ""},
        {List::skills, {"Admin", ""}, 1, "Admin 1", ""},
        {List::skills, {"Carouse", ""}, -3, "Carouse -3", ""},
        {List::skills, {"  ", " "}, 0, "   ( ) 0", ""},
        {List::weapons, {"Snub Pistol", "Zero-G", "3D-3"}, 0, "Snub Pistol", "3D-3"},
        {List::armour, {"Vacc Suit", "TL12", "+8"}, 0, "Vacc Suit", "+8"},
        {List::equipment, {"Hand Computer", "Computer/1"}, 1500, "Hand Computer", "Cr1500"},
        {List::equipment, {"Token", ""}, 1, "Token", "Cr1"},
        {List::equipment, {"Gift", ""}, 0, "Gift", ""},
        {List::augments, {"Neural Comm", ""}, 1234567, "Neural Comm", "Cr1234567"},
        {List::augments, {"Debt", ""}, -5, "Debt", ""},
        {List::resources, {"Ship Share", }, 0, "Ship Share", "0"},
        {List::resources, {"Favour owed", }, -2, "Favour owed", "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TravellerRowEditor& editor = form.rows(c.list);
        editor.reset();
        std::size_t text = 0;
        for (std::size_t f = 0; f < editor.fields().size(); ++f) {
            // Texts are used up in order, skipping number fields; at() throws if a case has too
            // few.
            if (editor.fields()[f].kind == Kind::text)
                editor.setText(f, c.texts.at(text++));
            else
                editor.setNumber(f, c.number);
        }
        editor.save();
        // Several cases share a list and earlier rows stay in it, so the new row is found at the
        // end.
        const TravellerRowEditor::Row row = editor.row(editor.size() - 1);
        EXPECT_EQ(row.label, c.label);
        EXPECT_EQ(row.detail, c.detail);
    }
}

TEST_F(TravellerRowEditorTest, TheSkillEditorLeavesTheDescriptionEmptyAndShowsItsRank) {
    form.fields.skills = {{Uuid::random(), "Pilot", "Spacecraft", 2, "Flew the courier run"}};
    TravellerRowEditor& skills = form.rows(List::skills);
    EXPECT_EQ(skills.fields()[2].kind, Kind::stepper);
    EXPECT_EQ(skills.fields()[2].bounds.minimum, -3);
    EXPECT_EQ(skills.fields()[2].bounds.maximum, 6);
    EXPECT_EQ(skills.stepperLabel(2), "Rank: 0");
    skills.startEditing(form.fields.skills[0].id);
    EXPECT_EQ(skills.stepperLabel(2), "Rank: 2");
    // Only the rank is changed. The speciality comes back from the loaded fields, while the
    // description, which has no field, is written empty.
    skills.setNumber(2, 3);
    skills.save();
    ASSERT_EQ(form.fields.skills.size(), 1u);
    EXPECT_EQ(form.fields.skills[0].rank, 3);
    EXPECT_EQ(form.fields.skills[0].speciality, "Spacecraft");
    EXPECT_EQ(form.fields.skills[0].description, "") << "the editor has no description to keep";
}

}  // namespace
}  // namespace orv
