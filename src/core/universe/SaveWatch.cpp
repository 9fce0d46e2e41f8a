#include "core/universe/SaveWatch.h"

#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

SaveWatch::SaveWatch(const VelmariUniverse& universe) : universeID_(universe.id()) {
    if (!universe.storage())
        return;
    connection_ = universe.storage()->saved.connect([this](const UniverseSaveOutcome& outcome) {
        if (outcome.universeID != universeID_)
            return;
        attempted_ = true;
        error_ = outcome.error;
    });
}

Status SaveWatch::result() const {
    if (error_)
        return fail(*error_);
    return {};
}

Status SaveWatch::writtenResult(VelmariUniverse& universe) {
    // A universe without storage writes nothing by itself, and nothing fails.
    if (!attempted_ && universe.id() == universeID_ && universe.storage()) {
        const Status written = universe.save();
        if (!attempted_ && !written)
            return written;  // refused before the storage was asked
    }
    return result();
}

}  // namespace orv
