#pragma once
// The save rule the record editors share (regions, labels, nebulae, factions, faction lists): the id a save
// writes under, and whether the form then keeps its values (a change saved to the record it edits) or clears
// for the next record (a record appended). When the file could not be written the form keeps everything and
// the store's sentence; a creation also keeps its id, so saving again replaces the record already in memory
// instead of adding a second one.

#include "core/universe/RecordSaveOutcome.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>
#include <utility>

namespace orv {

class FormSaveRule {
public:
    enum class Then { keepValues, resetForm };

    // The edited record's id; for a new record the id of an earlier unwritten creation, or a new one.
    Uuid idFor(const std::optional<Uuid>& editingID) const;
    Then settle(bool isEditing, const Uuid& id, const RecordSaveOutcome& outcome);

    // One press of a form's save button, for a form that edits `editing` (none while it creates):
    // writes `recordWithID(id)` through `write` (returning a RecordSaveOutcome), then edits the
    // saved record where it replaced the stored one, and calls `resetForm()` when the form clears
    // for the next record.
    template <class Record, class RecordWithID, class Write, class ResetForm>
    Status save(std::optional<Record>& editing, RecordWithID recordWithID, Write write, ResetForm resetForm) {
        const Uuid id = idFor(editing ? std::optional<Uuid>(editing->id) : std::nullopt);
        const Record saved = recordWithID(id);
        RecordSaveOutcome outcome = write(saved);
        if (editing && outcome.replaced)
            editing = saved;
        if (settle(editing.has_value(), id, outcome) == Then::resetForm)
            resetForm();
        return std::move(outcome.written);
    }
    // The sentence of the last failed write; empty once a save succeeds.
    const std::string& message() const { return message_; }

private:
    std::optional<Uuid> unwrittenAppend_;
    std::string message_;
};

}  // namespace orv
