#pragma once
// How a record editor's save came out: where the record went, and whether the file was written.

#include "core/util/Result.h"

namespace orv {

struct RecordSaveOutcome {
    bool replaced = false;  // a stored record had its id and was replaced at its index
    Status written;
};

}  // namespace orv
