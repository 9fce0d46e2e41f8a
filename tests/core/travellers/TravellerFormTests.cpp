/*
 * Drives TravellerForm without a screen: the tests set fields, steppers and list editors, call
 * save, reload or cancel, then compare the universe in memory, the file read back and the
 * Travellers handed to onSave. A creation appends a record and an edit replaces the one with its
 * id; onSave hears of either only after the write has landed. SavedUniverse can break writes or
 * queue them until runWrites, so a test can look at the form between a save and its result. The
 * last part scripts the dice to check how associates are added to the notes.
 */
#include "core/travellers/editing/TravellerForm.h"

#include "TravellerFixtures.h"
#include "support/SavedUniverse.h"

#include "core/travellers/AssociateGenerator.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Stepper = TravellerForm::Stepper;
using StoredRecord = TravellerForm::StoredRecord;

// Forms from open may hold a callback that writes into told, so they have to end before the
// fixture does; as locals of a test body they do.
struct TravellerFormTest : ::testing::Test {
    testing::SavedUniverse saved;
    std::vector<Traveller> told;  // what onSave was handed

    std::unique_ptr<TravellerForm> open(const std::optional<Traveller>& traveller, bool withOnSave = true) {
        // Stays empty when withOnSave is false. A creation without it clears its fields after a
        // save, while one with it keeps them.
        std::function<void(const Traveller&)> onSave;
        if (withOnSave)
            onSave = [this](const Traveller& t) { told.push_back(t); };
        return std::make_unique<TravellerForm>(saved.universe, TravellerPortraits("/nonexistent"), traveller,
                                               std::move(onSave));
    }
    // Stores `t` (written), then opens the form on it.
    std::unique_ptr<TravellerForm> edit(const Traveller& t) {
        // The Traveller sits between two others, at index 1, so a test can tell a replacement in
        // place from a removal followed by an append.
        saved.universe->setTravellers({testing::namedTraveller("Before"), t, testing::namedTraveller("After")},
                                      SaveMode::now);
        return open(t);
    }
    // Returns a copy of the list, so a later save does not alter what a test took from it. The
    // copy ends with the statement unless it is stored, so an element needed longer must be copied
    // too.
    std::vector<Traveller> travellers() const {
        const auto& list = saved.universe->travellers();
        return {list.begin(), list.end()};
    }
    // Counts instead of finding, to expose a save that leaves two records with one id.
    std::size_t countOf(const Uuid& id) const {
        std::size_t n = 0;
        for (const Traveller& t : saved.universe->travellers())
            n += t.id == id ? 1 : 0;
        return n;
    }
    Traveller inTheFile(const Uuid& id) const {
        const auto reread = saved.reread();
        const Traveller* found = reread ? reread->find<Traveller>(id) : nullptr;
        if (!found) {
            // ASSERT macros return without a value and so do not fit a function that returns a
            // Traveller; this records the failure and lets the function return an empty one.
            ADD_FAILURE() << "not in the file";
            return {};
        }
        return *found;
    }
};

