#include "core/universe/FormSaveRule.h"

namespace orv {

FormSaveRule::FormSaveRule(const FormSaveRule& other)
    : unwrittenAppend_(other.unwrittenAppend_), message_(other.message_) {}

FormSaveRule& FormSaveRule::operator=(const FormSaveRule& other) {
    if (this != &other) {
        unwrittenAppend_ = other.unwrittenAppend_;
        message_ = other.message_;
        landing_.reset();
        told_ = nullptr;
    }
    return *this;
}

FormSaveRule::~FormSaveRule() = default;

Uuid FormSaveRule::idFor(const std::optional<Uuid>& editingID) const {
    if (editingID)
        return *editingID;
    return unwrittenAppend_ ? *unwrittenAppend_ : Uuid::random();
}

FormSaveRule::Then FormSaveRule::settle(bool isEditing, const Uuid& id, RecordSaveOutcome& outcome) {
    // Replacing the record of an earlier unwritten append finishes that append.
    const bool appended = !isEditing || !outcome.replaced || unwrittenAppend_ == id;
    // A later save's write holds this one's edits too: only its result counts from now on.
    landing_.reset();
    if (!outcome.written) {
        message_ = outcome.written.error();
        if (appended)
            unwrittenAppend_ = id;
        return Then::keepValues;
    }
    if (outcome.landing && outcome.landing->waiting()) {
        // The record is in the universe and its write under way: the form goes on as after a
        // written save, and the message follows the write when it lands. A failure then keeps
        // no id for a retry: the form may already hold the next record.
        landing_ = std::move(outcome.landing);
        landing_->whenLanded([this](const Status& written) { landed(written); });
    } else {
        message_.clear();
    }
    if (!appended)
        return Then::keepValues;
    unwrittenAppend_.reset();
    return Then::resetForm;
}

void FormSaveRule::landed(const Status& written) {
    message_ = written ? std::string() : written.error();
    if (told_)
        told_();
}

}  // namespace orv
