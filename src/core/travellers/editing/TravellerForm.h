#pragma once
// The Traveller form's state without its widgets: a working copy of every field it edits (blank
// values for a new Traveller), the six list editors, the portrait actions, the associates added
// to the notes, and the save, which replaces the stored Traveller with the form's id or appends
// one. Nothing reaches the universe before save(); leaving the form (its end) discards its values
// and removes the pictures it copied in that no save kept.

#include "core/travellers/GeneratedAssociate.h"
#include "core/travellers/Traveller.h"
#include "core/travellers/editing/TravellerPortraitChanges.h"
#include "core/travellers/editing/TravellerRowEditor.h"
#include "core/universe/FormSaveRule.h"
#include "core/universe/SaveWatch.h"
#include "core/util/BoundedNumber.h"
#include "core/util/Result.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class DialogService;
class VelmariUniverse;

class TravellerForm {
public:
    // Where the stored Traveller stands against the one the form opened or last saved.
    enum class StoredRecord { unchanged, changedElsewhere, removedElsewhere };

    // The form's steppers, each with its range.
    enum class Stepper { age, navalRank, scoutRank, str, dex, end, int_, edu, soc, psi, weeks, studyPeriod };
    static constexpr std::array<Stepper, 7> kCharacteristicSteppers{
        Stepper::str, Stepper::dex, Stepper::end, Stepper::int_, Stepper::edu, Stepper::soc, Stepper::psi};

    // The lists, in the order the form shows them.
    enum class List { skills, weapons, armour, equipment, augments, resources };
    static constexpr std::array<List, 6> kLists{List::skills,    List::weapons,  List::armour,
                                                List::equipment, List::augments, List::resources};

    // `universe` is the one save() writes to; the form only remembers it to tell, when it ends,
    // which of the pictures it copied in a Traveller names. Either callback may be empty: without
    // `onSave` a creation clears the form for the next Traveller; without `onCancel` there is no
    // "Cancel". A callback may end the form's owner, as long as the form itself outlives the call
    // (a widget removed with deleteLater): nothing of the form is touched after it.
    TravellerForm(const std::shared_ptr<VelmariUniverse>& universe, TravellerPortraits portraits,
                  const std::optional<Traveller>& traveller = std::nullopt,
                  std::function<void(const Traveller&)> onSave = {}, std::function<void()> onCancel = {});
    ~TravellerForm();
    TravellerForm(const TravellerForm&) = delete;
    TravellerForm& operator=(const TravellerForm&) = delete;

    // The form's fields, bound to its controls. The record's defaults are the empty form's
    // values. Of `training` only the name is the form's ("Skill in training"); the id, the
    // current values and `pendingEDUCheck` are filled by the save.
    Traveller fields;

    bool isEditing() const { return editing_.has_value(); }
    // The Traveller as the form opened it or last saved it.
    const std::optional<Traveller>& editingTraveller() const { return editing_; }
    std::string title() const { return isEditing() ? "Edit Traveller" : "Traveller Creation"; }
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create Traveller"; }
    // The raw name: a name of spaces is a name.
    bool canSave() const { return !fields.name.empty(); }
    bool hasCancel() const { return static_cast<bool>(onCancel_); }

    // --- steppers ---
    static BoundedNumber bounds(Stepper stepper);
    std::int64_t value(Stepper stepper) const;
    void setValue(Stepper stepper, std::int64_t value);
    // "Age: 18", "STR: 7", "Study Periods: 0".
    std::string stepperLabel(Stepper stepper) const;

    // --- lists ---
    TravellerRowEditor& rows(List list) { return *rows_[static_cast<std::size_t>(list)]; }
    const TravellerRowEditor& rows(List list) const { return *rows_[static_cast<std::size_t>(list)]; }

    // --- the portrait ---
    bool hasPicture() const { return !fields.pictureName.empty(); }
    // Where the named portrait lives; none for no name or one that is not a plain file name.
    std::optional<std::filesystem::path> portraitFile() const;
    // "Choose Picture…": the open panel for one picture of `extensions`; the chosen file copied
    // in under a new name, which the form then names. A copy that fails is told and changes
    // nothing. True when the form names another picture now.
    bool choosePicture(DialogService& dialogs, const std::vector<std::string>& extensions);
    // "Remove Picture": the form names no picture; the file stays until a save drops it.
    void removePicture() { fields.pictureName.clear(); }

    // --- notes ---
    // "Add Ally" and the others: the associates rolled for `relationship`, one block at the end
    // of the notes.
    void appendAssociates(AssociateRelationship relationship);

    // --- saving ---
    // The Traveller the form describes, under `id`, with `training` as its skill in training.
    Traveller traveller(const Uuid& id, const Skill& training) const;
    // Replaces the stored Traveller with the form's id, or appends it when none has that id,
    // writing the file at once. Then: onSave with the saved Traveller once the file is written
    // (where the write runs on a worker, when it lands); without onSave, a creation clears the
    // form. A failed write keeps everything (the store's sentence in saveMessage) and calls
    // nothing; saving again then replaces the Traveller already in memory.
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    FormSaveRule& saveRule() { return saveRule_; }
    // The empty form's values; the list editors and the Traveller edited stay.
    void resetForm();
    // "Cancel": onCancel.
    void cancel();

    // --- the stored Traveller, changed elsewhere while the form is open ---
    StoredRecord storedRecord(const VelmariUniverse& universe) const;
    // The notice the form shows for it; empty while unchanged.
    static std::string storedRecordNotice(StoredRecord state);
    // Takes the stored Traveller's values again (the list editors keep theirs); false when there
    // is none to take them from.
    bool reload(const VelmariUniverse& universe);

private:
    static std::int64_t Traveller::*member(Stepper stepper);
    static std::string_view label(Stepper stepper);

    std::weak_ptr<VelmariUniverse> universe_;
    TravellerPortraitChanges pictures_;
    std::optional<Traveller> editing_;
    std::array<std::unique_ptr<TravellerRowEditor>, 6> rows_;
    FormSaveRule saveRule_;
    std::optional<SaveWatch> landing_;       // the write onSave waits for
    std::optional<Uuid> retryCreation_;     // a creation whose write failed after save() returned
    std::function<void(const Traveller&)> onSave_;
    std::function<void()> onCancel_;
};

}  // namespace orv