TEST_F(TravellerFormTest, AnEmptyFormAndItsSteppers) {
    auto form = open(std::nullopt);
    EXPECT_FALSE(form->isEditing());
    EXPECT_EQ(form->title(), "Traveller Creation");
    EXPECT_EQ(form->saveTitle(), "Create Traveller");
    EXPECT_FALSE(form->hasCancel());
    EXPECT_EQ(form->fields.species, "Human");
    EXPECT_FALSE(form->canSave());
    form->fields.name = " ";
    EXPECT_TRUE(form->canSave()) << "the raw name decides";

    struct Case {
        Stepper stepper;
        std::string label;
        std::int64_t minimum, maximum;
    };
    const Case cases[] = {
        {Stepper::age, "Age: 18", 0, 200},        {Stepper::navalRank, "Naval Rank: 0", 0, 6},
        {Stepper::scoutRank, "Scout Rank: 0", 0, 6}, {Stepper::str, "STR: 7", 0, 15},
        {Stepper::dex, "DEX: 7", 0, 15},          {Stepper::end, "END: 7", 0, 15},
        {Stepper::int_, "INT: 7", 0, 15},         {Stepper::edu, "EDU: 7", 0, 15},
        {Stepper::soc, "SOC: 7", 0, 15},          {Stepper::psi, "PSI: 0", 0, 15},
        {Stepper::weeks, "Weeks: 0", 0, 8},       {Stepper::studyPeriod, "Study Periods: 0", 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(form->stepperLabel(c.stepper), c.label);
        EXPECT_EQ(TravellerForm::bounds(c.stepper).minimum, c.minimum);
        EXPECT_EQ(TravellerForm::bounds(c.stepper).maximum, c.maximum);
        // 99 lies above limits such as the 15 of STR and is still kept: setValue does not clamp,
        // and bounds only reports the range. The label is read before the value is set, so if DEX
        // shared a field with STR it would read "DEX: 99" instead of "DEX: 7".
        form->setValue(c.stepper, 99);
        EXPECT_EQ(form->value(c.stepper), 99) << "each stepper has a field of its own";
    }
    EXPECT_EQ(form->fields.age, 99);
    EXPECT_EQ(form->fields.int_, 99);

    TravellerForm editing(saved.universe, TravellerPortraits("/nonexistent"), testing::richTraveller(), {},
                          [] {});
    EXPECT_TRUE(editing.isEditing());
    EXPECT_EQ(editing.title(), "Edit Traveller");
    EXPECT_EQ(editing.saveTitle(), "Save Changes");
    EXPECT_TRUE(editing.hasCancel());
    EXPECT_EQ(editing.fields.training.name, "Engineer");
    EXPECT_EQ(editing.stepperLabel(Stepper::psi), "PSI: 3");
}

TEST_F(TravellerFormTest, SaveChangesTakesTheBaseValuesAndKeepsAllButTheTrainingSkillsName) {
    Traveller t = testing::richTraveller();
    // Current values are set apart from their bases, STR 5 against 9 and INT 12 against 8, so a
    // save that leaves them alone, or only raises the low ones, fails.
    t.str = 9;
    t.currentSTR = 5;
    t.currentDEX = 2;
    t.currentEND = 0;
    t.currentINT = 12;
    t.currentEDU = 1;
    t.currentSOC = 3;
    t.currentPSI = 0;
    t.pendingEDUCheck = true;
    t.training = {Uuid::random(), "Engineer", "M-Drive", 1, "Half-way through the manual"};
    auto form = edit(t);
    // Of the skill in training only the name is taken from the form; id, speciality, rank and
    // description have to come from the stored skill.
    form->fields.training.name = "Astrogation";
    form->fields.cash = -250;
    // The largest 64-bit value needs all 63 value bits. Passed through a double on its way to the
    // file it would become 2^63, so the comparison with the file below shows that whole numbers
    // are kept exactly.
    form->fields.bank = std::numeric_limits<std::int64_t>::max();
    ASSERT_TRUE(form->save(*saved.universe).ok());

    const Traveller stored = *saved.universe->find<Traveller>(t.id);
    EXPECT_EQ(travellers().at(1).id, t.id) << "replaced in place";
    EXPECT_EQ(travellers().size(), 3u);
    const std::int64_t current[] = {stored.currentSTR, stored.currentDEX, stored.currentEND, stored.currentINT,
                                    stored.currentEDU, stored.currentSOC, stored.currentPSI};
    const std::int64_t base[] = {9, t.dex, t.end, t.int_, t.edu, t.soc, t.psi};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(current[i], base[i]) << "characteristic " << i;
    EXPECT_FALSE(stored.pendingEDUCheck);
    EXPECT_EQ(stored.training.id, t.training.id);
    EXPECT_EQ(stored.training.speciality, "M-Drive");
    EXPECT_EQ(stored.training.rank, 1);
    EXPECT_EQ(stored.training.description, "Half-way through the manual");
    EXPECT_EQ(stored.training.name, "Astrogation");
    EXPECT_EQ(stored.cash, -250);
    EXPECT_EQ(stored.bank, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(stored.skills, t.skills);
    EXPECT_EQ(stored.notes, t.notes);
    EXPECT_EQ(inTheFile(t.id), stored) << "written at once";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], stored);
    // The form takes the saved record as its new starting point; otherwise its own save would
    // count as a change made elsewhere.
    EXPECT_EQ(form->editingTraveller(), stored);
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::unchanged);

    // The second save finds the record the first one stored.
    form->fields.name = "Jamison the Younger";
    const int writes = saved.writes;
    ASSERT_TRUE(form->save(*saved.universe).ok());
    EXPECT_EQ(saved.writes, writes + 1);
    EXPECT_EQ(travellers().size(), 3u);
    EXPECT_EQ(inTheFile(t.id).name, "Jamison the Younger");
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(form->isEditing()) << "an edit never clears the form";
    EXPECT_EQ(form->fields.name, "Jamison the Younger");
}

