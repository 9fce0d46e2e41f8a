#include "core/universe/SaveWatch.h"

#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

SaveWatch::SaveWatch(const VelmariUniverse& universe) : universeID_(universe.id()) {
    if (!universe.storage())
        return;
    connection_ = universe.storage()->saved.connect([this](const UniverseSaveOutcome& outcome) {
        if (outcome.universeID == universeID_)
            error_ = outcome.error;
    });
}

Status SaveWatch::result() const {
    if (error_)
        return fail(*error_);
    return {};
}

}  // namespace orv
