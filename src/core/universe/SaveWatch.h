#pragma once
// Watches the writes of one universe's file while it lives, so that an action whose operations
// save by themselves can still tell the user that the file could not be written:
//   SaveWatch watch(universe); universe.upsert(record); show(watch.writtenResult(universe));

#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>

namespace orv {

class VelmariUniverse;

class SaveWatch {
public:
    explicit SaveWatch(const VelmariUniverse& universe);
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;

    // The last write's failure since the watch began; success when every write succeeded or
    // there was none.
    Status result() const;
    // The result of an action that must reach the file: when its edits changed nothing, so that
    // nothing was written, the watched universe writes now. Saving an unchanged record thereby
    // also finishes an earlier write that failed, instead of reporting success for it.
    Status writtenResult(VelmariUniverse& universe);

private:
    Uuid universeID_;
    bool attempted_ = false;
    std::optional<std::string> error_;
    ScopedConnection connection_;
};

}  // namespace orv
