#pragma once
// Watches the writes of one universe's file while it lives, so that an action whose operations
// save by themselves can still tell the user that the file could not be written:
//   SaveWatch watch(universe); universe.upsert(record); show(watch.result());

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

private:
    Uuid universeID_;
    std::optional<std::string> error_;
    ScopedConnection connection_;
};

}  // namespace orv