TEST_F(TravellerFormTest, ACreationAppendsWithNewIDs) {
    saved.universe->setTravellers({testing::namedTraveller("First")}, SaveMode::now);
    // With onSave: the form keeps its values and its mode, so a second press makes a second one.
    auto form = open(std::nullopt);
    form->fields.name = " ";
    form->fields.training.name = "Pilot";
    form->fields.dex = 11;
    ASSERT_TRUE(form->save(*saved.universe).ok());
    ASSERT_EQ(travellers().size(), 2u);
    const Traveller created = travellers().back();
    EXPECT_EQ(created.name, " ");
    EXPECT_EQ(created.currentDEX, 11);
    EXPECT_EQ(created.training.name, "Pilot");
    EXPECT_EQ(created.training.rank, 0);
    EXPECT_EQ(created.training.speciality, "");
    EXPECT_NE(created.training.id, form->fields.training.id) << "a new skill in training";
    EXPECT_EQ(inTheFile(created.id), created);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id, created.id);
    EXPECT_FALSE(form->isEditing());
    EXPECT_EQ(form->fields.name, " ");
    // A save that succeeded completes its creation, so the same form now makes another record with
    // ids of its own. After a failed write the next press replaces the record instead.
    ASSERT_TRUE(form->save(*saved.universe).ok());
    ASSERT_EQ(travellers().size(), 3u);
    EXPECT_NE(travellers().back().id, created.id);
    EXPECT_NE(travellers().back().training.id, created.training.id);

    // Without onSave: the form clears for the next one; the list editors stay as they were.
    auto next = open(std::nullopt, false);
    next->fields.name = "Second";
    next->fields.skills = {{Uuid::random(), "Admin", "", 1, ""}};
    // Text typed into a list editor's row is held apart from the fields: the save below empties
    // the skills but leaves this draft.
    next->rows(TravellerForm::List::weapons).setText(0, "typed, never added");
    ASSERT_TRUE(next->save(*saved.universe).ok());
    EXPECT_EQ(travellers().back().name, "Second");
    EXPECT_EQ(travellers().back().skills.size(), 1u);
    EXPECT_EQ(next->fields.name, "");
    EXPECT_EQ(next->fields.age, 18);
    EXPECT_TRUE(next->fields.skills.empty());
    EXPECT_EQ(next->rows(TravellerForm::List::weapons).text(0), "typed, never added");
    EXPECT_FALSE(next->canSave());
}

TEST_F(TravellerFormTest, ATravellerRemovedMeanwhileIsAddedAgainWithItsOldID) {
    const Traveller t = testing::richTraveller();
    auto form = edit(t);
    saved.universe->remove<Traveller>(t.id, SaveMode::now);
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::removedElsewhere);
    EXPECT_EQ(TravellerForm::storedRecordNotice(StoredRecord::removedElsewhere),
              "This Traveller was deleted elsewhere. Saving here adds it again.");
    // There is no stored record to take values from, so reload reports false and the edit stays in
    // the fields.
    EXPECT_FALSE(form->reload(*saved.universe));
    ASSERT_TRUE(form->save(*saved.universe).ok());
    // Before and After are left, and the Traveller comes third: with no record to replace it is
    // appended, still under its old id.
    ASSERT_EQ(travellers().size(), 3u);
    EXPECT_EQ(travellers().back().id, t.id) << "appended at the end";
    EXPECT_EQ(inTheFile(t.id).name, "Jamison");
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::unchanged);
    EXPECT_EQ(form->fields.name, "Jamison") << "still the edit";
}

TEST_F(TravellerFormTest, ATravellerChangedMeanwhileIsReplacedByIDOrReloaded) {
    const Traveller t = testing::richTraveller();
    auto form = edit(t);
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::unchanged);
    EXPECT_EQ(TravellerForm::storedRecordNotice(StoredRecord::unchanged), "");
    // A week of training added elsewhere (the campaign screen) changes the stored record.
    saved.universe->edit<Traveller>(t.id, [](Traveller& stored) { addTrainingWeek(stored); }, SaveMode::now);
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::changedElsewhere);
    EXPECT_EQ(TravellerForm::storedRecordNotice(StoredRecord::changedElsewhere),
              "This Traveller was changed elsewhere. Reload it to see that version; saving here replaces it.");

    form->fields.title = "Baron";
    // A save does not merge: the form's values go over the stored record, which also takes back
    // the week added above.
    ASSERT_TRUE(form->save(*saved.universe).ok());
    EXPECT_EQ(countOf(t.id), 1u) << "one record with that id";
    EXPECT_EQ(travellers().at(1).id, t.id);
    EXPECT_EQ(travellers().at(1).title, "Baron");
    EXPECT_EQ(travellers().at(1).weeks, t.weeks) << "the form's weeks replace the stored ones";
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::unchanged);

    // Reload takes the stored values; the list editors keep theirs.
    saved.universe->edit<Traveller>(t.id, [](Traveller& stored) { stored.notes = "Changed elsewhere."; },
                                    SaveMode::now);
    form->rows(TravellerForm::List::skills).setText(0, "typed");
    form->fields.title = "unsaved";
    // Reload covers the fields alone: "unsaved" gives way to the stored title "Baron", while the
    // row typed into the skills editor stays.
    ASSERT_TRUE(form->reload(*saved.universe));
    EXPECT_EQ(form->fields.notes, "Changed elsewhere.");
    EXPECT_EQ(form->fields.title, "Baron");
    EXPECT_EQ(form->rows(TravellerForm::List::skills).text(0), "typed");
    EXPECT_EQ(form->storedRecord(*saved.universe), StoredRecord::unchanged);
}

