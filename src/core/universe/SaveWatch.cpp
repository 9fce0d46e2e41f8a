#include "core/universe/SaveWatch.h"

#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"

#include <utility>

namespace orv {

SaveWatch::SaveWatch(const VelmariUniverse& universe) : state_(std::make_shared<State>()) {
    state_->universeID = universe.id();
    const std::shared_ptr<UniverseStorage>& storage = universe.storage();
    if (!storage)
        return;
    state_->storage = storage;
    state_->begin = storage->latestSaveRequest(universe.id());
    // Holds the state, not the watch: the watch may move while it waits.
    connection_ = storage->saved.connect([state = state_](const UniverseSaveOutcome& outcome) {
        if (outcome.universeID != state->universeID || outcome.request <= state->begin)
            return;
        state->last = Landed{outcome.request, outcome.error};
        if (state->awaited == 0 || outcome.request < state->awaited || !state->landed)
            return;
        // Told once: later writes hold later edits, which are not this watch's to report.
        auto landed = std::exchange(state->landed, nullptr);
        landed(statusOf(*state->last));
    });
}

SaveWatch::~SaveWatch() = default;

Status SaveWatch::statusOf(const Landed& landed) {
    if (landed.error)
        return fail(*landed.error);
    return {};
}

void SaveWatch::awaitLatest() {
    if (!state_)
        return;
    if (auto storage = state_->storage.lock()) {
        const std::uint64_t latest = storage->latestSaveRequest(state_->universeID);
        if (latest > state_->begin)
            state_->awaited = latest;
    }
}

Status SaveWatch::result() {
    awaitLatest();
    if (!state_ || state_->awaited == 0 || waiting() || !state_->last)
        return {};
    return statusOf(*state_->last);
}

bool SaveWatch::waiting() const {
    return state_ && state_->awaited != 0 && (!state_->last || state_->last->request < state_->awaited);
}

Status SaveWatch::writtenResult(VelmariUniverse& universe) {
    awaitLatest();
    // A universe without storage writes nothing by itself, and nothing fails.
    if (state_ && state_->awaited == 0 && universe.id() == state_->universeID && universe.storage()) {
        const Status written = universe.save();
        awaitLatest();
        if (state_->awaited == 0 && !written)
            return written;  // refused before the storage was asked
    }
    return result();
}

void SaveWatch::whenLanded(std::function<void(const Status&)> landed) {
    if (waiting())
        state_->landed = std::move(landed);
}

void SaveWatch::whenLandedDetached(SaveWatch watch, std::function<void(const Status&)> landed) {
    if (!watch.waiting())
        return;
    // Only the storage's signal holds the slot, which holds the state: both go once told, or with
    // the signal. The state keeps no more than a handle to the slot, so nothing holds itself.
    Connection slot = watch.connection_.release();
    watch.state_->landed = [slot, landed = std::move(landed)](const Status& written) mutable {
        slot.disconnect();
        landed(written);
    };
}

}  // namespace orv
