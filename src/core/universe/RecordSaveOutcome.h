#pragma once
// How a record editor's save came out: where the record went, and whether the file was written.

#include "core/universe/SaveWatch.h"
#include "core/util/Result.h"

#include <optional>

namespace orv {

struct RecordSaveOutcome {
    bool replaced = false;  // a stored record had its id and was replaced at its index
    Status written;  // success too while the write is still to land
    // Where the write runs on a worker and has not landed yet: tells its result when it does.
    std::optional<SaveWatch> landing;
};

}  // namespace orv