TEST_F(TravellerFormTest, AFailedWriteKeepsTheFormAndARetriedCreationReplacesItsRecord) {
    auto form = open(std::nullopt);
    form->fields.name = "Ana";
    saved.breakWrites();
    // No background writer is set here, so the failure comes back from save itself, and
    // saveMessage keeps the same text.
    const Status failed = form->save(*saved.universe);
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(form->saveMessage().empty());
    EXPECT_EQ(form->saveMessage(), failed.error());
    EXPECT_TRUE(told.empty()) << "nothing told of a save that was not written";
    EXPECT_EQ(form->fields.name, "Ana");
    ASSERT_EQ(travellers().size(), 1u) << "the list in memory keeps the change";
    // Kept to show that the retry reuses both ids. The failed save left its record in memory, so a
    // retry under new ids would put a second Ana in the list.
    const Uuid id = travellers()[0].id;
    const Uuid training = travellers()[0].training.id;

    saved.mendWrites();
    form->fields.title = "Pilot";
    ASSERT_TRUE(form->save(*saved.universe).ok());
    ASSERT_EQ(travellers().size(), 1u) << "the retry replaced the first";
    EXPECT_EQ(travellers()[0].id, id);
    EXPECT_EQ(travellers()[0].training.id, training);
    EXPECT_EQ(travellers()[0].title, "Pilot");
    EXPECT_EQ(inTheFile(id).title, "Pilot");
    EXPECT_EQ(form->saveMessage(), "");
    EXPECT_EQ(told.size(), 1u);

    // A failed "Save Changes" keeps the edit too, and tells nothing.
    auto editing = open(travellers()[0]);
    editing->fields.notes = "Changed";
    saved.breakWrites();
    EXPECT_FALSE(editing->save(*saved.universe).ok());
    EXPECT_EQ(editing->fields.notes, "Changed");
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(TravellerFormTest, WithAWorkerTheHostIsToldOnceTheWriteHasLanded) {
    saved.writeInBackground();
    auto form = open(std::nullopt);
    form->fields.name = "Ana";
    saved.breakWrites();
    // With a worker, an ok from save means that the write is queued, not done; its failure shows
    // in saveMessage after runWrites.
    ASSERT_TRUE(form->save(*saved.universe).ok()) << "under way";
    EXPECT_TRUE(told.empty()) << "not before the file is written";
    saved.runWrites();
    EXPECT_TRUE(told.empty()) << "nor when the write failed";
    EXPECT_FALSE(form->saveMessage().empty());
    EXPECT_EQ(form->fields.name, "Ana");

    saved.mendWrites();
    // The form remembers the record of the failed creation, so this save replaces it even though
    // the first failure came after save had returned ok.
    ASSERT_TRUE(form->save(*saved.universe).ok());
    ASSERT_EQ(travellers().size(), 1u) << "the retry replaced the record of the failed write";
    EXPECT_TRUE(told.empty());
    saved.runWrites();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].id, travellers()[0].id);
    EXPECT_EQ(form->saveMessage(), "");

    // A second save before the first lands: told once, of the last.
    auto editing = open(travellers()[0]);
    editing->fields.title = "First";
    ASSERT_TRUE(editing->save(*saved.universe).ok());
    // The second save comes before either write has run, so the host hears once, with the last
    // values, and not once for each press.
    editing->fields.title = "Second";
    ASSERT_TRUE(editing->save(*saved.universe).ok());
    saved.runWrites();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].title, "Second");

    // A form that has gone is told nothing.
    editing->fields.title = "Third";
    ASSERT_TRUE(editing->save(*saved.universe).ok());
    // Destroying the form ends the telling but not the queued write: told stays at 2, and "Third"
    // still reaches the file.
    editing.reset();
    saved.runWrites();
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(inTheFile(told[0].id).title, "Third");
}

