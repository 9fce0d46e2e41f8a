#include "core/universe/FormSaveRule.h"

namespace orv {

Uuid FormSaveRule::idFor(const std::optional<Uuid>& editingID) const {
    if (editingID)
        return *editingID;
    return unwrittenAppend_ ? *unwrittenAppend_ : Uuid::random();
}

FormSaveRule::Then FormSaveRule::settle(bool isEditing, const Uuid& id, const RecordSaveOutcome& outcome) {
    // Replacing the record of an earlier unwritten append finishes that append.
    const bool appended = !isEditing || !outcome.replaced || unwrittenAppend_ == id;
    if (!outcome.written) {
        message_ = outcome.written.error();
        if (appended)
            unwrittenAppend_ = id;
        return Then::keepValues;
    }
    message_.clear();
    if (!appended)
        return Then::keepValues;
    unwrittenAppend_.reset();
    return Then::resetForm;
}

}  // namespace orv
