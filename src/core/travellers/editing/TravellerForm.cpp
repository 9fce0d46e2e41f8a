/*
 * Keeps a working copy of a Traveller in `fields` and turns it into a stored record on save.
 * Steppers, the portrait and the associates change that copy, while `editing_` holds the record as
 * opened or last saved, the measure for changes made elsewhere. A save settles the id, writes to
 * the universe, updates the picture bookkeeping and only then tells the host, at once or when a
 * pending write lands.
 */
#include "core/travellers/editing/TravellerForm.h"

#include "core/travellers/AssociateGenerator.h"
#include "core/universe/RecordSave.h"
#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/DialogService.h"

#include <utility>

namespace orv {

namespace {

// Between the associates of one block, and between the notes and a block: Markdown's blank
// line, a no-break space and two spaces.
constexpr std::string_view kBetweenAssociates = "\n\u00A0  ";
constexpr std::string_view kBeforeBlock = "\n\u00A0  \n";

}  // namespace

TravellerForm::TravellerForm(const std::shared_ptr<VelmariUniverse>& universe, TravellerPortraits portraits,
                             const std::optional<Traveller>& traveller,
                             std::function<void(const Traveller&)> onSave, std::function<void()> onCancel)
    : universe_(universe),
      pictures_(std::move(portraits)),
      editing_(traveller),
      onSave_(std::move(onSave)),
      onCancel_(std::move(onCancel)) {
    if (traveller)
        fields = *traveller;
    // The order must follow the List enum, because rows() indexes this array by the enum's value:
    // armour is 2, so its editor is the third.
    rows_ = {makeRowEditor(fields.skills),    makeRowEditor(fields.weapons),  makeRowEditor(fields.armour),
             makeRowEditor(fields.equipment), makeRowEditor(fields.augments), makeRowEditor(fields.resources)};
}

TravellerForm::~TravellerForm() {
    // The universe is held weakly, so lock() gives null when it has already ended, and leave()
    // then gets a null pointer.
    const std::shared_ptr<VelmariUniverse> universe = universe_.lock();
    pictures_.leave(universe.get());
}

BoundedNumber TravellerForm::bounds(Stepper stepper) {
    switch (stepper) {
        case Stepper::age:
            return {0, 200, 1};
        case Stepper::navalRank:
        case Stepper::scoutRank:
            return {0, 6, 1};
        case Stepper::weeks:
            return {0, 8, 1};
        case Stepper::studyPeriod:
            return {0, 20, 1};
        case Stepper::str:
        case Stepper::dex:
        case Stepper::end:
        case Stepper::int_:
        case Stepper::edu:
        case Stepper::soc:
        case Stepper::psi:
            // The seven characteristics share the range after the switch: dex gives {0, 15, 1}.
            break;
    }
    return {0, 15, 1};
}

std::int64_t TravellerForm::value(Stepper stepper) const {
    return fields.*member(stepper);
}

void TravellerForm::setValue(Stepper stepper, std::int64_t value) {
    fields.*member(stepper) = value;
}

std::string TravellerForm::stepperLabel(Stepper stepper) const {
    return std::string(label(stepper)) + ": " + std::to_string(value(stepper));
}

// Maps a stepper to a pointer to a Traveller member, so value() and setValue() share one table:
// for Stepper::dex, `fields.*member(stepper)` is fields.dex. A new stepper needs a case here, or
// it would read and write the age.
std::int64_t Traveller::*TravellerForm::member(Stepper stepper) {
    switch (stepper) {
        case Stepper::age: return &Traveller::age;
        case Stepper::navalRank: return &Traveller::navalRank;
        case Stepper::scoutRank: return &Traveller::scoutRank;
        case Stepper::str: return &Traveller::str;
        case Stepper::dex: return &Traveller::dex;
        case Stepper::end: return &Traveller::end;
        case Stepper::int_: return &Traveller::int_;
        case Stepper::edu: return &Traveller::edu;
        case Stepper::soc: return &Traveller::soc;
        case Stepper::psi: return &Traveller::psi;
        case Stepper::weeks: return &Traveller::weeks;
        case Stepper::studyPeriod: return &Traveller::studyPeriod;
    }
    return &Traveller::age;
}

std::string_view TravellerForm::label(Stepper stepper) {
    switch (stepper) {
        case Stepper::age: return "Age";
        case Stepper::navalRank: return "Naval Rank";
        case Stepper::scoutRank: return "Scout Rank";
        case Stepper::str: return "STR";
        case Stepper::dex: return "DEX";
        case Stepper::end: return "END";
        case Stepper::int_: return "INT";
        case Stepper::edu: return "EDU";
        case Stepper::soc: return "SOC";
        case Stepper::psi: return "PSI";
        case Stepper::weeks: return "Weeks";
        case Stepper::studyPeriod: return "Study Periods";
    }
    return {};
}

std::optional<std::filesystem::path> TravellerForm::portraitFile() const {
    return pictures_.portraits().url(fields.pictureName);
}

bool TravellerForm::choosePicture(DialogService& dialogs, const std::vector<std::string>& extensions) {
    const auto chosen = dialogs.chooseOpenFile("Choose Picture", {FileTypeFilter{"Images", extensions}});
    if (!chosen)
        return false;
    Result<std::string> name = pictures_.import(*chosen);
    if (!name) {
        dialogs.alert("Couldn't Use the Picture", name.error());
        return false;
    }
    // Set only after the import succeeded, so a cancel or a failed copy leaves the former picture
    // named.
    fields.pictureName = std::move(name).value();
    return true;
}

// Builds the block first, then joins it to the notes. With notes N and associates A and B the
// result is N, kBeforeBlock, A, kBetweenAssociates, B; with empty notes it starts straight at A.
void TravellerForm::appendAssociates(AssociateRelationship relationship) {
    std::string block;
    for (const GeneratedAssociate& associate : AssociateGenerator::generateAssociates(relationship)) {
        if (!block.empty())
            block += kBetweenAssociates;
        block += associate.associateSummary();
    }
    if (!fields.notes.empty())
        fields.notes += kBeforeBlock;
    fields.notes += block;
}

// Starts from the whole working copy, then overrides what the form doesn't own. The current
// characteristics take the edited ones, so a Traveller saved with STR 7 gets currentSTR 7 whatever
// it was before.
Traveller TravellerForm::traveller(const Uuid& id, const Skill& training) const {
    Traveller t = fields;
    t.id = id;
    t.training = training;
    t.training.name = fields.training.name;
    t.currentSTR = t.str;
    t.currentDEX = t.dex;
    t.currentEND = t.end;
    t.currentINT = t.int_;
    t.currentEDU = t.edu;
    t.currentSOC = t.soc;
    t.currentPSI = t.psi;
    t.pendingEDUCheck = false;
    return t;
}

Status TravellerForm::save(VelmariUniverse& universe) {
    // An edit keeps its own id. A creation takes the rule's id, unless its last write failed after
    // save() had returned: then the remembered id is used, so that Traveller is replaced and no
    // second one is added.
    Uuid id = editing_ ? editing_->id : saveRule_.idFor(std::nullopt);
    if (!editing_ && retryCreation_)
        id = *retryCreation_;
    retryCreation_.reset();
    landing_.reset();  // a later save's write holds this one's edits too
    const Traveller* stored = universe.find<Traveller>(id);
    // Copied now, since saveRecord() may replace the record `stored` points to, and saved() below
    // needs the former picture name.
    const std::string before = stored ? stored->pictureName : std::string();
    // The skill in training keeps all but its name: the edited Traveller's, that of a creation
    // whose write failed (saved again now), or a new one.
    const Skill training = editing_ ? editing_->training : stored ? stored->training : Skill{};
    const Traveller saved = traveller(id, training);

    // Both watches are set up before saveRecord() so that they cover its write; one goes to the
    // picture bookkeeping, the other times onSave.
    SaveWatch pictures(universe);
    SaveWatch landing(universe);
    RecordSaveOutcome outcome = saveRecord(universe, saved);
    pictures_.saved(before, saved.pictureName);
    // The universe holds the saved Traveller now, written or not.
    if (isEditing())
        editing_ = saved;
    const Status written = outcome.written;
    const FormSaveRule::Then then = saveRule_.settle(isEditing(), id, outcome);
    // A failed write returns before written() and onSave, with `fields` left as they are for
    // another try.
    if (!written)
        return written;
    pictures_.written(universe, std::move(pictures));
    if (onSave_) {
        // The host usually puts something else in the form's place: it is told once the file is
        // written, so that a write that fails on the worker is still told here, under the button.
        if (landing.result() && landing.waiting()) {
            // Held in a member because the local watch would end with save(), while the write
            // lands later.
            landing_ = std::move(landing);
            landing_->whenLanded([this, saved, creating = !isEditing()](const Status& landed) {
                if (!landed) {
                    if (creating)
                        retryCreation_ = saved.id;  // saving again replaces it
                    return;
                }
                const auto told = onSave_;  // may end the form's owner
                told(saved);
            });
            return written;
        }
        // Nothing is left to wait for here, so the host is told at once, through a copy that
        // outlasts any change to `onSave_` during the call.
        const auto told = onSave_;
        told(saved);
        return written;
    }
    if (then == FormSaveRule::Then::resetForm && !isEditing())
        resetForm();
    return written;
}

void TravellerForm::resetForm() {
    fields = Traveller{};
}

void TravellerForm::cancel() {
    if (onCancel_) {
        const auto told = onCancel_;
        told();
    }
}

// Compares the stored record with `editing_`, not with `fields`, so unsaved input doesn't count as
// a change elsewhere. A creation has nothing to compare and is unchanged.
TravellerForm::StoredRecord TravellerForm::storedRecord(const VelmariUniverse& universe) const {
    if (!editing_)
        return StoredRecord::unchanged;
    const Traveller* stored = universe.find<Traveller>(editing_->id);
    if (!stored)
        return StoredRecord::removedElsewhere;
    return *stored == *editing_ ? StoredRecord::unchanged : StoredRecord::changedElsewhere;
}

std::string TravellerForm::storedRecordNotice(StoredRecord state) {
    switch (state) {
        case StoredRecord::unchanged:
            return {};
        case StoredRecord::changedElsewhere:
            return "This Traveller was changed elsewhere. Reload it to see that version; saving here replaces it.";
        case StoredRecord::removedElsewhere:
            return "This Traveller was deleted elsewhere. Saving here adds it again.";
    }
    return {};
}

bool TravellerForm::reload(const VelmariUniverse& universe) {
    if (!editing_)
        return false;
    const Traveller* stored = universe.find<Traveller>(editing_->id);
    if (!stored)
        return false;
    // Both are replaced together: with `editing_` left behind, storedRecord() would go on
    // reporting changedElsewhere.
    editing_ = *stored;
    fields = *stored;
    return true;
}

}  // namespace orv