TEST_F(TravellerFormTest, CancelTellsTheHostAndChangesNothing) {
    int cancelled = 0;
    const Traveller t = testing::richTraveller();
    saved.universe->setTravellers({t}, SaveMode::now);
    TravellerForm form(saved.universe, TravellerPortraits("/nonexistent"), t, {}, [&cancelled] { ++cancelled; });
    form.fields.name = "Not this";
    // Cancelling calls the host back once and saves nothing, so the stored name is still Jamison.
    form.cancel();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(saved.universe->find<Traveller>(t.id)->name, "Jamison");
    TravellerForm noCancel(saved.universe, TravellerPortraits("/nonexistent"));
    noCancel.cancel();  // nothing to call
}

// --- associates ---

using Dice = std::vector<std::int64_t>;

// An ally of affinity 3, power and influence 0, no special characteristic.
const Dice kPlainAlly{1, 6, 1, 1, 1, 1, 1, 6};
// An enemy of enmity 2D6 9, no special characteristic.
const Dice kPlainEnemy{3, 6, 1, 1, 1, 1, 1, 6};
// An ally whose special characteristic (63) brings in a contact.
const Dice kAllyWithContact{1, 6, 1, 1, 1, 1, 2, 6, 6, 3, 1, 1, 1, 1, 1, 1, 1, 6};

// The summaries the generator gives for `dice`, one per associate.
std::vector<std::string> summaries(AssociateRelationship relationship, const Dice& dice) {
    // The generator is given no random source; its draws come from this script while the object
    // lives, so it has to exist before the call.
    ScriptedRandom script;
    for (std::int64_t die : dice)
        script.ints({die});
    std::vector<std::string> out;
    for (const GeneratedAssociate& associate : AssociateGenerator::generateAssociates(relationship))
        out.push_back(associate.associateSummary());
    // A die left over means the generator took another path than the dice were written for, and
    // the expected text would belong to a different associate.
    EXPECT_EQ(script.remainingInts(), 0u);
    return out;
}

// Plays to the form the same dice that summaries played to the generator, so both give the same
// associate and their texts can be compared. The script ends with the function and covers one
// press.
void append(TravellerForm& form, AssociateRelationship relationship, const Dice& dice) {
    ScriptedRandom script;
    for (std::int64_t die : dice)
        script.ints({die});
    form.appendAssociates(relationship);
    EXPECT_EQ(script.remainingInts(), 0u) << "one roll per press";
}

TEST_F(TravellerFormTest, AssociatesGoAtTheEndOfTheNotesOneBlockAPress) {
    // The expected texts come from the generator itself, so this test checks how blocks are joined
    // and not how a summary is worded.
    const std::string ally = summaries(AssociateRelationship::ally, kPlainAlly).at(0);
    const std::string enemy = summaries(AssociateRelationship::enemy, kPlainEnemy).at(0);
    const std::vector<std::string> pair = summaries(AssociateRelationship::ally, kAllyWithContact);
    // Asserted because pair[0] and pair[1] are read below; the contact brought in by the ally is
    // the second summary.
    ASSERT_EQ(pair.size(), 2u);

    auto form = open(std::nullopt);
    append(*form, AssociateRelationship::ally, kPlainAlly);
    EXPECT_EQ(form->fields.notes, ally) << "empty notes take the block alone";
    append(*form, AssociateRelationship::enemy, kPlainEnemy);
    // Between two blocks stand a newline, a no-break space with two spaces, and another newline,
    // so the second block begins on a line of its own.
    EXPECT_EQ(form->fields.notes, ally + "\n\u00A0  \n" + enemy) << "a second press, a second block";

    auto written = open(std::nullopt);
    written->fields.notes = "Owes *Marc* a favour.";
    append(*written, AssociateRelationship::ally, kAllyWithContact);
    // The same joint separates the old text from the new block. Inside the block it lacks the last
    // newline, so pair[1] follows the no-break space and two spaces on the same line.
    EXPECT_EQ(written->fields.notes, "Owes *Marc* a favour.\n\u00A0  \n" + pair[0] + "\n\u00A0  " + pair[1])
        << "the text kept, the extras joined inside one block";
    EXPECT_TRUE(saved.universe->travellers().empty()) << "only the form changes";
}

}  // namespace
}  // namespace orv
