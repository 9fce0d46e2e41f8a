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

namespace orv {

class FormSaveRule {
public:
    enum class Then { keepValues, resetForm };

    // The edited record's id; for a new record the id of an earlier unwritten creation, or a new one.
    Uuid idFor(const std::optional<Uuid>& editingID) const;
    Then settle(bool isEditing, const Uuid& id, const RecordSaveOutcome& outcome);
    // The sentence of the last failed write; empty once a save succeeds.
    const std::string& message() const { return message_; }

private:
    std::optional<Uuid> unwrittenAppend_;
    std::string message_;
};

}  // namespace orv
