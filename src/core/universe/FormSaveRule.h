#pragma once
// The save rule the record editors share (regions, labels, nebulae, factions, faction lists): the id a save
// writes under, and whether the form then keeps its values (a change saved to the record it edits) or clears
// for the next record (a record appended). When the file could not be written the form keeps everything and
// the store's sentence; a creation also keeps its id, so saving again replaces the record already in memory
// instead of adding a second one. Where the file is written on a worker, a save goes on as written and the
// message takes the write's result when it lands.

#include "core/universe/RecordSaveOutcome.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Uuid.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace orv {

class FormSaveRule {
public:
    enum class Then { keepValues, resetForm };

    FormSaveRule() = default;
    // A copy keeps the message and the unwritten creation; the write still to land, and whoever
    // waits for it, stay with the original.
    FormSaveRule(const FormSaveRule& other);
    FormSaveRule& operator=(const FormSaveRule& other);
    ~FormSaveRule();

    // The edited record's id; for a new record the id of an earlier unwritten creation, or a new one.
    Uuid idFor(const std::optional<Uuid>& editingID) const;
    // Takes the outcome's write still to land, if any.
    Then settle(bool isEditing, const Uuid& id, RecordSaveOutcome& outcome);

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
    // The sentence of the last failed write; empty once a save succeeds. While a write is still
    // to land it says what the one before came to.
    const std::string& message() const { return message_; }
    // The last save's write is still to land on a worker.
    bool writing() const { return landing_ && landing_->waiting(); }
    // Called on the main thread each time a write lands after its save returned, once message()
    // holds its result. The form's editor shows the message again then.
    void whenWritten(std::function<void()> told) { told_ = std::move(told); }

private:
    void landed(const Status& written);

    std::optional<Uuid> unwrittenAppend_;
    std::string message_;
    std::optional<SaveWatch> landing_;
    std::function<void()> told_;
};

}  // namespace orv
